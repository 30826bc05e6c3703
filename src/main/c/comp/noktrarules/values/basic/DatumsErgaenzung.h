#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comp/noktrarules/values/basic/DatumsAngabe.h"

namespace noktrarules_27_0 {

// Dates and date ranges that are written without a year, and the year they fall in.

/// What it means when a range of days and months ends before it starts, as "01.12.-31.01." does.
enum BereichsArt : std::int32_t {
    kBereichImSelbenJahr = 0,  ///< Such a range is wrong.
    kBereichEndeImFolgejahr = 1,
    kBereichAnfangImVorjahr = 2,
};

/// The day number, in `jahr` if the format has no year; `kNichtVorhanden` for a text that is no date.
std::int32_t datumMitJahr(DatumsAngabe angabe, int jahr);

/// The same, and a format without day or month stands for the first or the last day that it covers.
std::int32_t datumFuerGrenze(DatumsAngabe angabe, DatumGrenze grenze, int jahr);

/// Appends the year if `format` has just day and month. With `trennerAngleichen` the text may have or lack a
/// closing separator, whatever its format says.
void ergaenzeJahr(DatumsAngabe& angabe, std::string_view format, bool trennerAngleichen, int jahr);

/// Appends the texts before and after the first separator; the whole text twice when it has none. The empty
/// separator cuts in the middle.
void zerlegeBereichstext(std::string_view text, std::string_view trenner, std::vector<std::string>& teile);

/// False when a text is no date, and always for `kBereichImSelbenJahr`.
bool endeVorAnfang(const std::string& anfang, const std::string& ende, const std::string& format,
                   bool trennerAngleichen, std::int32_t bereichsArt);

/// The years of a range's start and end. Fewer than two texts throw `std::out_of_range`.
std::array<int, 2> korrigiereBereich(const std::string& format, const std::vector<std::string>& texte,
                                     std::int32_t bereichsArt, int jahr, bool trennerAngleichen);

/// Sets `daten` to the start and the end of the range, each with its year.
void zerlegeDatumsbereich(std::string_view text, std::string_view trenner, const std::string& format,
                          bool trennerAngleichen, int jahr, std::int32_t bereichsArt,
                          std::vector<DatumsAngabe>& daten);

}  // namespace noktrarules_27_0
