/*
 * Converts between texts and numbers or truth values. The private readers return an empty optional
 * for a text they refuse, and the public functions differ only in what they make of that: orRefuse
 * throws, value_or supplies the fallback. Both variants therefore accept exactly the same texts.
 * Decimal numbers with a comma are brought into the form with a point before they are read.
 */
#include "comp/util/Conversions.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <locale>
#include <optional>
#include <sstream>

#include "comp/base/Ascii.h"
#include "comp/util/NumberTexts.h"
#include "comp/util/StringHelpers.h"

namespace alvo::util {

namespace {

constexpr int kFloatDigits = 4;
constexpr int kDoubleDigits = 13;

// These must be in lower case, because readBool lowers the text before it compares.
constexpr std::string_view kTrueWords[] = {"true", "yes", "ja", "ok", "1"};
constexpr std::string_view kFalseWords[] = {"false", "no", "nein", "0"};

// The general format drops trailing zeros and changes to an exponent for large numbers: 1234567
// with 4 digits becomes "1,235e+06". The buffer is ample for the digit counts used here.
std::string withDecimalComma(double value, int significantDigits) {
    char buffer[32];
    const char* end =
        std::to_chars(buffer, std::end(buffer), value, std::chars_format::general, significantDigits).ptr;
    return replaceAll({buffer, end}, PUNKT(), KOMMA());
}

// Only a plus sign that is not followed by a minus is removed; otherwise "+-5" would be read as
// -5.
template <typename Integer>
std::optional<Integer> readInteger(std::string_view text) {
    // from_chars knows no plus sign.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Integer number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // from_chars stops quietly at the first foreign character, so the end has to be checked too:
    // "12a" is refused. Empty texts and numbers out of range come back as errors.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

template <typename Float>
std::optional<Float> readFloat(std::string_view text, Float number) {
    // The stream would skip leading blanks by itself, so the first character is checked
    // beforehand. This also refuses ".5".
    if (text.empty() || !(ascii::isDigit(text.front()) || text.front() == '-' || text.front() == '+')) {
        return std::nullopt;
    }
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    stream >> number;
    // Reaching the end proves that the whole text was used; "1.5x" and "1.5 " both stop before it.
    return !stream.fail() && stream.eof() ? std::optional(number) : std::nullopt;
}

// ",5" becomes "0,5" and then "0.5". Points for grouping are not removed: "1.234,5" turns into
// "1.234.5" and is refused.
template <typename Float>
std::optional<Float> readDezimal(std::string_view text) {
    return readFloat<Float>(replaceAll(prepareDecimal(text), KOMMA(), PUNKT()), 0);
}

// An unknown word is neither true nor false, which leaves the decision to the caller.
std::optional<bool> readBool(std::string_view text) {
    const std::string word = toLower(text);
    if (std::ranges::count(kTrueWords, word) > 0) {
        return true;
    }
    return std::ranges::count(kFalseWords, word) > 0 ? std::optional(false) : std::nullopt;
}

template <typename Value>
Value orRefuse(const std::optional<Value>& value) {
    if (!value) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(Value));
    }
    return *value;
}

}  // namespace

// Being created on first use, the text is also ready for code that runs while other globals are
// initialised.
const std::string& KOMMA() {
    static const std::string komma = ",";
    return komma;
}

const std::string& PUNKT() {
    static const std::string punkt = ".";
    return punkt;
}

template <>
std::string toString<float>(const float& value) {
    return withDecimalComma(value, kFloatDigits);
}

template <>
std::string toString<double>(const double& value) {
    return withDecimalComma(value, kDoubleDigits);
}

template <>
std::string toString<bool>(const bool& value) {
    return value ? "true" : "false";
}

std::string toStringInt(int value) {
    return toString(value);
}

// How the pointer is written depends on the standard library.
std::string toHexString(const void* pointer) {
    std::ostringstream stream;
    stream.imbue(std::locale::classic());
    stream << pointer;
    return stream.str();
}

template <std::integral Integer>
Integer stringTo(std::string_view text) {
    return orRefuse(readInteger<Integer>(text));
}

// The template body is visible only here, so callers can link just the types listed. A further
// type needs its own line, here and for the `OrDefault` twin.
template int stringTo<int>(std::string_view);
template long stringTo<long>(std::string_view);
template unsigned stringTo<unsigned>(std::string_view);

template <std::integral Integer>
Integer stringToOrDefault(std::string_view text, Integer fallback) {
    return readInteger<Integer>(text).value_or(fallback);
}

template int stringToOrDefault<int>(std::string_view, int);
template long stringToOrDefault<long>(std::string_view, long);
template unsigned stringToOrDefault<unsigned>(std::string_view, unsigned);

// std::int64_t is a different built-in type from platform to platform. Instantiating the template
// in here spares callers from depending on which one.
std::int64_t stringToInt64(std::string_view text) {
    return stringTo<std::int64_t>(text);
}

std::int64_t stringToInt64OrDefault(std::string_view text, std::int64_t fallback) {
    return stringToOrDefault(text, fallback);
}

template <std::floating_point Float>
Float stringTo(std::string_view text, Float initial) {
    return orRefuse(readFloat(text, initial));
}

template float stringTo<float>(std::string_view, float);
template double stringTo<double>(std::string_view, double);

double parseDezimal(std::string_view text) {
    return orRefuse(readDezimal<double>(text));
}

double parseDezimalOrDefault(std::string_view text, double fallback) {
    return readDezimal<double>(text).value_or(fallback);
}

float parseDezimalFloat(std::string_view text) {
    return orRefuse(readDezimal<float>(text));
}

float parseDezimalFloatOrDefault(std::string_view text, float fallback) {
    return readDezimal<float>(text).value_or(fallback);
}

// Does not throw for unknown words, unlike stringToBool.
bool isTrue(std::string_view text) {
    return stringToBoolOrDefault(text, false);
}

bool stringToBool(std::string_view text) {
    return orRefuse(readBool(text));
}

bool stringToBoolOrDefault(std::string_view text, bool fallback) {
    return readBool(text).value_or(fallback);
}

}  // namespace alvo::util
