#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// Cutting, testing, filling and joining of 8-bit texts. Counts beyond a text are clamped, never refused; a
/// position that does not exist is `std::string::npos`.
namespace alvo::util {

inline constexpr std::string_view kBlanks = " \t\r\n";

// Every character of `set` is removed at the ends.
std::string trim(std::string_view text, std::string_view set);
std::string trimLeft(std::string_view text, std::string_view set);
std::string trimRight(std::string_view text, std::string_view set);
std::string& trimInPlace(std::string& text, std::string_view set);
std::string& trimLeftInPlace(std::string& text, std::string_view set);
std::string& trimRightInPlace(std::string& text, std::string_view set);

std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
std::string dropLeft(std::string_view text, std::size_t count);
std::string dropRight(std::string_view text, std::size_t count);

// All four give the whole text when the separator does not occur. Only `substringFrom` includes it.
std::string substringBefore(std::string_view text, std::string_view separator);
std::string substringFrom(std::string_view text, std::string_view separator);
std::string substringAfter(std::string_view text, std::string_view separator);
std::string substringBeforeLast(std::string_view text, std::string_view separator);

std::size_t lastIndexOf(std::string_view text, std::string_view needle);

/// The first occurrence that lies wholly within the first `count` characters. With a count of 0 not even the
/// empty needle is found.
std::size_t findWithin(std::string_view text, std::string_view needle, std::size_t count);

// These remove a segment from `text` and return it. The separator is dropped; without one the whole text
// goes.
std::string cutToken(std::string& text, char separator);
std::string cutAfterLast(std::string& text, char separator);
std::string cutLeft(std::string& text, std::size_t count);
std::string cutRight(std::string& text, std::size_t count);

/// Each of the `delimiters` separates on its own. Empty segments count: the empty text has one, "a," has two.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

/// Without a separator `before` is the whole text and `after` is empty.
void splitAtFirst(std::string_view separator, std::string_view text, std::string& before, std::string& after);

/// "a, b oder c"; "{ leer! }" for no element.
std::string joinOder(const std::vector<std::string>& elements);

// Only A to Z and a to z have a case.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
int compareIgnoreCase(std::string_view a, std::string_view b);

std::string reverse(std::string_view text);

// The width is a minimum: a longer text is not cut.
std::string padLeft(std::string_view text, std::size_t width, char fill);
std::string padRight(std::string_view text, std::size_t width, char fill);

std::string digitsOnly(std::string_view text);
std::string alnumOnly(std::string_view text);

/// Keeps the umlauts and ß as well.
std::string alnumGermanOnly(std::string_view text);

/// Replaces from left to right and never looks at what it has put in. An empty `search` changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);

/// Also removes the occurrences that a removal brings about: nothing is left of "aabb" without "ab".
std::string removeAll(std::string_view text, std::string_view needle);
std::string removeChar(std::string_view text, char character);
std::string removeChars(std::string_view text, std::string_view set);

bool startsWith(std::string_view text, std::string_view other);
bool endsWith(std::string_view text, std::string_view other);

/// True for the empty text.
bool isDigitsOnly(std::string_view text);
bool isLetter(char character);
bool isAlnum(char character);

/// Knows the marks of UTF-8, UTF-16, UTF-1, UTF-7 and UTF-EBCDIC. `text` may be null.
bool hasByteOrderMark(const char* text);

// The text stays as it is when it already begins (ends) that way.
std::string withPrefix(std::string_view text, std::string_view prefix);
std::string withSuffix(std::string_view text, std::string_view suffix);

/// The position of the first character that is not printable in ISO-8859-15; the no-break space is not.
std::size_t findInvalidCharacter(std::string_view text, bool allowTabAndLineBreaks);

/// Formats like `printf`. Empty for a null format and for a result longer than `maxLength`.
[[gnu::format(printf, 2, 3)]] std::string formatMessage(std::size_t maxLength, const char* format, ...);

}  // namespace alvo::util
