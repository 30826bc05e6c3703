#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

/// Numbers and truth values to texts and back, whatever locale the host has set. A text that is refused
/// throws `boost::bad_lexical_cast`; the `OrDefault` twins return their last argument instead.
namespace alvo::util {

const std::string& KOMMA();
const std::string& PUNKT();

/// An integer in decimal digits, never grouped.
template <typename Value>
std::string toString(const Value& value) {
    static_assert(std::integral<Value>);
    return std::to_string(value);
}

/// 4 significant digits and a decimal comma.
template <>
std::string toString<float>(const float& value);

/// 13 significant digits and a decimal comma.
template <>
std::string toString<double>(const double& value);

/// "true" or "false".
template <>
std::string toString<bool>(const bool& value);

std::string toStringInt(int value);
std::string toHexString(const void* pointer);

/// For `int`, `long` and `unsigned`. The whole text must be an optional sign and digits, and the number must
/// fit; an unsigned one takes no minus sign.
template <std::integral Integer>
Integer stringTo(std::string_view text);

template <std::integral Integer>
Integer stringToOrDefault(std::string_view text, Integer fallback);

std::int64_t stringToInt64(std::string_view text);
std::int64_t stringToInt64OrDefault(std::string_view text, std::int64_t fallback);

/// For `float` and `double`. The whole text must be a number with a decimal point that starts with a digit or
/// a sign. The number is read over `initial`, which never comes back.
template <std::floating_point Float>
Float stringTo(std::string_view text, Float initial);

// A number with a decimal comma or point, tidied by `prepareDecimal` first.
double parseDezimal(std::string_view text);
double parseDezimalOrDefault(std::string_view text, double fallback);
float parseDezimalFloat(std::string_view text);
float parseDezimalFloatOrDefault(std::string_view text, float fallback);

/// True for "true", "yes", "ja", "ok" and "1" in any case, untrimmed; false for everything else.
bool isTrue(std::string_view text);

/// Like `isTrue`, but only "false", "no", "nein" and "0" are false.
bool stringToBool(std::string_view text);
bool stringToBoolOrDefault(std::string_view text, bool fallback);

}  // namespace alvo::util
