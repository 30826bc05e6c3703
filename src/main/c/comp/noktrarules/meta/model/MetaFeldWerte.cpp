// What a `MetaFeld` does with a single value: check, convert, transform and measure it.

#include <algorithm>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/messages/FormaleFehler.h"
#include "comp/noktrarules/control/support/DatenImpl.h"
#include "comp/noktrarules/control/support/ErgebnisFacade.h"
#include "comp/noktrarules/control/support/LoggerImpl.h"
#include "comp/noktrarules/control/support/ValidationLogger.h"
#include "comp/noktrarules/format/definition/Feldtypen.h"
#include "comp/noktrarules/format/definition/FormatDefinitionDatumBereich.h"
#include "comp/noktrarules/format/display/DarstellungsInformation.h"
#include "comp/noktrarules/format/transformation/WertTransformation.h"
#include "comp/noktrarules/format/verifier/FeldtypNamen.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

boost::any MetaFeld::getWertParams(const std::string& schluessel,
                                   const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_WertZuordnung) {
        if (parameter.empty()) {
            throw std::runtime_error(kGenauEinParameter);
        }
        return datenart_->getWertZuordnung(pfadName_, boost::any_cast<const std::string&>(parameter.front()));
    }
    if (schluessel == KEY_Validierung) {
        return validiere(parameter);
    }
    if (schluessel == KEY_WertTransformation) {
        return transformiere(parameter);
    }
    if (schluessel == KEY_MaxLaenge || schluessel == KEY_MinLaenge) {
        return getLaenge(schluessel, parameter);
    }
    return getWert(schluessel);
}

bool MetaFeld::istStammdatenabhaengig(std::string_view feldtyp) {
    return feldtyp == kTypSteuernummer || feldtyp == kTypLaenderkuerzel ||
           feldtyp == kTypBundesfinanzamtsnummer || feldtyp == kTypBundessteuernummer;
}

DarstellungsInformation MetaFeld::erzeugeDarstellungsInformation(const DarstellungsInformation* roh) const {
    return {lese<char>(*this, KEY_DezimalTrenner), roh != nullptr ? *roh : DarstellungsInformation(),
            getVZJahr()};
}

// Nothing for a valid value or a test identification number, else the message, which may be empty.
std::optional<std::string> MetaFeld::pruefeWert(const std::string& wert,
                                                const DarstellungsInformation& darstellung,
                                                const IDefdatenSteuernummer* defdaten) const {
    const IMetaDataValidierung* meta = datenart_->getMetaDataValidierung();
    const IdentifierImpl identifier(name_, {1, 1}, kNichtVorhanden);
    const DatenImpl daten;
    ErgebnisFacade ergebnis;
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    const FormalPruefungsKontext kontext(wert, &identifier, &ergebnis, false, &darstellung, defdaten, &logger,
                                         &daten, meta->istQuelldatenart());
    if (format_->pruefe(kontext, meta) != kFormalFehlerhaft) {
        return std::nullopt;
    }
    return ergebnis.getEintraege().at(0).text;
}

boost::any MetaFeld::validiere(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error(
            "Unerwarteter Fehler beim Aufruf des internen Schlüssels MetaFeld::KEY_Validierung."_l9);
    }
    const auto& wert = boost::any_cast<const std::string&>(parameter[0]);
    const auto* defdaten =
        parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    if (defdaten == nullptr && istStammdatenabhaengig(getFeldtyp())) {
        return ValidType::kNichtGeprueft;
    }
    if (pruefeWert(wert, erzeugeDarstellungsInformation(nullptr), defdaten)) {
        throw std::runtime_error(
            alvo::concat("Der Wert '", wert, "' ist für das Feld '"_l9, pfadName_, "' nicht gültig."_l9));
    }
    return true;
}

std::string MetaFeld::konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                                  bool nachDarstellung, const IDefdatenSteuernummer* defdaten) const {
    const DarstellungsInformation ausgewertet = erzeugeDarstellungsInformation(darstellung);
    const std::string text = ersetzeAlle(wert, "\r\n", "\n");

    // A tax number is converted before it is checked, so that the conversion's own errors come first.
    std::string konvertiert;
    if (!nachDarstellung && getFeldtyp() == kTypSteuernummer) {
        konvertiert = format_->konvertiere(text, ausgewertet, false, defdaten);
    }
    const auto fehler =
        pruefeWert(text, nachDarstellung ? erzeugeDarstellungsInformation(nullptr) : ausgewertet, defdaten);
    if (fehler) {
        throw FormalUngueltigException(
            alvo::concat("Der Wert '", text,
                         "' ist mit der gegebenen Darstellungsinformation formal ungueltig: ", *fehler));
    }
    return konvertiert.empty() ? format_->konvertiere(text, ausgewertet, nachDarstellung, defdaten)
                               : konvertiert;
}

