#pragma once

#include "comp/noktrarules/format/verifier/VerifierBase.h"

namespace noktrarules_27_0 {

/// The tax identification number of a person. Test numbers, which start with 0, are valid here.
class IdNrVerifier final : public VerifierBase<IdNrVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A procedure code or approval number of eleven digits.
class VerfahrenskennungVerifier final : public VerifierBase<VerfahrenskennungVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "EU", the number of a country, five digits and a check digit.
class RegistrierungsnummerVerifier final : public VerifierBase<RegistrierungsnummerVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace noktrarules_27_0
