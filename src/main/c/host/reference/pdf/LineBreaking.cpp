/*
 * Reduces text to printable words and breaks it greedily: each round takes as much as fits, cuts
 * it off and drops the blank at the cut. Widths come from a callback for single characters, so the
 * code needs to know no font.
 */
#include "host/reference/pdf/LineBreaking.h"

#include <algorithm>

#include "comp/base/Ascii.h"
#include "comp/base/Latin9.h"

namespace alvo::host {

namespace {

constexpr char kSectionSign = "§"_l9[0];

// The cast matters, since a plain char may be negative for bytes from 0x80 on.
bool isControl(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte < 0x20 || (byte >= 0x7F && byte < 0xA0);
}

std::size_t lengthOfFirstLine(std::string_view text, float width, const std::function<float(char)>& widthOf) {
    std::size_t lastBreak = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Position 0 is no break, as it would give an empty line. A blank behind a section sign is
        // passed over, so the sign stays with its number.
        if (i > 0 && text[i] == ' ' && text[i - 1] != kSectionSign) {
            lastBreak = i;
        }
        width -= widthOf(text[i]);
        if (width < 0) {
            // Without a usable blank the word is cut before the character that no longer fits: at
            // width 25 and 10 per character, "abcdef" yields "ab". Taking at least one character
            // guarantees that the loop over the rest ends.
            return lastBreak > 0 ? lastBreak : std::max<std::size_t>(i, 1);
        }
    }
    return text.size();
}

}  // namespace

std::string printableText(std::string_view text) {
    std::string printable;
    for (const char character : text) {
        if (!ascii::isSpace(character)) {
            printable += isControl(character) ? '?' : character;
        } else if (!printable.empty() && printable.back() != ' ') {
            printable += ' ';
        }
    }
    // Runs of white space were already reduced to one blank, so at most one is left at the end.
    if (printable.ends_with(' ')) {
        printable.pop_back();
    }
    return printable;
}

std::vector<std::string> breakIntoLines(std::string_view text, float width,
                                        const std::function<float(char)>& widthOf) {
    const std::string printable = printableText(text);
    std::vector<std::string> lines;
    for (std::string_view rest = printable; !rest.empty();) {
        const std::size_t length = lengthOfFirstLine(rest, width, widthOf);
        lines.emplace_back(rest.substr(0, length));
        rest.remove_prefix(length);
        rest.remove_prefix(rest.starts_with(' ') ? 1 : 0);
    }
    return lines;
}

}  // namespace alvo::host
