#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <utility>

#include "comp/base/Concat.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

constexpr const Datumsbestandteil& TAG = Datumsbestandteil::TAG;
constexpr const Datumsbestandteil& MONAT = Datumsbestandteil::MONAT;
constexpr const Datumsbestandteil& JAHR = Datumsbestandteil::JAHR;

constexpr std::size_t kFehlt = std::string_view::npos;

/// Message codes. "Einstellig" is an unknown part written as "0" in place of "00".
enum Meldung {
    kErlaubt = 0,
    kMonatFehlt = 53,
    kMonatEinstelligStattAngabe = 54,
    kJahrFehlt = 55,
    kTagOhneMonat = 56,
    kMonatEinstelligUnzulaessig = 57,
    kTagOderMonatOhneJahr = 58,
    kMonatEinstellig = 59,
    kTagEinstellig = 60,
    kTagEinstelligOhneMonat = 61,
    kMonatEinstelligOhneJahr = 62,
};

Meldung ersteZutreffende(std::initializer_list<std::pair<bool, Meldung>> faelle) {
    for (const auto& [trifftZu, meldung] : faelle) {
        if (trifftZu) {
            return meldung;
        }
    }
    return kErlaubt;
}

struct Abschnitt {
    std::size_t anfang;
    std::size_t laenge;
};

/// Where the part stands in the text; nothing when the text ends before it.
std::optional<Abschnitt> findeTeil(const DatumsAngabe& angabe, const Datumsbestandteil& teil) {
    const std::string_view wert = angabe.getWert();
    const std::string_view format = angabe.getFormat();
    const std::string trenner = getDatumstrenner(format);
    if (trenner.empty()) {
        const std::size_t anfang = format.find(teil.getZeichen());
        if (anfang >= wert.size()) {
            return std::nullopt;
        }
        return Abschnitt{anfang, format.rfind(teil.getZeichen()) + 1 - anfang};
    }

    std::size_t anfang = 0;
    for (std::size_t davor = teilIndex(format, trenner.front(), teil); davor > 0; --davor) {
        const std::size_t stelle = wert.find(trenner, anfang);
        if (stelle == kFehlt) {
            return std::nullopt;
        }
        anfang = stelle + 1;
    }
    return Abschnitt{anfang, std::min(wert.find(trenner, anfang), wert.size()) - anfang};
}

}  // namespace

std::size_t teilIndex(std::string_view format, char trenner, const Datumsbestandteil& teil) {
    const std::size_t stelle = format.find(teil.getZeichen());
    if (stelle == kFehlt) {
        throw std::runtime_error(alvo::concat("Illegales TeilbekanntesDatum ", format, ", ", trenner));
    }
    return zaehleZeichen(format.substr(0, stelle), trenner);
}

std::string holeTeil(const DatumsAngabe& angabe, const Datumsbestandteil& teil) {
    if (!teil.kommtVorIn(angabe.getFormat())) {
        return {};
    }
    const auto abschnitt = findeTeil(angabe, teil);
    return abschnitt ? angabe.getWert().substr(abschnitt->anfang, abschnitt->laenge) : std::string();
}

bool setzeTeil(DatumsAngabe& angabe, const Datumsbestandteil& teil, std::string_view neu) {
    const auto abschnitt = findeTeil(angabe, teil);
    if (!abschnitt || stehtAn(angabe.getWert(), neu, abschnitt->anfang, abschnitt->laenge)) {
        return false;
    }
    angabe.setWert(std::string(angabe.getWert()).replace(abschnitt->anfang, abschnitt->laenge, neu));
    return true;
}

bool istUnbekannt(const DatumsAngabe& angabe, const Datumsbestandteil& teil) {
    return holeTeil(angabe, teil) == teil.getUnbekanntWert();
}

bool istJahrUnbekannt(const DatumsAngabe& angabe) {
    return istUnbekannt(angabe, JAHR);
}

bool ersetzeWennUnbekannt(DatumsAngabe& angabe, const Datumsbestandteil& teil, std::string_view neu) {
    return istUnbekannt(angabe, teil) && setzeTeil(angabe, teil, neu);
}

void ergaenzeTeilbekanntesDatum(DatumsAngabe& angabe, std::vector<Datumsbestandteil>& ergaenzt) {
    for (const Datumsbestandteil& teil : {TAG, MONAT, JAHR}) {
        if (ersetzeWennUnbekannt(angabe, teil, teil.isGleich(JAHR) ? "2000" : "01")) {
            ergaenzt.push_back(teil);
        }
    }
}

std::size_t setzeUnbekannteTeile(DatumsAngabe& angabe, const std::vector<Datumsbestandteil>& teile) {
    for (const Datumsbestandteil& teil : teile) {
        setzeTeil(angabe, teil, teil.getUnbekanntWert());
    }
    return teile.size();
}

void ergaenzeNachGrenze(DatumsAngabe& angabe, DatumGrenze grenze) {
    ersetzeWennUnbekannt(angabe, MONAT, grenze.getStandardMonat());
    if (ersetzeWennUnbekannt(angabe, TAG, "01") && grenze == DatumGrenze::ENDE) {
        setzeTeil(angabe, TAG, letzterTagText(angabe));
    }
}

int pruefeTeilbekanntesDatum(const DatumsAngabe& angabe, std::int32_t art) {
    const bool tag0 = holeTeil(angabe, TAG) == "0";
    const bool tag00 = istUnbekannt(angabe, TAG);
    const bool monat0 = holeTeil(angabe, MONAT) == "0";
    const bool monat00 = istUnbekannt(angabe, MONAT);
    const bool jahr0000 = istJahrUnbekannt(angabe);

    switch (art) {
        case kBekannt:
            return kErlaubt;
        case kTagOptional:
            return ersteZutreffende({
                {tag0, kTagEinstellig},
                {monat0, kMonatEinstelligStattAngabe},
                {monat00, kMonatFehlt},
                {jahr0000, kJahrFehlt},
            });
        case kMonatOptional:
            return ersteZutreffende({
                {tag0, monat00 ? kTagEinstelligOhneMonat : kTagEinstellig},
                {monat0, tag00 ? kMonatEinstellig : kMonatEinstelligUnzulaessig},
                {monat00 && !tag00, kTagOhneMonat},
                {jahr0000, kJahrFehlt},
            });
        case kJahrOptional:
            return ersteZutreffende({
                {jahr0000 && !((monat0 || monat00) && (tag0 || tag00)), kTagOderMonatOhneJahr},
                {tag0, monat0 || monat00 ? kTagEinstelligOhneMonat : kTagEinstellig},
                {monat0 && tag00, jahr0000 ? kMonatEinstelligOhneJahr : kMonatEinstellig},
                {monat0, kMonatEinstelligUnzulaessig},
                {monat00 && !tag00, kTagOhneMonat},
            });
        default:
            throw std::runtime_error(alvo::concat("Unbekannte Art der Teilbekanntheit: '", art));
    }
}

}  // namespace noktrarules_27_0
