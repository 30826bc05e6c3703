#pragma once

#include <cstdint>

#include "comp/noktrarules/values/basic/QIMDate.h"
#include "comp/noktrarules/values/basic/QIMRationalNumber.h"

namespace noktrarules_27_0 {

// Numbers that rules take from dates. A date that is not relevant gives `ZAHL_NICHT_PRUEFUNGSRELEVANT`, else
// an open one `ZAHL_OFFEN`, else an invalid one 0.

/// Any other number means days, too.
enum DatumsEinheit : std::int32_t {
    kEinheitJahr = 1,
    kEinheitMonat = 2,
    kEinheitTag = 5,
};

/// The full years, months or days from `von` to `bis`; negative when `bis` comes first.
QIMRationalNumber differenz(const QIMDate& von, const QIMDate& bis, std::int32_t einheit);

/// The year, the month or the day of the month.
QIMRationalNumber datumsteil(const QIMDate& datum, std::int32_t einheit);

/// Between two day numbers. A month is also full on the last day of a shorter one: 31 January to 28 February
/// 2015 is one.
std::int32_t volleMonate(std::int32_t von, std::int32_t bis);
std::int32_t volleJahre(std::int32_t von, std::int32_t bis);

}  // namespace noktrarules_27_0
