#pragma once

#include <string>
#include <string_view>

// Between the parser's UTF-16 and ISO-8859-15. The XML library's transcoders are costly to make, and they
// drop invisible characters without a trace.

namespace noktrarules_27_0 {

/// Stands for a character outside ISO-8859-15. No data type allows it, so the formal check rejects the value.
inline constexpr char kNichtDarstellbar = '\x1A';

/// `text` may start or end between the halves of a surrogate pair.
void haengeAn(std::string& ziel, std::u16string_view text);

std::string uebersetze(std::u16string_view text);

std::u16string nachUtf16(std::string_view text);

}  // namespace noktrarules_27_0
