#include "comp/noktrarules/format/display/DatumsDarstellung.h"

#include <algorithm>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"
#include "comp/noktrarules/values/basic/DatumsFormat.h"
#include "comp/noktrarules/values/basic/DatumsParser.h"
#include "comp/noktrarules/values/basic/StringHelper.h"
#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"

namespace noktrarules_27_0 {

namespace {

using Info = DarstellungsInformation;

template <typename... Stuecke>
[[noreturn]] void lehneAb(const Stuecke&... meldung) {
    throw UngueltigeDarstellungsInformationException(alvo::concat(meldung...));
}

std::optional<std::string> fallsGesetzt(std::string wert) {
    return wert == Info::kNichtGesetzt ? std::nullopt : std::optional(std::move(wert));
}

std::vector<Datumsbestandteil> liesReihenfolge(std::string_view text) {
    if (text == Info::kNichtGesetzt) {
        return {};
    }
    if (!std::ranges::is_permutation(text, std::string_view("JMT"))) {
        lehneAb("Ungueltige Reihenfolge '", text, "' fuer Datumsbestandteile.");
    }
    std::vector<Datumsbestandteil> reihenfolge;
    for (const char zeichen : text) {
        reihenfolge.push_back(Datumsbestandteil::fuerZeichen(zeichen));
    }
    return reihenfolge;
}

bool liesNullenOptional(std::string_view text) {
    if (text != Info::kNichtGesetzt && text != Info::kJa && text != "n") {
        lehneAb("Schlüssel 'DatumNullenOptional' hat unzulässigen Wert '"_l9, text, "'");
    }
    return text == Info::kJa;
}

std::string_view tokenFuer(const Datumsbestandteil& teil, bool nullenOptional) {
    if (teil.isGleich(Datumsbestandteil::JAHR)) {
        return "yyyy";
    }
    return teil.isGleich(Datumsbestandteil::MONAT) ? monatsToken(nullenOptional) : tagesToken(nullenOptional);
}

std::string formatiereUm(DatumsAngabe angabe, const std::string& zielFormat, int jahr) {
    ergaenzeJahr(angabe, angabe.getFormat(), true, jahr);
    return formatiereDatum(parseDatum(angabe), zielFormat);
}

}  // namespace

DatumsDarstellung::DatumsDarstellung(const DarstellungsInformation& roh, int vzJahr)
    : datumTrenner_(fallsGesetzt(roh.getWert(Info::kDatumTrenner))),
      datumBereichTrenner_(fallsGesetzt(roh.getWert(Info::kDatumBereichTrenner))),
      reihenfolge_(liesReihenfolge(roh.getWert(Info::kDatumReihenfolge))),
      nullenOptional_(liesNullenOptional(roh.getWert(Info::kDatumNullenOptional))),
      vzJahr_(vzJahr) {
    pruefeTrenner();
}

void DatumsDarstellung::pruefeTrenner() const {
    if (datumTrenner_ == " ") {
        lehneAb("Datumstrenner darf nicht das Leerzeichen sein");
    }
    if (datumTrenner_ && datumTrenner_->size() > 1) {
        lehneAb("Datumstrenner darf nur ein Zeichen umfassen ('", *datumTrenner_, "')");
    }
    if (datumBereichTrenner_ && datumBereichTrenner_->size() != 1) {
        lehneAb("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    const bool mitReihenfolge = !reihenfolge_.empty();
    if (datumTrenner_.has_value() != mitReihenfolge || datumBereichTrenner_.has_value() != mitReihenfolge) {
        lehneAb(
            "Wenn für einen der Schlüssel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' "_l9,
            "ein Wert spezifiziert wird, muss für die anderen Schlüssel auch ein Wert spezifiziert werden."_l9);
    }
    if (nullenOptional_ && (!datumTrenner_ || datumTrenner_->empty())) {
        lehneAb("DatumNullenOptional gewählt, aber keinen DatumTrenner spezifiziert."_l9);
    }
    if (datumTrenner_ && datumTrenner_ == datumBereichTrenner_) {
        lehneAb("DatumTrenner und DatumBereichTrenner müssen verschieden sein."_l9);
    }
}

std::string DatumsDarstellung::getDarstellungsFormat(const std::string& format) const {
    if (reihenfolge_.empty()) {
        return format;
    }
    std::vector<std::string> tokens;
    for (const Datumsbestandteil& teil : reihenfolge_) {
        if (teil.kommtVorIn(format)) {
            tokens.emplace_back(tokenFuer(teil, nullenOptional_));
        }
    }
    return join(tokens, *datumTrenner_);
}

std::string DatumsDarstellung::getDatumBereichTrenner(const std::string& trenner) const {
    return datumBereichTrenner_.value_or(trenner);
}

bool DatumsDarstellung::erlaubtAbschliessendenPunkt(const std::string& format) const {
    if (datumTrenner_ != "." || !istTagMonatFormat(format)) {
        return false;
    }
    return reihenfolge_.front().isGleich(Datumsbestandteil::TAG) ||
           reihenfolge_.back().isGleich(Datumsbestandteil::MONAT);
}

int DatumsDarstellung::getMinLaengeDatum(const std::string& format) const {
    return static_cast<int>(getDarstellungsFormat(format).size());
}

int DatumsDarstellung::getMaxLaengeDatum(const std::string& format) const {
    const std::string darstellung = getDarstellungsFormat(format);
    const int punkt = erlaubtAbschliessendenPunkt(darstellung) ? 1 : 0;
    return static_cast<int>(mitFuehrendenNullen(darstellung).size()) + punkt;
}

auto DatumsDarstellung::getSchreibweisen(Richtung richtung, const Schreibweise& intern) const
    -> std::pair<Schreibweise, Schreibweise> {
    const Schreibweise darstellung{getDarstellungsFormat(intern.format),
                                   getDatumBereichTrenner(intern.bereichTrenner)};
    return richtung == Richtung::NachIntern ? std::pair(darstellung, intern) : std::pair(intern, darstellung);
}

std::string DatumsDarstellung::konvertiereDatum(Richtung richtung, const std::string& wert,
                                                const std::string& format, bool teilbekannt) const {
    const auto [von, nach] = getSchreibweisen(richtung, {format});
    DatumsAngabe quelle(wert, von.format);
    std::vector<Datumsbestandteil> unbekannt;
    if (teilbekannt) {
        ergaenzeTeilbekanntesDatum(quelle, unbekannt);
    }
    DatumsAngabe ziel(formatiereUm(quelle, nach.format, vzJahr_), nach.format);
    setzeUnbekannteTeile(ziel, unbekannt);
    return ziel.getWert();
}

std::string DatumsDarstellung::konvertiereDatumBereich(Richtung richtung, const std::string& wert,
                                                       const std::string& format, const std::string& trenner,
                                                       std::int32_t bereichsArt) const {
    const auto [von, nach] = getSchreibweisen(richtung, {format, trenner});
    std::vector<std::string> texte;
    zerlegeBereichstext(wert, von.bereichTrenner, texte);
    const auto [anfangsJahr, endJahr] =
        korrigiereBereich(von.format, texte, bereichsArt, vzJahr_, erlaubtAbschliessendenPunkt(von.format));
    return alvo::concat(formatiereUm({texte[0], von.format}, nach.format, anfangsJahr), nach.bereichTrenner,
                        formatiereUm({texte[1], von.format}, nach.format, endJahr));
}

}  // namespace noktrarules_27_0
