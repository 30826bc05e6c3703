/*
 * Answers questions about a data type by text key, from stored values or by calculation. getWert
 * reads the store entity_ and turns away keys that need a parameter. getWertParams compares the
 * key with those it can work out itself and hands the rest on to getWert. Three keys that concern
 * source data types pass through pruefeQuelldatenart first and throw on any other data type. The
 * lookups by path, name or id search indexes held by the object and give null on a miss.
 */
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"

#include "comp/base/Latin9.h"
#include "comp/noktrarules/meta/mapping/Datenuebernahme.h"
#include "comp/noktrarules/meta/mapping/ZuordnungsFunktionen.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaContainer.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

namespace noktrarules_27_0 {

namespace {

/// The pointer or the object under `text`; null or empty when there is none.
template <typename Tabelle, typename Text>
typename Tabelle::mapped_type suche(const Tabelle& tabelle, const Text& text) {
    // A std::string_view can be searched for here only because the NachText maps compare with
    // std::less<>.
    const auto treffer = tabelle.find(text);
    return treffer != tabelle.end() ? treffer->second : typename Tabelle::mapped_type{};
}

/// An answer holds the interface's pointer type, not the implementation's.
template <typename Schnittstelle>
boost::any als(const Schnittstelle* treffer) {
    // boost::any_cast matches the exact type, so the pointer is converted to the interface before
    // it is stored. A null pointer still makes a non-empty any; callers have to test the pointer
    // itself.
    return treffer;
}

}  // namespace

const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const {
    // Holds the constant's name beside its text because the two can differ: KEY_MetaFeldUnique has
    // the text "MetaFeldEindeutig", but the message names the constant.
    static constexpr std::pair<const std::string*, const char*> kNurMitParameter[] = {
        {&KEY_MetaContainer, "KEY_MetaContainer"},
        {&KEY_MetaRegel, "KEY_MetaRegel"},
        {&KEY_MetaFeld, "KEY_MetaFeld"},
        {&KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
    };
    for (const auto& [text, konstante] : kNurMitParameter) {
        if (schluessel == *text) {
            throw std::runtime_error(
                alvo::concat("Für den Schlüssel '"_l9, konstante,
                             "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams()."));
        }
    }
    // Called only for its exception; the value itself comes from the store.
    if (schluessel == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuelldatenart(schluessel);
    }
    return entity_.getWert(schluessel);
}

boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                            const std::vector<boost::any>& parameter) const {
    const auto text = [&](const char* erwartet) -> const std::string& {
        return leseEinzigenParameter<std::string>(parameter, erwartet);
    };
    if (schluessel == KEY_MetaFeld) {
        return als<IMetaFeld>(felder_.sucheNachNameOderPfad(text("std::string als Feldpfad).")));
    }
    if (schluessel == KEY_MetaFeldUnique) {
        return als<IMetaFeld>(felder_.sucheEindeutig(text("std::string als UniqueName).")));
    }
    // Without a parameter this key falls through to getWert at the end, which reads the stored
    // value for the whole data type.
    if (schluessel == KEY_Felder && !parameter.empty()) {
        if (parameter.size() > 1) {
            throw std::runtime_error(kHoechstensEinParameter);
        }
        return sucheFeldNachUniqueName(text("std::string als Feldnamen)."));
    }
    if (schluessel == KEY_MetaRegel) {
        const std::string& pfadOderName = text("std::string als Regelpfad).");
        const IMetaRegel* regel = sucheRegelNachPfad(pfadOderName);
        // The path goes before the name, so a text that is the path of one rule and the name of
        // another finds the first. Both branches give const IMetaRegel*, the type a caller must
        // cast to.
        return regel != nullptr ? regel : sucheRegelNachName(pfadOderName);
    }
    if (schluessel == KEY_MetaContainer) {
        return als<IMetaContainer>(sucheContainer(text("std::string als Pfadname).")));
    }
    if (schluessel == KEY_PflichtFelder) {
        return berechnePflichtFelder(parameter);
    }
    if (schluessel == KEY_PflichtmengenPruefung) {
        return berechnePflichtmengenPruefung(parameter);
    }
    if (schluessel == KEY_ZuordnungEinfuelldaten) {
        // The check is an argument of the calculation, so it throws before any calculation starts.
        return uebergib(berechneZuordnungEinfuelldaten(pruefeQuelldatenart(schluessel), parameter));
    }
    if (schluessel == KEY_ZuordnungBenoetigteZielFelder) {
        const auto felder = berechneBenoetigteZielFelder(pruefeQuelldatenart(schluessel), parameter);
        // Hands over a copy of the fields themselves, or an empty any when there is no result.
        return felder ? boost::any(*felder) : boost::any();
    }
    if (schluessel == KEY_EinfuelldatenAusVorjahr) {
        return uebergib(berechneEinfuelldatenAusVorjahr(*this, parameter));
    }
    if (schluessel == KEY_DatenuebernahmeInnerhalbVonVZ) {
        return uebergib(berechneDatenuebernahmeInnerhalbVonVZ(*this, parameter));
    }
    // Parameters that came with such a key are ignored.
    return getWert(schluessel);
}

IQuelldatenartDefinition& MetaDatenartVZApp::pruefeQuelldatenart(const std::string& schluessel) const {
    // Only the constructor for source data types takes a definition; otherwise the member keeps
    // its null default.
    if (quelldatenartDefinition_ == nullptr) {
        throw std::runtime_error(alvo::concat(
            "Der Schlüssel '"_l9, schluessel,
            "' darf nur für Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen werden."_l9));
    }
    return *quelldatenartDefinition_;
}

const MetaContainer* MetaDatenartVZApp::sucheContainer(std::string_view pfad) const {
    return suche(containerNachPfad_, pfad);
}

const IMetaFeld* MetaDatenartVZApp::sucheFeldNachUniqueName(std::string_view uniqueName) const {
    return felder_.sucheNachUniqueName(uniqueName);
}

const IMetaFeld* MetaDatenartVZApp::sucheFeldNachPfad(std::string_view pfad) const {
    return felder_.sucheNachPfad(pfad);
}

const IMetaFeld* MetaDatenartVZApp::sucheFeldNachId(std::int32_t id) const {
    return felder_.sucheNachId(id);
}

const IMetaRegel* MetaDatenartVZApp::sucheRegelNachPfad(std::string_view pfad) const {
    return suche(regelnNachPfad_, pfad);
}

const IMetaRegel* MetaDatenartVZApp::sucheRegelNachName(std::string_view name) const {
    return suche(regelnNachName_, name);
}

MetaDatenartVZApp::WertZuordnung MetaDatenartVZApp::getWertZuordnung(const std::string& pfad,
                                                                     const std::string& schluessel) const {
    // The caller gets its own copy of the map. Path "/A/B" asked with "x" looks up "/A/B;x".
    return suche(wertZuordnungen_, alvo::concat(pfad, ';', schluessel));
}

}  // namespace noktrarules_27_0
