#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comp/noktrarules/values/basic/DatumsAngabe.h"
#include "comp/noktrarules/values/basic/Datumsbestandteil.h"

namespace noktrarules_27_0 {

// A partially known date has zeros for what is unknown: "00.05.2015".

/// What a field allows to be unknown. Each kind includes those before it.
enum TeilBekanntArt : std::int32_t {
    kBekannt = 0,
    kTagOptional = 1,
    kMonatOptional = 2,
    kJahrOptional = 3,
};

/// Which of the format's segments holds the part. Throws `std::runtime_error` when none does.
std::size_t teilIndex(std::string_view format, char trenner, const Datumsbestandteil& teil);

/// Empty when the format or the text lacks the part.
std::string holeTeil(const DatumsAngabe& angabe, const Datumsbestandteil& teil);

/// Whether the text changed. The format must have the part; a text that lacks it stays as it is.
bool setzeTeil(DatumsAngabe& angabe, const Datumsbestandteil& teil, std::string_view neu);

bool istUnbekannt(const DatumsAngabe& angabe, const Datumsbestandteil& teil);
bool istJahrUnbekannt(const DatumsAngabe& angabe);

/// Whether the text changed.
bool ersetzeWennUnbekannt(DatumsAngabe& angabe, const Datumsbestandteil& teil, std::string_view neu);

/// Fills the unknown parts from 1 January 2000, so that the text can be parsed, and appends them to
/// `ergaenzt`.
void ergaenzeTeilbekanntesDatum(DatumsAngabe& angabe, std::vector<Datumsbestandteil>& ergaenzt);

/// Undoes `ergaenzeTeilbekanntesDatum`. Answers the number of parts.
std::size_t setzeUnbekannteTeile(DatumsAngabe& angabe, const std::vector<Datumsbestandteil>& teile);

/// Fills an unknown month and day with the first or the last possible.
void ergaenzeNachGrenze(DatumsAngabe& angabe, DatumGrenze grenze);

/// 0 when the kind allows the unknown parts, else the code of a formal error message. A number that is no
/// `TeilBekanntArt` throws `std::runtime_error`.
int pruefeTeilbekanntesDatum(const DatumsAngabe& angabe, std::int32_t art);

}  // namespace noktrarules_27_0
