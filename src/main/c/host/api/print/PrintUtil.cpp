/*
 * Cuts a text at the separator characters and appends the trimmed pieces to the caller's vector,
 * keeping what it already holds.
 */
#include "host/api/print/PrintUtil.h"

#include <algorithm>
#include <string_view>

namespace alvo::print2 {

void PrintUtil_splitStringX(const std::string& text, const std::string& separators,
                            std::vector<std::string>& parts) {
    constexpr std::string_view kWhiteSpace = " \t\r\n";
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
        const std::string_view part = std::string_view(text).substr(start, end - start);
        // With ";" as separator, " a ;; b" gives "a" and "b": the middle part has no character to
        // start from and is dropped.
        if (const std::size_t first = part.find_first_not_of(kWhiteSpace); first != std::string_view::npos) {
            parts.emplace_back(part.substr(first, part.find_last_not_of(kWhiteSpace) + 1 - first));
        }
        start = end + 1;
    }
}

}  // namespace alvo::print2
