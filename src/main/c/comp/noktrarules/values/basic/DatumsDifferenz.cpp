#include "comp/noktrarules/values/basic/DatumsDifferenz.h"

#include <algorithm>
#include <optional>

#include "comp/noktrarules/values/basic/Kalender.h"

namespace noktrarules_27_0 {

namespace {

/// The answer when one of the dates has no day to compute with.
std::optional<QIMRationalNumber> ersatzwert(const QIMDate& a, const QIMDate& b) {
    if (a.isNichtPruefungsrelevant() || b.isNichtPruefungsrelevant()) {
        return ZAHL_NICHT_PRUEFUNGSRELEVANT;
    }
    if (a.isOffen() || b.isOffen()) {
        return ZAHL_OFFEN;
    }
    if (a.getDatum() == kNichtVorhanden || b.getDatum() == kNichtVorhanden) {
        return QIMRationalNumber(0);
    }
    return std::nullopt;
}

}  // namespace

QIMRationalNumber differenz(const QIMDate& von, const QIMDate& bis, std::int32_t einheit) {
    if (const auto ersatz = ersatzwert(von, bis)) {
        return *ersatz;
    }
    switch (einheit) {
        case kEinheitJahr:
            return QIMRationalNumber(volleJahre(von.getDatum(), bis.getDatum()));
        case kEinheitMonat:
            return QIMRationalNumber(volleMonate(von.getDatum(), bis.getDatum()));
        default:
            return QIMRationalNumber(bis.getDatum() - von.getDatum());
    }
}

QIMRationalNumber datumsteil(const QIMDate& datum, std::int32_t einheit) {
    if (const auto ersatz = ersatzwert(datum, datum)) {
        return *ersatz;
    }
    const auto [tag, monat, jahr] = zuKalendertag(datum.getDatum());
    return QIMRationalNumber(einheit == kEinheitJahr ? jahr : einheit == kEinheitMonat ? monat : tag);
}

std::int32_t volleMonate(std::int32_t von, std::int32_t bis) {
    if (bis < von) {
        return -volleMonate(bis, von);
    }
    const Kalendertag anfang = zuKalendertag(von);
    const Kalendertag ende = zuKalendertag(bis);
    const int monate = (ende.jahr - anfang.jahr) * kMonateImJahr + ende.monat - anfang.monat;
    const int stichtag = std::min(anfang.tag, tageImMonat(ende.monat, ende.jahr));
    return ende.tag < stichtag ? monate - 1 : monate;
}

std::int32_t volleJahre(std::int32_t von, std::int32_t bis) {
    return volleMonate(von, bis) / kMonateImJahr;
}

}  // namespace noktrarules_27_0
