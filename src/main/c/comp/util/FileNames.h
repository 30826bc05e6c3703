#pragma once

namespace alvo::util {

/// A path separator of any system, or a control character of ISO-8859-15.
constexpr bool isUnsafeInFileName(unsigned char character) {
    const bool control = character < 0x20 || (character >= 0x7F && character < 0xA0);
    return control || character == '/' || character == '\\';
}

}  // namespace alvo::util
