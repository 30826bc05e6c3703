#pragma once

#include "comp/noktrarules/format/verifier/VerifierBase.h"

namespace noktrarules_27_0 {

/// A BIC of 8 or 11 characters from a country of the SEPA area.
class BICVerifier final : public VerifierBase<BICVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// An IBAN from a country of the SEPA area, without blanks.
class IBANVerifier final : public VerifierBase<IBANVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace noktrarules_27_0
