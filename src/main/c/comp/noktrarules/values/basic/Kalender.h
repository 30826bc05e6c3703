#pragma once

#include <cstdint>
#include <string_view>

#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace noktrarules_27_0 {

// The runtime holds a Gregorian date as its Julian day number: 1 January 2015 is 2457024, and
// `kNichtVorhanden` is no date.

inline constexpr int kErstesJahr = 1400;
inline constexpr int kLetztesJahr = 9999;
inline constexpr int kMonateImJahr = 12;

struct Kalendertag {
    int tag = 0;
    int monat = 0;
    int jahr = 0;

    friend bool operator==(const Kalendertag&, const Kalendertag&) = default;
};

constexpr bool istSchaltjahr(int jahr) {
    return jahr % 400 == 0 || (jahr % 4 == 0 && jahr % 100 != 0);
}

/// 0 for a month outside 1 to 12.
int tageImMonat(int monat, int jahr);

/// The day number; `kNichtVorhanden` for a date that the calendar does not have.
std::int32_t erzeugeDatum(int tag, int monat, int jahr);

/// The day number. A date that the calendar does not have throws a `std::out_of_range`.
std::int32_t zuTagesnummer(const Kalendertag& datum);

/// A number that is no day of the calendar throws a `std::out_of_range`.
Kalendertag zuKalendertag(std::int32_t tagesnummer);

/// By the local clock.
std::int32_t heute();
int aktuellesJahr();

/// The latest year with these two last digits that is not in the future.
int ergaenzeJahrhundert(int jahr);

/// Checks a text against a format of the tokens "dd", "MM" and "yyyy" or "yy". Separators are not compared,
/// and neither are the tokens "d" and "M".
bool istGueltigesDatum(std::string_view text, std::string_view format);

/// The integer at that place of the text; -1 when `position` is -1 or the text is too short. Anything but a
/// number there throws `boost::bad_lexical_cast`.
int zahlAus(std::string_view text, int position, int laenge);

}  // namespace noktrarules_27_0
