#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace alvo::digest {

inline std::uint32_t loadLittleEndian(const std::uint8_t* bytes) {
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

/// Returns the position behind what it has stored.
template <std::integral Integer>
std::uint8_t* storeLittleEndian(Integer value, std::uint8_t* bytes) {
    for (std::size_t i = 0; i < sizeof value; ++i) {
        *bytes++ = static_cast<std::uint8_t>(value >> 8 * i);
    }
    return bytes;
}

}  // namespace alvo::digest
