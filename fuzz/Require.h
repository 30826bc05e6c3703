#pragma once

#include <cstdlib>
#include <iostream>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace fuzz {

/// Ends the program when a promise is broken, which has the fuzzer keep the input.
template <typename... Pieces>
void require(bool kept, const Pieces&... promise) {
    if (!kept) {
        std::cerr << "broken: " << alvo::latin9::toUtf8(alvo::concat(promise...)) << '\n';
        std::abort();
    }
}

}  // namespace fuzz
