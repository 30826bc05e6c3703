#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"

#include <stdexcept>

#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"
#include "comp/noktrarules/values/basic/NichtVorhanden.h"

namespace noktrarules_27_0 {

namespace {

/// A year in which every day and month is a date.
constexpr int kSchaltjahr = 2000;

DatumsAngabe mitJahr(const std::string& text, const std::string& format, bool trennerAngleichen, int jahr) {
    DatumsAngabe angabe(text, format);
    ergaenzeJahr(angabe, format, trennerAngleichen, jahr);
    return angabe;
}

}  // namespace

std::int32_t datumMitJahr(DatumsAngabe angabe, int jahr) {
    angabe.haengeJahrAn(jahr);
    return versucheParseDatum(angabe).value_or(kNichtVorhanden);
}

std::int32_t datumFuerGrenze(DatumsAngabe angabe, DatumGrenze grenze, int jahr) {
    angabe.haengeJahrAn(jahr);
    try {
        angabe.ergaenzeTagUndMonat(grenze);
    } catch (const std::out_of_range&) {
        return kNichtVorhanden;
    }
    return versucheParseDatum(angabe).value_or(kNichtVorhanden);
}

void ergaenzeJahr(DatumsAngabe& angabe, std::string_view format, bool trennerAngleichen, int jahr) {
    // Asked first: `format` may be the one of `angabe`, which is about to change.
    const bool ohneJahr = istTagMonatFormat(format);
    if (trennerAngleichen) {
        angabe.gleicheTrennerAn();
    }
    if (ohneJahr) {
        angabe.haengeJahrAn(jahr);
    }
}

void zerlegeBereichstext(std::string_view text, std::string_view trenner, std::vector<std::string>& teile) {
    const std::size_t stelle = trenner.empty() ? text.size() / 2 : text.find(trenner);
    teile.emplace_back(text.substr(0, stelle));
    teile.emplace_back(stelle == std::string_view::npos ? text : text.substr(stelle + trenner.size()));
}

bool endeVorAnfang(const std::string& anfang, const std::string& ende, const std::string& format,
                   bool trennerAngleichen, std::int32_t bereichsArt) {
    if (bereichsArt == kBereichImSelbenJahr) {
        return false;
    }
    const auto von = versucheParseDatum(mitJahr(anfang, format, trennerAngleichen, kSchaltjahr));
    const auto bis = versucheParseDatum(mitJahr(ende, format, trennerAngleichen, kSchaltjahr));
    return von && bis && *bis < *von;
}

std::array<int, 2> korrigiereBereich(const std::string& format, const std::vector<std::string>& texte,
                                     std::int32_t bereichsArt, int jahr, bool trennerAngleichen) {
    if (!endeVorAnfang(texte.at(0), texte.at(1), format, trennerAngleichen, bereichsArt)) {
        return {jahr, jahr};
    }
    return {bereichsArt == kBereichAnfangImVorjahr ? jahr - 1 : jahr,
            bereichsArt == kBereichEndeImFolgejahr ? jahr + 1 : jahr};
}

void zerlegeDatumsbereich(std::string_view text, std::string_view trenner, const std::string& format,
                          bool trennerAngleichen, int jahr, std::int32_t bereichsArt,
                          std::vector<DatumsAngabe>& daten) {
    std::vector<std::string> texte;
    zerlegeBereichstext(text, trenner, texte);
    const auto [anfangsJahr, endJahr] =
        korrigiereBereich(format, texte, bereichsArt, jahr, trennerAngleichen);
    daten = {mitJahr(texte[0], format, trennerAngleichen, anfangsJahr),
             mitJahr(texte[1], format, trennerAngleichen, endJahr)};
}

}  // namespace noktrarules_27_0
