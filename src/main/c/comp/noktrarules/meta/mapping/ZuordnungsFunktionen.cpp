#include "comp/noktrarules/meta/mapping/ZuordnungsFunktionen.h"

#include <algorithm>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/control/api/IDaten.h"
#include "comp/noktrarules/control/api/IDefdatenSteuernummer.h"
#include "comp/noktrarules/control/api/IQIValidator.h"
#include "comp/noktrarules/control/mode/ValidierungsModus.h"
#include "comp/noktrarules/control/support/PelmErgebnisImpl.h"
#include "comp/noktrarules/control/support/PelmLoggerImpl.h"
#include "comp/noktrarules/meta/api/MetaDataHelper.h"
#include "comp/noktrarules/meta/mapping/Zuordnungslauf.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"
#include "comp/noktrarules/values/basic/StringHelper.h"

namespace noktrarules_27_0 {

namespace {

// Parameters

using Parameter = std::vector<boost::any>;

constexpr const char* kKeineNull = "Die zum Schlüssel übergebenen Parameter dürfen nicht null sein."_l9;
constexpr const char* kQuellfelderFehlen = "die Quellfelder enthalten und darf nicht empty sein.";
constexpr const char* kTypDaten = "IDaten*";
constexpr const char* kTypWerte = "std::map<PIIdentifier, std::string>*";

std::runtime_error anzahlMuss(const char* forderung) {
    return std::runtime_error(
        alvo::concat("Anzahl der zusätzlich zum Schlüssel übergebenen Parameter muss "_l9, forderung));
}

std::runtime_error parameterMuss(std::size_t position, std::string_view forderung) {
    static constexpr const char* kOrdnungszahlen[] = {"erste", "zweite", "dritte", "vierte"};
    return std::runtime_error(alvo::concat("Der ", kOrdnungszahlen[position],
                                           " zusätzlich zum Schlüssel übergebene Parameter muss "_l9,
                                           forderung));
}

template <typename Objekt>
bool istLeerOderNull(const boost::any& parameter) {
    Objekt* const* zeiger = boost::any_cast<Objekt*>(&parameter);
    return parameter.empty() || (zeiger != nullptr && *zeiger == nullptr);
}

template <typename... Objekte>
void pruefeKeineNull(const Parameter& parameter) {
    std::size_t position = 0;
    if ((istLeerOderNull<Objekte>(parameter[position++]) || ...)) {
        throw std::runtime_error(kKeineNull);
    }
}

template <typename Objekt>
Objekt* leseZeiger(const Parameter& parameter, std::size_t position, const char* typ) {
    Objekt* const* zeiger = boost::any_cast<Objekt*>(&parameter[position]);
    if (zeiger == nullptr) {
        throw parameterMuss(position, alvo::concat("vom Typ ", typ, " sein."));
    }
    return *zeiger;
}

// Values that a caller passes

void pruefeIndexAnzahl(const IIdentifier& identifier, bool feldnamenEindeutig) {
    const std::size_t erwartet = feldnamenEindeutig ? 2 : zaehleZeichen(identifier.getName(), '/');
    if (identifier.getIndices().size() != erwartet) {
        throw std::runtime_error(alvo::concat("Anzahl der Indizes für Feld "_l9, identifier.getName(),
                                              " muss ", erwartet, " sein."));
    }
}

void pruefeFeldParameter(const IIdentifier& identifier, const std::string& wert,
                         const IMetaDatenartVZApp& datenart) {
    const IMetaFeld& feld = verlangeMetaFeld(identifier.getName(), datenart);
    pruefeIndexAnzahl(identifier, lese<bool>(datenart, MetaDatenartVZApp::KEY_Feldnamen_Eindeutig));
    feld.getWertParams(MetaFeld::KEY_Validierung, {wert});
}

void pruefeKeyParameter(const WerteNachZeiger& werte, const IMetaDatenartVZApp& datenart) {
    for (const auto& [identifier, wert] : werte) {
        if (identifier == nullptr) {
            throw std::runtime_error(kKeineNull);
        }
        if (wert.find_first_not_of(" \t\n\r") == std::string::npos) {
            throw std::runtime_error(alvo::concat(
                "Für das Feld "_l9, identifier->getName(), " wurde ein ungültiger Wert übergeben. "_l9,
                "Der Leerstring und nur aus Leerzeichen bestehende Werte sind nicht erlaubt."));
        }
        pruefeFeldParameter(*identifier, wert, datenart);
    }
}

template <typename Besucher>
void besucheFelder(const IDaten& daten, const Besucher& besuche) {
    for (const std::unique_ptr<IDatenIterator> werte(daten.createIterator()); werte->hasNext();
         werte->next()) {
        besuche(*werte->getIdentifier());
    }
}

// Mapping

std::vector<Zuordnungsgruppe*> betroffeneGruppen(IQuelldatenartDefinition& definition,
                                                 const std::set<std::string>& feldnamen) {
    std::vector<Zuordnungsgruppe*> gruppen;
    definition.getZuordnungsgruppen(gruppen);
    std::erase_if(gruppen, [&](const Zuordnungsgruppe* gruppe) { return !gruppe->liestEinesVon(feldnamen); });
    return gruppen;
}

/// Of equal identifiers the first.
PIIdentifierMenge sammleZielfelder(const std::vector<Zuordnungsgruppe*>& gruppen) {
    IdentifierMenge gesehen;
    PIIdentifierMenge zielfelder;
    for (const Zuordnungsgruppe* gruppe : gruppen) {
        for (const IdentifierImpl& zielfeld : gruppe->benoetigteZielfelder) {
            if (gesehen.insert(zielfeld).second) {
                zielfelder.insert(&zielfeld);
            }
        }
    }
    return zielfelder;
}

// Take-over

constexpr long kGruppenIdDerUebernahme = 1;

bool liegtInGrenze(long index, long max) {
    return 0 < index && index <= max;
}

/// True when the indices do not fit.
bool pruefeIndicesGegenMaxIndices(const IIdentifier& identifier, const IMetaFeld& feld) {
    return !std::ranges::equal(identifier.getIndices(),
                               lese<std::vector<long>>(feld, MetaFeld::KEY_MaxIndices), liegtInGrenze);
}

bool istWertUngueltig(const IIdentifier& identifier, const std::string& wert,
                      const MetaDatenartVZApp& datenart, const IDefdatenSteuernummer* defdaten) {
    const IMetaFeld* feld = findeMetaFeld(identifier.getName(), datenart);
    if (feld == nullptr) {
        return true;
    }
    try {
        feld->getWertParams(MetaFeld::KEY_Validierung, {wert, defdaten});
    } catch (const std::runtime_error&) {
        return true;
    }
    if (pruefeIndicesGegenMaxIndices(identifier, *feld)) {
        return true;
    }
    const std::int32_t maxUsb = getMaxUSBFuerName(datenart.getMetaDataValidierung(), identifier.getName());
    return maxUsb == kNichtVorhanden ? identifier.getUsbIndex() != kNichtVorhanden
                                     : !liegtInGrenze(identifier.getUsbIndex(), maxUsb);
}

std::vector<Zuordnungen> uebernehmeWerte(const IDaten& daten, const MetaDatenartVZApp& datenart,
                                         WerteNachZeiger& abgelehnt, const IDefdatenSteuernummer* defdaten) {
    std::vector<Zuordnungen> uebernommen;
    besucheFelder(daten, [&](const IIdentifier& identifier) {
        std::string wert = daten.getWert(&identifier);
        if (istWertUngueltig(identifier, wert, datenart, defdaten)) {
            abgelehnt.try_emplace(&identifier, std::move(wert));
            return;
        }
        EigeneIdentifier quelle;
        quelle.push_back(klone(identifier));
        uebernommen.emplace_back().push_back(MetaZuordnung::fuerEinZiel(
            std::move(quelle), identifier, std::move(wert), kGruppenIdDerUebernahme));
    });
    return uebernommen;
}

}  // namespace

std::vector<Zuordnungen> berechneZuordnungEinfuelldaten(IQuelldatenartDefinition& definition,
                                                        const Parameter& parameter) {
    if (parameter.size() != 2) {
        throw anzahlMuss("2 sein");
    }
    if (parameter[0].empty()) {
        throw parameterMuss(0, kQuellfelderFehlen);
    }
    if (parameter[1].empty()) {
        throw parameterMuss(1, "die Zielfelder enthalten und darf nicht empty sein.");
    }
    const auto* quelle = boost::any_cast<WerteNachZeiger>(&parameter[0]);
    const auto* ziel = boost::any_cast<WerteNachZeiger>(&parameter[1]);
    if (quelle == nullptr || ziel == nullptr) {
        throw std::runtime_error(
            "Die zusätzlich zum Schlüssel übergebenen Parameter müssen vom Typ std::map<PIIdentifier, std::string> sein."_l9);
    }
    const IMetaDatenartVZApp& quellDatenart = *definition.getMetaDaten();
    pruefeKeyParameter(*quelle, quellDatenart);
    pruefeKeyParameter(*ziel,
                       *lese<const IMetaDatenartVZApp*>(quellDatenart, MetaDatenartVZApp::KEY_ZielDatenart));

    const WerteNachIdentifier quellwerte = wandleWerteUm(*quelle);
    const WerteNachIdentifier zielwerte = wandleWerteUm(*ziel);
    std::set<std::string> feldnamen;
    for (const auto& [identifier, wert] : quellwerte) {
        feldnamen.insert(identifier.getName());
    }
    std::vector<Zuordnungen> antwort;
    for (const Zuordnungsgruppe* gruppe : betroffeneGruppen(definition, feldnamen)) {
        Zuordnungen eintraege =
            verarbeiteDatensaetze(gruppe->erzeugeDatensaetze(quellwerte, zielwerte, definition), quellwerte);
        if (!eintraege.empty()) {
            antwort.push_back(std::move(eintraege));
        }
    }
    return antwort;
}

std::optional<PIIdentifierMenge> berechneBenoetigteZielFelder(IQuelldatenartDefinition& definition,
                                                              const Parameter& parameter) {
    if (parameter.size() != 2 && parameter.size() != 3) {
        throw anzahlMuss("zwei oder drei sein.");
    }
    if (istLeerOderNull<IDaten>(parameter[0])) {
        throw parameterMuss(0, kQuellfelderFehlen);
    }
    if (istLeerOderNull<IErgebnis>(parameter[1])) {
        throw parameterMuss(1, "eine Instanz von IErgebnis enthalten und darf nicht null sein.");
    }
    const IDaten& daten = *leseZeiger<IDaten>(parameter, 0, kTypDaten);
    PelmErgebnisImpl ergebnis(leseZeiger<IErgebnis>(parameter, 1, "IErgebnis*"));
    PelmLoggerImpl logger(parameter.size() == 3 ? leseZeiger<ILogger>(parameter, 2, "const ILogger*")
                                                : nullptr);

    definition.getValidator()->checkAll(daten, {}, ergebnis, ValidierungsModus(), logger);
    if (ergebnis.getFehlerAnzahl(WERT_FEHLER) > 0) {
        return PIIdentifierMenge();
    }
    std::set<std::string> feldnamen;
    besucheFelder(daten, [&](const IIdentifier& identifier) { feldnamen.insert(identifier.getName()); });
    const std::vector<Zuordnungsgruppe*> gruppen = betroffeneGruppen(definition, feldnamen);
    return gruppen.empty() ? std::nullopt : std::optional(sammleZielfelder(gruppen));
}

std::vector<Zuordnungen> berechneDatenuebernahmeInnerhalbVonVZ(const MetaDatenartVZApp& datenart,
                                                               const Parameter& parameter) {
    if (parameter.size() != 3) {
        throw anzahlMuss("3 sein.");
    }
    pruefeKeineNull<IDaten, IDefdatenSteuernummer, WerteNachZeiger>(parameter);
    const auto* daten = leseZeiger<IDaten>(parameter, 0, kTypDaten);
    const auto* defdaten = leseZeiger<IDefdatenSteuernummer>(parameter, 1, "IDefdatenSteuernummer");
    return uebernehmeWerte(*daten, datenart, *leseZeiger<WerteNachZeiger>(parameter, 2, kTypWerte), defdaten);
}

std::vector<Zuordnungen> berechneEinfuelldatenAusVorjahr(const MetaDatenartVZApp& datenart,
                                                         const Parameter& parameter) {
    if (parameter.size() != 4) {
        throw anzahlMuss("4 sein");
    }
    pruefeKeineNull<IDaten, WerteNachZeiger, IDefdatenSteuernummer, WerteNachZeiger>(parameter);
    const auto* daten = leseZeiger<IDaten>(parameter, 0, kTypDaten);
    leseZeiger<WerteNachZeiger>(parameter, 1, kTypWerte);
    const auto* defdaten = leseZeiger<IDefdatenSteuernummer>(parameter, 2, "IDefdatenSteuernummer*");
    return uebernehmeWerte(*daten, datenart, *leseZeiger<WerteNachZeiger>(parameter, 3, kTypWerte), defdaten);
}

boost::any uebergib(std::vector<Zuordnungen> zuordnungen) {
    std::vector<std::vector<const IMetaZuordnung*>> zeiger;
    for (const Zuordnungen& liste : zuordnungen) {
        zeiger.emplace_back();
        for (const auto& eintrag : liste) {
            zeiger.back().push_back(eintrag.get());
        }
    }
    boost::any antwort = std::move(zeiger);
    // Ownership passes only now that nothing can throw.
    for (Zuordnungen& liste : zuordnungen) {
        for (auto& eintrag : liste) {
            static_cast<void>(eintrag.release());
        }
    }
    return antwort;
}

}  // namespace noktrarules_27_0
