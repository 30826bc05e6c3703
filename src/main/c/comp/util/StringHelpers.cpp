/*
 * Cuts, searches, pads and filters 8-bit texts. The cut functions and the InPlace variants change
 * the string they are given; the other trimming, padding, filtering and replacing functions return
 * a new one. Much of the cutting comes down to left and right, which accept counts beyond the
 * text, so a search that found nothing can hand its npos straight to left and get the whole text.
 */
#include "comp/util/StringHelpers.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <iterator>
#include <utility>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

namespace alvo::util {

namespace {

constexpr std::size_t npos = std::string_view::npos;

std::string_view withoutLeading(std::string_view text, std::string_view set) {
    // When all characters are in the set the search gives npos, and substr throws for a start
    // beyond the end. The minimum turns this case into the empty text.
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view withoutTrailing(std::string_view text, std::string_view set) {
    const std::size_t last = text.find_last_not_of(set);
    return text.substr(0, last == npos ? 0 : last + 1);
}

std::size_t excess(std::size_t size, std::size_t limit) {
    // The sizes are unsigned, so a plain difference would wrap to a huge number for a larger
    // limit. excess(5, 2) is 3, excess(2, 5) is 0.
    return size > limit ? size - limit : 0;
}

template <typename Predicate>
std::string filtered(std::string_view text, Predicate keep) {
    std::string result;
    std::ranges::copy_if(text, std::back_inserter(result), keep);
    return result;
}

std::string mapped(std::string_view text, char (*map)(char)) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), map);
    return result;
}

}  // namespace

std::string trim(std::string_view text, std::string_view set) {
    return std::string(withoutTrailing(withoutLeading(text, set), set));
}

std::string trimLeft(std::string_view text, std::string_view set) {
    return std::string(withoutLeading(text, set));
}

std::string trimRight(std::string_view text, std::string_view set) {
    return std::string(withoutTrailing(text, set));
}

std::string& trimInPlace(std::string& text, std::string_view set) {
    // trim returns a finished copy before text is overwritten, so set may even be a view of text.
    return text = trim(text, set);
}

std::string& trimLeftInPlace(std::string& text, std::string_view set) {
    return text = trimLeft(text, set);
}

std::string& trimRightInPlace(std::string& text, std::string_view set) {
    return text = trimRight(text, set);
}

std::string left(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, count));
}

std::string right(std::string_view text, std::size_t count) {
    return std::string(text.substr(excess(text.size(), count)));
}

std::string dropLeft(std::string_view text, std::size_t count) {
    // Dropping 2 of 5 characters means keeping the right 3; dropping 7 keeps 0.
    return right(text, excess(text.size(), count));
}

std::string dropRight(std::string_view text, std::size_t count) {
    return left(text, excess(text.size(), count));
}

std::string substringBefore(std::string_view text, std::string_view separator) {
    return left(text, text.find(separator));
}

std::string substringFrom(std::string_view text, std::string_view separator) {
    const std::size_t position = text.find(separator);
    return dropLeft(text, position == npos ? 0 : position);
}

std::string substringAfter(std::string_view text, std::string_view separator) {
    const std::size_t position = text.find(separator);
    return dropLeft(text, position == npos ? 0 : position + separator.size());
}

std::string substringBeforeLast(std::string_view text, std::string_view separator) {
    return left(text, text.rfind(separator));
}

std::size_t lastIndexOf(std::string_view text, std::string_view needle) {
    return text.rfind(needle);
}

std::size_t findWithin(std::string_view text, std::string_view needle, std::size_t count) {
    // Without the test for 0, the empty needle would be found at position 0 of the empty prefix.
    return count == 0 ? npos : text.substr(0, count).find(needle);
}

std::string cutToken(std::string& text, char separator) {
    std::string segment = cutLeft(text, text.find(separator));
    // The separator, if there was one, is now the first character; otherwise text is empty and
    // this does nothing. "a.b.c" returns "a" and leaves "b.c".
    text.erase(0, 1);
    return segment;
}

std::string cutAfterLast(std::string& text, char separator) {
    const std::size_t position = text.rfind(separator);
    if (position == npos) {
        return std::exchange(text, {});
    }
    std::string segment = text.substr(position + 1);
    // The separator goes together with what follows it: "a:b:c" returns "c" and leaves "a:b".
    text.erase(position);
    return segment;
}

std::string cutLeft(std::string& text, std::size_t count) {
    std::string segment = left(text, count);
    text.erase(0, segment.size());
    return segment;
}

std::string cutRight(std::string& text, std::size_t count) {
    std::string segment = right(text, count);
    text.erase(text.size() - segment.size());
    return segment;
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> segments;
    for (;;) {
        // Without delimiters nothing is found, and the text comes back as one segment. "a,;b" with
        // ",;" gives "a", an empty segment and "b".
        const std::size_t end = text.find_first_of(delimiters);
        segments.emplace_back(text.substr(0, end));
        if (end == npos) {
            return segments;
        }
        text.remove_prefix(end + 1);
    }
}

void splitAtFirst(std::string_view separator, std::string_view text, std::string& before,
                  std::string& after) {
    // `text` may look at either output, so both parts are made before one is stored.
    std::string head = substringBefore(text, separator);
    // Without a separator head is the whole text, and dropLeft clamps the count to give the empty
    // text.
    after = dropLeft(text, head.size() + separator.size());
    before = std::move(head);
}

