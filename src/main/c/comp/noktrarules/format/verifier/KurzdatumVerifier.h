#pragma once

#include "comp/noktrarules/format/verifier/VerifierBase.h"

namespace noktrarules_27_0 {

/// "MM.JJ"
class DatumMMJJVerifier final : public VerifierBase<DatumMMJJVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// "TT.MM.JJ"; every year divisible by four is a leap year, 00 too.
class DatumTTMMJJVerifier final : public VerifierBase<DatumTTMMJJVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace noktrarules_27_0
