#pragma once

#include "comp/alvoqim2/Namespaces.h"
#include "host/api/ResultCodes.h"

namespace alvo::qim2 {

/// Whether processing goes on after this code. Findings never stop it; every other failure does.
constexpr bool isFortsetzbar(int code) {
    return code == iface::kOk || code == iface::kNurHinweise || code == iface::kPlausibilitaetsfehler;
}

/// The worse of two codes; of two that stop processing, the first.
constexpr int mergeCodes(int held, int next) {
    const bool bleibt = !isFortsetzbar(held) || next == iface::kOk ||
                        (held == iface::kPlausibilitaetsfehler && next == iface::kNurHinweise);
    return bleibt ? held : next;
}

/// Merges the codes of `schritt(i)` for i from `von` to before `bis`, up to the first that stops processing.
template <typename Schritt>
int mergeEach(int von, int bis, const Schritt& schritt) {
    int code = iface::kOk;
    for (int i = von; i < bis && isFortsetzbar(code); ++i) {
        code = mergeCodes(code, schritt(i));
    }
    return code;
}

}  // namespace alvo::qim2