std::string joinOder(const std::vector<std::string>& elements) {
    if (elements.empty()) {
        return "{ leer! }";
    }
    std::string text = elements.front();
    for (std::size_t i = 1; i < elements.size(); ++i) {
        // Only the last element is joined by " oder ", so two elements read "a oder b".
        text += i + 1 < elements.size() ? ", " : " oder ";
        text += elements[i];
    }
    return text;
}

std::string toLower(std::string_view text) {
    return mapped(text, ascii::toLower);
}

std::string toUpper(std::string_view text) {
    return mapped(text, ascii::toUpper);
}

int compareIgnoreCase(std::string_view a, std::string_view b) {
    // Lower case also decides the order: "_" sorts before "A", though its byte value is higher.
    return toLower(a).compare(toLower(b));
}

std::string reverse(std::string_view text) {
    return {text.rbegin(), text.rend()};
}

std::string padLeft(std::string_view text, std::size_t width, char fill) {
    // A text that already has the width gets no fill. "7" with width 3 and '0' gives "007".
    return std::string(excess(width, text.size()), fill).append(text);
}

std::string padRight(std::string_view text, std::size_t width, char fill) {
    return std::string(text).append(excess(width, text.size()), fill);
}

std::string digitsOnly(std::string_view text) {
    return filtered(text, ascii::isDigit);
}

std::string alnumOnly(std::string_view text) {
    return filtered(text, isAlnum);
}

std::string alnumGermanOnly(std::string_view text) {
    static constexpr std::string_view kGermanLetters = "ÄÖÜäöüß"_l9;
    // The search looks at one char at a time, so each letter must be a single byte. In UTF-8 it
    // would take two, and either would match on its own.
    return filtered(text, [](char c) { return isAlnum(c) || kGermanLetters.find(c) != npos; });
}

std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement) {
    std::string result;
    // An empty search would be found at 0 again and again without shortening text, and the loop
    // would not end.
    if (!search.empty()) {
        for (std::size_t position = text.find(search); position != npos; position = text.find(search)) {
            result.append(text.substr(0, position)).append(replacement);
            // The search goes on behind the match, so matches do not overlap: replacing "aa" by
            // "b" in "aaa" gives "ba".
            text.remove_prefix(position + search.size());
        }
    }
    result += text;
    return result;
}

std::string removeAll(std::string_view text, std::string_view needle) {
    std::string result;
    for (const char character : text) {
        result += character;
        // A new occurrence can only end at the character just added, so testing the end is enough.
        // Removing "ab" from "xaabby" goes from "xaab" to "xa", from "xab" to "x", and ends with
        // "xy". An empty needle erases nothing.
        if (result.ends_with(needle)) {
            result.erase(result.size() - needle.size());
        }
    }
    return result;
}

std::string removeChar(std::string_view text, char character) {
    return removeChars(text, {&character, 1});
}

std::string removeChars(std::string_view text, std::string_view set) {
    return filtered(text, [set](char c) { return set.find(c) == npos; });
}

bool startsWith(std::string_view text, std::string_view other) {
    return text.starts_with(other);
}

bool endsWith(std::string_view text, std::string_view other) {
    return text.ends_with(other);
}

bool isDigitsOnly(std::string_view text) {
    return std::ranges::all_of(text, ascii::isDigit);
}

bool isLetter(char character) {
    return ascii::isLetter(character);
}

bool isAlnum(char character) {
    return ascii::isLetterOrDigit(character);
}

bool hasByteOrderMark(const char* text) {
    static constexpr std::string_view kMarks[] = {
        "\xEF\xBB\xBF", "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C",     "+/v8",
        "+/v9",         "+/v+",     "+/v/",     "\xDD\x73\x66\x73",
    };
    // Null is read as the empty text, which begins with none of the marks.
    const std::string_view bytes = text != nullptr ? text : "";
    return std::ranges::any_of(kMarks, [bytes](std::string_view mark) { return bytes.starts_with(mark); });
}

std::string withPrefix(std::string_view text, std::string_view prefix) {
    return concat(text.starts_with(prefix) ? "" : prefix, text);
}

std::string withSuffix(std::string_view text, std::string_view suffix) {
    return concat(text, text.ends_with(suffix) ? "" : suffix);
}

std::size_t findInvalidCharacter(std::string_view text, bool allowTabAndLineBreaks) {
    constexpr unsigned char kNoBreakSpace = 0xA0;
    // The byte is taken as unsigned because char may be signed; values from 0x80 up would then be
    // negative and fail both range tests. 0x7F to 0xA0 are refused in either mode.
    const auto invalid = std::ranges::find_if_not(text, [allowTabAndLineBreaks](unsigned char byte) {
        return (byte >= ' ' && byte <= '~') || byte > kNoBreakSpace ||
               (allowTabAndLineBreaks && (byte == '\t' || byte == '\n' || byte == '\r'));
    });
    return invalid == text.end() ? npos : static_cast<std::size_t>(invalid - text.begin());
}

std::string formatMessage(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    std::va_list arguments;
    va_start(arguments, format);
    // This pass only measures: without a buffer vsnprintf returns the length of the result, not
    // counting the terminating null. A negative value means an error.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    if (length < 0 || std::cmp_greater(length, maxLength)) {
        return {};
    }
    std::string text(length, '\0');
    // The first pass has used up the arguments, so the list must be started again.
    va_start(arguments, format);
    // The size counts the terminating null, which lands on the string's own terminator. Without
    // the 1 the last character would be lost.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

}  // namespace alvo::util
