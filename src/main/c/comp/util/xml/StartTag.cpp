#include "comp/util/xml/StartTag.h"

#include "comp/base/Latin9.h"
#include "comp/util/StringHelpers.h"

namespace alvo::util::xml {

namespace {

constexpr std::size_t npos = std::string_view::npos;

/// The name in a text such as `<a b = `, which ends before an opening quote.
std::string_view lastName(std::string_view text) {
    text = text.substr(0, text.find_last_not_of("= \t\r\n") + 1);
    return text.substr(text.find_last_of(kBlanks) + 1);
}

}  // namespace

std::string_view StartTag::qualifiedName() const {
    return source_.substr(1, source_.find_first_of("/> \t\r\n") - 1);
}

std::optional<TextSlice> StartTag::findAttribute(std::string_view qualifiedName) {
    for (std::string_view rest = unread_;;) {
        const std::size_t open = rest.find_first_of("\"'");
        const std::size_t close = open == npos ? npos : rest.find(rest[open], open + 1);
        if (close == npos) {
            return std::nullopt;
        }
        const std::string_view name = lastName(rest.substr(0, open));
        const TextSlice value = rest.substr(open + 1, close - open - 1);
        rest.remove_prefix(close + 1);
        // The name that is asked for is in ISO-8859-15, while the document may be in UTF-8.
        if (name == qualifiedName || latin9::fromUtf8(name) == qualifiedName) {
            unread_ = rest;
            return value;
        }
    }
}

}  // namespace alvo::util::xml
