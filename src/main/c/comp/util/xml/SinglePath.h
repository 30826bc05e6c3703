#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Reading and replacing at one path of an XML text, in one call. A document that cannot be read throws
/// `std::runtime_error`; the readers stop at the first match and do not see damage behind it.
namespace alvo::util::xml {

/// The resolved text of the first match; empty when there is none.
std::string readValueAt(std::string_view xml, std::string_view path);

inline std::string readValueAt(const char* xml, std::size_t length, std::string_view path) {
    return readValueAt({xml, length}, path);
}

/// The source text of the first match; empty when there is none.
std::string readRawAt(std::string_view xml, std::string_view path);

inline std::string readRawAt(const char* xml, std::size_t length, std::string_view path) {
    return readRawAt({xml, length}, path);
}

/// A copy in which every matching element has `newContent`, which is put in unescaped.
std::string transformAt(std::string_view xml, std::string_view path, std::string_view newContent);

inline std::string transformAt(const char* xml, std::size_t length, std::string_view path,
                               std::string_view newContent) {
    return transformAt({xml, length}, path, newContent);
}

}  // namespace alvo::util::xml
