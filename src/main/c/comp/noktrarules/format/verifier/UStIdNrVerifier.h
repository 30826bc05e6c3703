#pragma once

#include "comp/noktrarules/format/verifier/VerifierBase.h"

namespace noktrarules_27_0 {

/// The VAT identification number of any member state, with its prefix.
class UStIdNrVerifier final : public VerifierBase<UStIdNrVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A German VAT identification number without its prefix.
class DeutscheUStIdNrVerifier final : public VerifierBase<DeutscheUStIdNrVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace noktrarules_27_0
