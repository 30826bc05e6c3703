#include "comp/util/xml/StartTag.h"

#include <algorithm>
#include <stdexcept>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/util/StringHelpers.h"
#include "comp/util/xml/Transcoding.h"

namespace alvo::util::xml {

namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t kNameBlockSize = 128;

/// The name in a text such as `<a b = `, which ends before an opening quote.
std::string_view lastName(std::string_view text) {
    text = text.substr(0, text.find_last_not_of("= \t\r\n") + 1);
    return text.substr(text.find_last_of(kBlanks) + 1);
}

/// Reads as itself in every encoding whose markup the reader accepts, since a stateful encoding needs some
/// other byte to switch.
bool isAsciiNameCharacter(char byte) {
    return ascii::isLetterOrDigit(byte) || byte == '-' || byte == '.' || byte == '_' || byte == ':';
}

}  // namespace

SourceNames::SourceNames(const std::string& encoding) : encoding_(encoding) {}

SourceNames::~SourceNames() = default;

bool SourceNames::equal(std::string_view bytes, std::u16string_view name) {
    // Nearly every name is ASCII.
    if (std::ranges::all_of(bytes, isAsciiNameCharacter)) {
        return std::ranges::equal(bytes, name, [](char byte, char16_t unit) { return byte == unit; });
    }
    if (!transcoder_) {
        transcoder_ = Transcoder::create(encoding_, kNameBlockSize);
    }
    if (!transcoder_) {
        throw std::runtime_error(concat("Konnte Transcoder für \""_l9, encoding_, "\" nicht initialisieren"));
    }
    return transcoder_->decode(bytes) == name;
}

std::string_view StartTag::qualifiedName() const {
    return source_.substr(1, source_.find_first_of("/> \t\r\n") - 1);
}

std::optional<TextSlice> StartTag::findAttribute(std::u16string_view qualifiedName, SourceNames& names) {
    for (std::string_view rest = unread_;;) {
        const std::size_t open = rest.find_first_of("\"'");
        const std::size_t close = open == npos ? npos : rest.find(rest[open], open + 1);
        if (close == npos) {
            return std::nullopt;
        }
        const std::string_view name = lastName(rest.substr(0, open));
        const TextSlice value = rest.substr(open + 1, close - open - 1);
        rest.remove_prefix(close + 1);
        if (names.equal(name, qualifiedName)) {
            unread_ = rest;
            return value;
        }
    }
}

}  // namespace alvo::util::xml
