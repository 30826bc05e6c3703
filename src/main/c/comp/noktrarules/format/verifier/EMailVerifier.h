#pragma once

#include "comp/noktrarules/format/verifier/VerifierBase.h"

namespace noktrarules_27_0 {

/// An address in plain ASCII whose top-level domain has 2 to 13 letters.
class EMailVerifier final : public VerifierBase<EMailVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace noktrarules_27_0
