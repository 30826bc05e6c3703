#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// Numbers as people type them: with a decimal comma, and with blanks around them and behind the sign.
/// Nothing here validates more than it says.
namespace alvo::util {

/// An optional sign and at least one digit.
bool isInteger(std::string_view text);

/// An optional sign, digits and at most one comma. No digit is required: "-" and "," count, "" does not.
bool isDecimalNumber(std::string_view text);
bool hasTwoDecimals(std::string_view text);

std::string stripSign(std::string_view text);

/// Like `stripSign`, but "0" when nothing is left.
std::string unsignedPart(std::string_view text);

/// The minus sign, if any, and `unsignedPart`.
std::string normalizeInteger(std::string_view text);

/// Like `normalizeInteger`, with zeros behind the sign up to `width` digits: "-05".
std::string zeroPad(std::string_view text, std::size_t width);

/// Puts a digit at the start: "+ ,5" gives "0,5", "-" gives "-0". A blank text gives the empty text.
std::string prepareDecimal(std::string_view text);

/// Drops a plus sign and leading zeros: "-000,50" gives "-0,50"; ",5" stays.
std::string normalizeNumber(std::string_view text);

/// 0 for a text that is no decimal number; a number that does not fit gives the nearest that does.
std::int64_t integerPart(std::string_view text);

int digitSum(std::string_view text);

/// Fixed notation with a decimal comma.
std::string formatDouble(double number, int decimals);

/// The decimal point of the global C++ locale.
std::string localeDecimalPoint();

/// Reads through the global C++ locale; 0 for a text that is no decimal number.
double parseLocaleNumber(std::string_view text);

/// Infinite beyond the range of `float`.
float parseLocaleNumberFloat(std::string_view text);

/// Throws `boost::numeric::positive_overflow` or `negative_overflow` beyond the range of `float`.
float toFloat(double number);

// The leading integer of the text, as the C library reads it; 0 when there is none.
int atoi(const std::string& text);
long atol(const std::string& text);

}  // namespace alvo::util
