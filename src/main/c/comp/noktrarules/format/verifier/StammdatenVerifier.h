#pragma once

#include "comp/noktrarules/format/verifier/VerifierBase.h"

namespace noktrarules_27_0 {

// The types that only the tax master data can judge. Without master data every value is valid.

/// A tax number that starts with 911608; its tax office need not be known.
class BundessteuernummerVerifier final : public VerifierBase<BundessteuernummerVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// The four digits of a known tax office.
class BundesfinanzamtsnummerVerifier final : public VerifierBase<BundesfinanzamtsnummerVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

/// A known country code, of whatever form.
class LaenderkuerzelVerifier final : public VerifierBase<LaenderkuerzelVerifier> {
public:
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace noktrarules_27_0
