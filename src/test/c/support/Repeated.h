#pragma once

#include <string>
#include <string_view>

#include "comp/base/Concat.h"

namespace support {

inline std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) {
        all += text;
    }
    return all;
}

/// Like `repeated`, with a running number between the two texts.
inline std::string numbered(std::string_view before, std::string_view after, int times) {
    std::string all;
    for (int number = 0; number < times; ++number) {
        all += alvo::concat(before, number, after);
    }
    return all;
}

}  // namespace support
