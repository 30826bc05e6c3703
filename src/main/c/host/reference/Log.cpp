#include "host/reference/Log.h"

#include <algorithm>
#include <iostream>

#include "comp/base/Latin9.h"

namespace alvo::host {

namespace {

bool isBetween(char character, unsigned first, unsigned last) {
    const auto byte = static_cast<unsigned char>(character);
    return byte >= first && byte <= last;
}

/// The length of the UTF-8 sequence for a printable character beyond ASCII that starts the text, else 0.
std::size_t utf8Length(std::string_view text) {
    const std::size_t length = isBetween(text[0], 0xC3, 0xDF) ? 2 : isBetween(text[0], 0xE1, 0xEC) ? 3 : 0;
    const auto continues = [](char character) { return isBetween(character, 0x80, 0xBF); };
    return length > 0 && length <= text.size() && std::ranges::all_of(text.substr(1, length - 1), continues)
               ? length
               : 0;
}

bool isControl(char character) {
    return character != '\t' && (isBetween(character, 0x00, 0x1F) || isBetween(character, 0x7F, 0x9F));
}

}  // namespace

Log::Log() : out_(&std::cerr) {}

Log& Log::instance() {
    static Log log;
    return log;
}

void Log::configure(std::ostream& out, Level threshold) {
    out_ = &out;
    threshold_ = threshold;
}

void Log::write(const std::string& text, Level level) {
    if (isEnabled(level)) {
        const std::string_view name = kLevelNames.at(static_cast<std::size_t>(level));
        *out_ << std::string(name) + ": " + forDisplay(text) + '\n';
    }
}

std::string forDisplay(std::string_view text) {
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    std::string shown;
    while (!text.empty()) {
        const std::size_t length = utf8Length(text);
        if (length > 0) {
            shown += text.substr(0, length);
        } else if (text[0] == '\n') {
            shown += "\n    ";
        } else if (text[0] != '\r') {
            shown += isControl(text[0]) ? "?" : latin9::toUtf8(text.substr(0, 1));
        }
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

}  // namespace alvo::host
