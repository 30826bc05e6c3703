#include "comp/noktrarules/control/run/TestfallRecorder.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "comp/base/Ascii.h"
#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/ILogger.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/control/run/TestfallXml.h"
#include "comp/noktrarules/meta/api/MetaDataHelper.h"

namespace noktrarules_27_0 {

namespace {

std::string_view name(Pruefungsart art) {
    switch (art) {
        case Pruefungsart::nurFormalOhnePflichtFeldPruefung:
            return "nurFormalOhnePflichtFeldPruefung";
        case Pruefungsart::gesamtPruefungMitAbbruchBeiFormalenFehlern:
            return "gesamtPruefungMitAbbruchBeiFormalenFehlern";
        case Pruefungsart::gesamtPruefung:
            return "gesamtPruefung";
    }
    return {};
}

std::string_view name(Regelart art) {
    switch (art) {
        case Regelart::FEHLER:
            return "FEHLER";
        case Regelart::HINWEIS:
            return "HINWEIS";
        case Regelart::ALLE:
            return "ALLE";
    }
    return {};
}

std::string datumsText(std::int32_t tagesnummer) {
    const auto zweistellig = [](int zahl) { return alvo::concat(zahl / 10, zahl % 10); };
    const Kalendertag datum = zuKalendertag(tagesnummer);
    return alvo::concat(zweistellig(datum.tag), '.', zweistellig(datum.monat), '.', datum.jahr);
}

/// Whether a key can name an attribute: an XML name by every edition of XML 1.0 (only the latest takes the
/// euro sign), without the colon of a prefix, which the dump does not declare, and no namespace declaration.
bool istAttributname(std::string_view schluessel) {
    const auto beginnt = [](char32_t zeichen) {
        return zeichen == U'_' || (zeichen < 0x80 && alvo::ascii::isLetter(static_cast<char>(zeichen))) ||
               (zeichen >= U'À' && zeichen != U'×' && zeichen != U'÷' && zeichen != U'€');
    };
    const auto setztFort = [&](char32_t zeichen) {
        return beginnt(zeichen) || zeichen == U'-' || zeichen == U'.' || zeichen == U'·' ||
               (zeichen < 0x80 && alvo::ascii::isDigit(static_cast<char>(zeichen)));
    };
    return !schluessel.empty() && schluessel != "xmlns" &&
           beginnt(alvo::latin9::decode(schluessel.front())) &&
           std::ranges::all_of(schluessel,
                               [&](char zeichen) { return setztFort(alvo::latin9::decode(zeichen)); });
}

std::string darstellungsElement(const DarstellungsInformation& darstellung, ILogger& logger) {
    std::string attribute;
    const std::string* vorigerSchluessel = nullptr;
    for (const auto& [einstellung, wert] : darstellung.getRohWerte()) {
        const auto& [schluessel, feld] = einstellung;
        if (!feld.empty()) {
            logger.warn(alvo::concat("Die DarstellungsInformation '", schluessel, "' wurde für das Feld '"_l9,
                                     feld,
                                     "' definiert. Es wird nicht erwartet, dass eine Darstellungsinformation "
                                     "für nur ein Feld definiert ist."_l9));
        }
        // An attribute may stand only once. The setting for all fields comes first. A key that cannot name an
        // attribute is left out, so that the dump stays well-formed; the run itself refuses every such key.
        if ((vorigerSchluessel == nullptr || *vorigerSchluessel != schluessel) &&
            istAttributname(schluessel)) {
            attribute += alsXml({schluessel, wert});
        }
        vorigerSchluessel = &schluessel;
    }
    return attribute.empty() ? "" : "<DarstellungsInfo" + attribute + " />";
}

std::string modusElement(const ValidierungsModus& modus) {
    return leeresElement("Modus", {{"pruefungsart", name(modus.pruefungsart)},
                                   {"regelart", name(modus.regelart)},
                                   {"aktuellesDatumFuerTest", datumsText(modus.aktuellesDatumFuerTest)}});
}

std::string ergebnisElement(const std::vector<ErgebnisEintrag>& eintraege) {
    std::string xml = "<Ergebnis>";
    for (const ErgebnisEintrag& eintrag : eintraege) {
        xml += leeresElement("Fehler",
                             {{"name", formatiereIdentifier(eintrag.feld)},
                              {"meldungsart", eintrag.istFehler ? "Fehler" : "Hinweis"},
                              {"id", eintrag.regelNummer},
                              {"regel", eintrag.regelName},
                              {"kategory", eintrag.art == WERT_FEHLER ? "WERT_FEHLER" : "AUSLASSUNGS_FEHLER"},
                              {"fehlerText", eintrag.text}});
    }
    return xml + "</Ergebnis>";
}

}  // namespace

TestfallRecorder::TestfallRecorder(const IDaten& daten, const ErgebnisWrapper& ergebnis,
                                   const PIIdentifierMenge& relevanteFelder,
                                   const ApplikationsBedingungen& applikationsBedingungen,
                                   const ValidierungsModus& modus, ILogger& logger,
                                   const IMetaDataValidierung* meta, bool vollpruefung)
    : ergebnis_(ergebnis),
      daten_(daten),
      relevanteFelder_(relevanteFelder),
      applikationsBedingungen_(applikationsBedingungen),
      modus_(modus),
      logger_(logger),
      meta_(meta),
      vollpruefung_(vollpruefung) {}

TestfallRecorder::~TestfallRecorder() {
    try {
        if (logger_.isDebugEnabled()) {
            logger_.debug(alvo::concat("Validierungsergebnis (", meta_->getAnwendung(), '_',
                                       meta_->getDatenart(), '_', getVZOderAppVersion(meta_), ' ',
                                       meta_->getVersion(), "): ", testfallOderFehlertext()));
        }
    } catch (...) {
        // The log itself has failed, so there is nowhere to say so.
    }
}

std::string TestfallRecorder::testfallOderFehlertext() const {
    try {
        return testfall();
    } catch (const std::exception& fehler) {
        return alvo::concat(kTestfallFehlgeschlagen, fehler.what());
    } catch (...) {
        return std::string(kTestfallFehlgeschlagen);
    }
}

std::string TestfallRecorder::testfall() const {
    std::string xml = testfallStartTag("", vollpruefung_ ? "checkAll" : "check");
    if (!vollpruefung_) {
        for (const PIIdentifier feld : relevanteFelder_) {
            xml += feldElement(*feld);
        }
    }
    for (const auto& bedingung : applikationsBedingungen_) {
        xml += leeresElement("ApplBed", {{"appl", bedingung.first}});
    }
    xml += darstellungsElement(modus_.darstellungsInformation, logger_);
    xml += modusElement(modus_);
    xml += datenElement(&daten_);
    xml += ergebnisElement(ergebnis_.getEintraege());
    return xml + "</Testfall>";
}

}  // namespace noktrarules_27_0