std::string MetaFeld::transformiere(const std::vector<boost::any>& parameter) const {
    const auto text = [&](std::size_t i) { return boost::any_cast<std::string>(parameter.at(i)); };
    try {
        if (const auto* ziel = boost::any_cast<const IMetaFeld*>(parameter.at(1))) {
            return transformiereInZielfeld(text(0), *ziel, text(2), text(3),
                                           boost::any_cast<bool>(parameter.at(4)));
        }
    } catch (const std::runtime_error&) {
        throw;
    } catch (const std::exception&) {
        // A parameter is missing or of another type.
    }
    throw std::runtime_error(
        "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, KonvertierungsInformation] beinhalten.");
}

std::string MetaFeld::transformiereInZielfeld(const std::string& wert, const IMetaFeld& ziel,
                                              const std::string& konvertierungsart,
                                              const std::string& konstante, bool negativeWerteAufNull) const {
    const WertTransformation& transformation = getWertTransformation(getFeldtyp());
    const KonvertierungsInformation information{parseKonvertierungsart(konvertierungsart), konstante,
                                                negativeWerteAufNull};
    const auto& zielPfad = lese<std::string>(ziel, KEY_PfadName);
    std::string ergebnis;
    try {
        ergebnis = transformation.transformiere(wert, information, this, &ziel);
    } catch (const std::exception&) {
        throw std::runtime_error(alvo::concat("Der Wert '", wert, "' kann nicht vom Quellfeld '", pfadName_,
                                              "' ins Zielfeld '", zielPfad, "' transformiert werden."));
    }
    if (ergebnis.empty() || !istGueltigFuerZielfeld(ergebnis, ziel)) {
        throw std::runtime_error(alvo::concat("Der Wert '", ergebnis, "' ist für das Zielfeld '"_l9, zielPfad,
                                              "' nicht gültig."_l9));
    }
    return ergebnis;
}

bool MetaFeld::istGueltigFuerZielfeld(const std::string& wert, const IMetaFeld& ziel) const {
    if (istStammdatenabhaengig(getFeldtyp())) {
        return true;
    }
    try {
        ziel.getWertParams(KEY_Validierung, {wert});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

boost::any MetaFeld::getLaenge(const std::string& schluessel,
                               const std::vector<boost::any>& parameter) const {
    if (parameter.size() > 1) {
        throw std::runtime_error(kHoechstensEinParameter);
    }
    // The prefixes take in date ranges and yes/no fields.
    if (parameter.empty() || !(getFeldtyp().starts_with(kTypDatum) || getFeldtyp().starts_with(kTypJa))) {
        return getWert(schluessel);
    }
    return getLaengeFuerDarstellung(
        leseEinzigenParameter<DarstellungsInformation>(parameter, "DarstellungsInformation)."), schluessel);
}

int MetaFeld::getLaengeFuerDarstellung(const DarstellungsInformation& roh,
                                       const std::string& schluessel) const {
    const DarstellungsInformation darstellung = erzeugeDarstellungsInformation(&roh);
    const bool max = schluessel == KEY_MaxLaenge;

    if (const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format_)) {
        const std::string& format = bereich->getDatumsFormat();
        return max ? darstellung.getMaxLaengeDatumBereich(format, bereich->getBereichTrenner())
                   : darstellung.getMinLaengeDatumBereich(format, bereich->getBereichTrenner());
    }
    if (const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format_)) {
        return max ? darstellung.getMaxLaengeDatum(datum->getDatumsFormat())
                   : darstellung.getMinLaengeDatum(datum->getDatumsFormat());
    }

    const auto wahr = darstellung.getWertWahrOder(lese<std::string>(*this, KEY_WertWahr)).size();
    if (getFeldtyp() == kTypJa) {
        return static_cast<int>(wahr);
    }
    const auto falsch = darstellung.getWertFalschOder(lese<std::string>(*this, KEY_WertFalsch)).size();
    return static_cast<int>(max ? std::max(wahr, falsch) : std::min(wahr, falsch));
}

}  // namespace noktrarules_27_0
