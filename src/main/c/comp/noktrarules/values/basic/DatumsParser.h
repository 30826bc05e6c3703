#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comp/noktrarules/values/basic/DatumsAngabe.h"
#include "comp/noktrarules/values/basic/Regex.h"

namespace noktrarules_27_0 {

// From the text of a date to its day number and back. What a format lacks is taken from 1 January 1970.

/// A text that does not fit its format, or names no day of the calendar, throws `std::runtime_error`.
std::int32_t parseDatumStreng(const DatumsAngabe& angabe);

/// As `parseDatumStreng`, with nothing in place of the exception.
std::optional<std::int32_t> versucheParseDatum(const DatumsAngabe& angabe);

/// For texts that were checked before. One that does not fit its format is 1 January 1970; a day that the
/// calendar does not have throws a `std::out_of_range`.
std::int32_t parseDatum(const DatumsAngabe& angabe);

/// Whether the text fits its format. It may still be the 39th of a month.
bool istDatumZerlegbar(const DatumsAngabe& angabe);

/// Day and month get two digits, also for the tokens "d" and "M".
std::string formatiereDatum(std::int32_t datum, std::string_view format);

/// The last day of the month that `parseDatum` finds.
std::string letzterTagText(const DatumsAngabe& angabe);

// The steps of parsing.

struct DatumPart {
    char zeichen;  ///< 'd', 'M' or 'y'.
    std::int16_t zahl;
};

using DatumPartsList = std::vector<DatumPart>;

/// The shape of the format's texts, with a group for every token and every separator. A separator's group
/// takes any character.
Regex datumsformatZuRegex(std::string_view format);

/// The letters of the format's tokens, in their order.
std::string ermittleReihenfolge(std::string_view format);

/// The numbers of the text, in their order; empty when it does not fit the format.
std::vector<std::int16_t> zerlegeDatumswert(std::string_view wert, std::string_view format);

/// Empty when the text does not fit the format.
DatumPartsList erzeugeDatumPartsList(std::string_view wert, std::string_view format);

/// Whether the parts can belong to a day of the calendar. Without a year there is no 29 February.
bool pruefeDatumsteile(const DatumPartsList& teile);

bool istGueltigerTag(int tag, int monat, int jahr);

/// Leaves alone what the list lacks.
void holeTagMonatJahr(const DatumPartsList& teile, int& tag, int& monat, int& jahr);

}  // namespace noktrarules_27_0
