#include "comp/noktrarules/format/display/DarstellungsInformation.h"

#include <algorithm>
#include <array>

#include "comp/base/Concat.h"

namespace noktrarules_27_0 {

namespace {

constexpr auto kNachIntern = DatumsDarstellung::Richtung::NachIntern;
constexpr auto kNachDarstellung = DatumsDarstellung::Richtung::NachDarstellung;

}  // namespace

DarstellungsInformation::DarstellungsInformation(char standardDezimalTrenner,
                                                 const DarstellungsInformation& roh, int vzJahr)
    : rohWerte_(roh.rohWerte_),
      standardDezimalTrenner_(standardDezimalTrenner),
      dezimalTrenner_(standardDezimalTrenner) {
    // The usual case. No date is converted then, so nothing needs the year.
    if (rohWerte_.empty()) {
        return;
    }
    datum_ = DatumsDarstellung(roh, vzJahr);
    pruefeSchluessel();
    liesDezimalTrenner();
    wertWahr_ = getWert(kWertWahr);
    wertFalsch_ = getWert(kWertFalsch);
    konvertiereSteuernummer_ = getWert(kKonvertiereSteuernummer) == kJa;
    konvertiereEnumerationen_ = getWert(kKonvertiereEnumerationen) == kJa;
}

void DarstellungsInformation::pruefeSchluessel() const {
    constexpr std::array kErlaubt{
        kDezimalTrenner,
        kWertWahr,
        kWertFalsch,
        kDatumTrenner,
        kDatumBereichTrenner,
        kDatumNullenOptional,
        kDatumReihenfolge,
        kKonvertiereEnumerationen,
        kKonvertiereSteuernummer,
    };
    for (const auto& eintrag : rohWerte_) {
        const std::string& schluessel = eintrag.first.first;
        if (std::ranges::find(kErlaubt, schluessel) == kErlaubt.end()) {
            throw UngueltigeDarstellungsInformationException(alvo::concat(
                "Ungueltiger Schluessel '", schluessel, "' in Darstellungsinformation verwendet."));
        }
    }
}

void DarstellungsInformation::liesDezimalTrenner() {
    const std::string trenner = getWert(kDezimalTrenner);
    if (trenner == kNichtGesetzt) {
        return;
    }
    if (trenner != "." && trenner != ",") {
        throw UngueltigeDarstellungsInformationException(
            alvo::concat("Ungueltiger Dezimaltrenner '", trenner, "' in Darstellungsinformation."));
    }
    dezimalTrenner_ = trenner.front();
    dezimalTrennerGesetzt_ = true;
}

void DarstellungsInformation::setWert(std::string_view schluessel, std::string_view feldName,
                                      std::string_view wert) {
    if (schluessel.empty()) {
        throw std::runtime_error(alvo::concat("Ungueltiger (leerer) Schluessel fuer Darstellungsinformation ",
                                              "(Schluessel = '', Wert = '", wert, "')"));
    }
    rohWerte_[{std::string(schluessel), std::string(feldName)}] = wert;
}

std::string DarstellungsInformation::getWert(std::string_view schluessel) const {
    const auto eintrag = rohWerte_.find({std::string(schluessel), std::string()});
    return eintrag == rohWerte_.end() ? std::string(kNichtGesetzt) : eintrag->second;
}

std::string DarstellungsInformation::getDarstellungsFormat(const std::string& format) const {
    return datum_.getDarstellungsFormat(format);
}

std::string DarstellungsInformation::getDatumBereichTrenner(const std::string& trenner) const {
    return datum_.getDatumBereichTrenner(trenner);
}

bool DarstellungsInformation::erlaubtAbschliessendenPunkt(const std::string& format) const {
    return datum_.erlaubtAbschliessendenPunkt(format);
}

int DarstellungsInformation::getMinLaengeDatum(const std::string& format) const {
    return datum_.getMinLaengeDatum(format);
}

int DarstellungsInformation::getMaxLaengeDatum(const std::string& format) const {
    return datum_.getMaxLaengeDatum(format);
}

int DarstellungsInformation::getMinLaengeDatumBereich(const std::string& format,
                                                      const std::string& trenner) const {
    return 2 * getMinLaengeDatum(format) + static_cast<int>(getDatumBereichTrenner(trenner).size());
}

int DarstellungsInformation::getMaxLaengeDatumBereich(const std::string& format,
                                                      const std::string& trenner) const {
    return 2 * getMaxLaengeDatum(format) + static_cast<int>(getDatumBereichTrenner(trenner).size());
}

std::string DarstellungsInformation::konvertiereDatumNachIntern(const std::string& wert,
                                                                const std::string& format,
                                                                bool teilbekannt) const {
    return rohWerte_.empty() ? wert : datum_.konvertiereDatum(kNachIntern, wert, format, teilbekannt);
}

std::string DarstellungsInformation::konvertiereDatumNachDarstellung(const std::string& wert,
                                                                     const std::string& format,
                                                                     bool teilbekannt) const {
    return rohWerte_.empty() ? wert : datum_.konvertiereDatum(kNachDarstellung, wert, format, teilbekannt);
}

std::string DarstellungsInformation::konvertiereDatumBereichNachIntern(const std::string& wert,
                                                                       const std::string& format,
                                                                       const std::string& trenner,
                                                                       std::int32_t bereichsArt) const {
    return rohWerte_.empty()
               ? wert
               : datum_.konvertiereDatumBereich(kNachIntern, wert, format, trenner, bereichsArt);
}

std::string DarstellungsInformation::konvertiereDatumBereichNachDarstellung(const std::string& wert,
                                                                            const std::string& format,
                                                                            const std::string& trenner,
                                                                            std::int32_t bereichsArt) const {
    return rohWerte_.empty()
               ? wert
               : datum_.konvertiereDatumBereich(kNachDarstellung, wert, format, trenner, bereichsArt);
}

}  // namespace noktrarules_27_0
