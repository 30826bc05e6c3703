#pragma once

#include <string>
#include <string_view>

namespace noktrarules_27_0 {

// A date format is a text of the tokens "yyyy", "MM" or "M", "dd" or "d", and separators: "dd.MM.yyyy".

/// Whether the format has a day and a month but no year.
bool istTagMonatFormat(std::string_view format);

/// The first character that belongs to no token; empty when there is none.
std::string getDatumstrenner(std::string_view format);

/// -1 when the token is absent. A token other than "dd", "MM", "yy" and "yyyy" throws `std::exception`.
int findeDatumsToken(std::string_view format, std::string_view token);

constexpr std::string_view tagesToken(bool nullenOptional) {
    return nullenOptional ? "d" : "dd";
}

constexpr std::string_view monatsToken(bool nullenOptional) {
    return nullenOptional ? "M" : "MM";
}

std::string ohneFuehrendeNullen(std::string format);
std::string mitFuehrendenNullen(std::string format);

/// The format with "d" and "y" for the German letters "T" and "J".
std::string mitInternenBuchstaben(std::string format);

}  // namespace noktrarules_27_0
