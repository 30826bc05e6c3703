#include "comp/noktrarules/values/basic/Kalender.h"

#include <array>

#include <boost/date_time/gregorian/greg_date.hpp>
#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "comp/base/Clock.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace gregorian = boost::gregorian;

namespace {

constexpr int kFebruar = 2;
constexpr std::int32_t kErsterTag = 2232400;   // 1 January 1400
constexpr std::int32_t kLetzterTag = 5373484;  // 31 December 9999

/// Boost takes 16 bits and would read the year 67551 as 2015. It rejects 0 in every place.
unsigned short ohneUeberlauf(int zahl) {
    const auto kurz = static_cast<unsigned short>(zahl);
    return kurz == zahl ? kurz : 0;
}

}  // namespace

int tageImMonat(int monat, int jahr) {
    constexpr std::array kTage{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (monat < 1 || monat > kMonateImJahr) {
        return 0;
    }
    return kTage[monat - 1] + (monat == kFebruar && istSchaltjahr(jahr) ? 1 : 0);
}

std::int32_t erzeugeDatum(int tag, int monat, int jahr) {
    if (jahr < kErstesJahr || jahr > kLetztesJahr || tag < 1 || tag > tageImMonat(monat, jahr)) {
        return kNichtVorhanden;
    }
    return zuTagesnummer({tag, monat, jahr});
}

std::int32_t zuTagesnummer(const Kalendertag& datum) {
    const gregorian::date tag(ohneUeberlauf(datum.jahr), ohneUeberlauf(datum.monat),
                              ohneUeberlauf(datum.tag));
    return static_cast<std::int32_t>(tag.day_number());
}

Kalendertag zuKalendertag(std::int32_t tagesnummer) {
    if (tagesnummer < kErsterTag || tagesnummer > kLetzterTag) {
        throw gregorian::bad_year();
    }
    const auto datum = gregorian::gregorian_calendar::from_day_number(tagesnummer);
    return {datum.day, datum.month, datum.year};
}

std::int32_t heute() {
    const alvo::LocalTime jetzt = alvo::localNow();
    return erzeugeDatum(jetzt.day, jetzt.month, jetzt.year);
}

int aktuellesJahr() {
    return alvo::localNow().year;
}

int ergaenzeJahrhundert(int jahr) {
    const int aktuell = aktuellesJahr();
    const int imJahrhundert = aktuell / 100 * 100 + jahr;
    return imJahrhundert > aktuell ? imJahrhundert - 100 : imJahrhundert;
}

bool istGueltigesDatum(std::string_view text, std::string_view format) {
    const auto hat = [&](std::string_view token) { return findeDatumsToken(format, token) >= 0; };
    const auto lies = [&](std::string_view token) {
        return zahlAus(text, findeDatumsToken(format, token), static_cast<int>(token.size()));
    };
    if (text.size() != format.size() || !(hat("dd") || hat("MM") || hat("yy"))) {
        return false;
    }
    try {
        const int tag = lies("dd");
        const int jahr = hat("yy") && !hat("yyyy") ? ergaenzeJahrhundert(lies("yy")) : lies("yyyy");
        const int tage = tageImMonat(lies("MM"), jahr);
        if (hat("dd")) {
            return tag >= 1 && tag <= tage;
        }
        return !hat("MM") || tage > 0;
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

int zahlAus(std::string_view text, int position, int laenge) {
    if (position < 0 || std::ssize(text) - position < laenge) {
        return -1;
    }
    return zuIntStrikt(text.substr(position, laenge));
}

}  // namespace noktrarules_27_0
