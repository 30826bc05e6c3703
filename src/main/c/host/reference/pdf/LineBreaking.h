#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace alvo::host {

/// The words of an ISO-8859-15 text with one blank between them. White space of any kind separates words, and
/// every other control character becomes "?".
std::string printableText(std::string_view text);

/// Breaks the printable text into lines no wider than `width`: between words, but not behind a section sign,
/// and inside a word only where it is wider than a line. A line has at least one character.
std::vector<std::string> breakIntoLines(std::string_view text, float width,
                                        const std::function<float(char)>& widthOf);

}  // namespace alvo::host
