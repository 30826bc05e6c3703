/*
 * Checks, tidies and converts numbers that are held as text with a decimal comma. Most functions
 * take the text apart into signOf and unsignedPart, change the digits and put the sign back in
 * front, which is why blanks around the sign and a plus sign disappear. Reading through a stream
 * depends on the global locale, so the comma is first replaced by that locale's own decimal sign.
 */
#include "comp/util/NumberTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include <boost/numeric/conversion/cast.hpp>

#include "comp/base/Ascii.h"
#include "comp/util/StringHelpers.h"

namespace alvo::util {

namespace {

// A plus sign is dropped, as it adds nothing to the number.
const char* signOf(std::string_view text) {
    return trimLeft(text, kBlanks).starts_with('-') ? "-" : "";
}

}  // namespace

bool isInteger(std::string_view text) {
    const std::string digits = stripSign(text);
    // The test for emptiness refuses blank texts and a sign on its own.
    return !digits.empty() && isDigitsOnly(digits);
}

bool isDecimalNumber(std::string_view text) {
    std::string decimals = stripSign(text);
    const std::string whole = cutToken(decimals, ',');
    // A blank text leaves both halves empty and needs a test of its own, since an empty half is no
    // obstacle: "12" has no decimals.
    return !trim(text, kBlanks).empty() && isDigitsOnly(whole) && isDigitsOnly(decimals);
}

bool hasTwoDecimals(std::string_view text) {
    const std::string number = trim(text, kBlanks);
    // With two decimals the comma is the third character from the end, as in "3,50". The length is
    // checked first to keep the index within the text.
    return isDecimalNumber(number) && number.size() >= 3 && number[number.size() - 3] == ',';
}

std::string stripSign(std::string_view text) {
    std::string number = trim(text, kBlanks);
    if (number.starts_with('+') || number.starts_with('-')) {
        // Trimmed a second time, since blanks may stand between sign and digits: "- 5" gives "5".
        trimLeftInPlace(number.erase(0, 1), kBlanks);
    }
    return number;
}

// Turns an empty text into "0", so the result has at least one character.
std::string unsignedPart(std::string_view text) {
    return padLeft(stripSign(text), 1, '0');
}

std::string normalizeInteger(std::string_view text) {
    return signOf(text) + unsignedPart(text);
}

// The sign does not count towards the width: "-7" with width 3 becomes "-007".
std::string zeroPad(std::string_view text, std::size_t width) {
    return signOf(text) + padLeft(unsignedPart(text), width, '0');
}

std::string prepareDecimal(std::string_view text) {
    if (trim(text, kBlanks).empty()) {
        return {};
    }
    const std::string number = unsignedPart(text);
    // front() relies on unsignedPart never being empty. A number that starts with its comma gets a
    // leading zero: "-,5" becomes "-0,5".
    return signOf(text) + (ascii::isDigit(number.front()) ? number : '0' + number);
}

std::string normalizeNumber(std::string_view text) {
    std::string number = unsignedPart(text);
    if (number.starts_with('0')) {
        // All leading zeros go, then one is put back if no digit is left before the comma:
        // "-007,50" gives "-7,50", "0,5" stays as it is and "000" becomes "0".
        trimLeftInPlace(number, "0");
        if (number.empty() || number.starts_with(',')) {
            number.insert(0, 1, '0');
        }
    }
    return signOf(text) + number;
}

std::int64_t integerPart(std::string_view text) {
    if (!isDecimalNumber(text)) {
        return 0;
    }
    // Decimals are cut off and not rounded: "-3,99" gives -3. A number that does not fit ends at
    // the limit of the type.
    return std::strtoll(normalizeInteger(substringBefore(text, ",")).c_str(), nullptr, 10);
}

int digitSum(std::string_view text) {
    int sum = 0;
    for (const char digit : digitsOnly(text)) {
        sum += digit - '0';
    }
    return sum;
}

std::string formatDouble(double number, int decimals) {
    // Room for the sign, the point and the six decimals that a negative count stands for.
    constexpr std::size_t kLongestWithoutDecimals = std::numeric_limits<double>::max_exponent10 + 10;
    std::string text(kLongestWithoutDecimals + std::max(decimals, 0), '\0');
    const char* end =
        std::to_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed, decimals).ptr;
    // Only the part up to `end` is used; the rest of the buffer is still filled with null
    // characters. 1234.5 with two decimals gives "1234,50".
    return replaceAll({text.data(), end}, ".", ",");
}

std::string localeDecimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

// A text that is not a decimal number gives 0, just like a real zero. Callers who need to tell
// them apart must ask isDecimalNumber first.
double parseLocaleNumber(std::string_view text) {
    double number = 0;
    if (isDecimalNumber(text)) {
        std::istringstream(replaceAll(prepareDecimal(text), ",", localeDecimalPoint())) >> number;
    }
    return number;
}

float parseLocaleNumberFloat(std::string_view text) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const double number = parseLocaleNumber(text);
    // Narrowing a double beyond the float range is undefined, so such numbers become infinity with
    // their sign kept.
    if (std::abs(number) > std::numeric_limits<float>::max()) {
        return number < 0 ? -kInfinity : kInfinity;
    }
    return static_cast<float>(number);
}

// Throws when the number is out of range, where parseLocaleNumberFloat returns infinity.
float toFloat(double number) {
    return boost::numeric_cast<float>(number);
}

int atoi(const std::string& text) {
    return static_cast<int>(atol(text));
}

// Reads the leading number and ignores what follows: "12abc" gives 12, and a text without a number
// gives 0. Values that do not fit end at the limits of long.
long atol(const std::string& text) {
    // Unlike std::atol this is defined for a number that does not fit.
    return std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace alvo::util
