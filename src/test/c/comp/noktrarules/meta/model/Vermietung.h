#pragma once

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/format/definition/FormatParameter.h"
#include "comp/noktrarules/meta/model/Abfrage.h"
#include "comp/noktrarules/meta/model/MetaDatenartVZApp.h"
#include "comp/noktrarules/meta/model/MetaFeld.h"

#include "support/Thrown.h"

/// A made-up data type with repeated containers, USBs and rules, and what the tests of the meta model share.
namespace noktrarules_27_0::vermietung {

using Parameter = std::vector<boost::any>;
using Texte = std::vector<std::string>;
using support::thrownBy;

inline constexpr FormatParameterString kText{-1, 10, 1, 10};
inline constexpr FormatParameterString kZiffernOhneMeldung{-1, 5, 1, 5, "[0-9]+", ""};
inline constexpr FormatParameterString kZeilen{-1, 20, 1, 20, "", "", true};
inline constexpr FormatParameterZahl kEuro{true, true, false, 4, 0, 0, -1, 1, 5, 5, true};
inline constexpr FormatParameterZahl kCent{true, true, false, 4, 2, 2, -1, 4, 8, 8, true};
inline constexpr FormatParameterDatum kDatum{"yyyyMMdd"};
inline constexpr FormatParameterDatumBereich kDauer{"ddMM", false, "-"};
inline constexpr FormatParameterJa kHaken{"X"};
inline constexpr FormatParameterJaNein kJaNein{"ja", "nein"};
inline constexpr FormatParameterVordefiniert kSteuernummer{13, 13, "Steuernummer"};
inline constexpr const char* kArten[] = {"bb", "a", "ccc", nullptr};
inline constexpr FormatParameterEnumeration kArt{"Unbekannte Art.", kArten, kArten};

inline constexpr std::uint32_t kUeberall[] = {3, 0};
inline constexpr std::uint32_t kImZweiten[] = {2};

constexpr MetaFeldBeschreibung feld(int id, const char* uniqueName, const char* pfad,
                                    FormatArt art = kFormatString, const void* parameter = &kText) {
    return {
        .id = id, .uniqueName = uniqueName, .pfadName = pfad, .formatArt = art, .formatParameter = parameter};
}

inline constexpr MetaDatenartBeschreibung kDatenart{.qiVersion = "27",
                                                    .dezimaltrenner = ',',
                                                    .datenart = "VuV",
                                                    .langName = "Vermietung",
                                                    .vz = 2015,
                                                    .jahrFuerDatumsErgaenzung = 2014,
                                                    .anwendung = "app",
                                                    .version = "1.2",
                                                    .branchUrsprung = "stamm",
                                                    .vzBasiert = true,
                                                    .qiServletname = "servlet",
                                                    .qiHostname = "rechner"};

inline constexpr MetaContainerBeschreibung kContainer[] = {
    {"/Kopf", 1},
    {"/Haus", 3, 2, "/Haus/Nr", true},
    {"/Haus/Wohnung", 9},
    {"/Anhang", 0, kOhneUsb, "/Anhang/Fehlt", true},
    {},
};

inline constexpr MetaFeldBeschreibung kKopf[] = {
    {.id = 0,
     .anzahlVordruckPflichtfeld = 1,
     .vordruckPflichtfeld = kUeberall + 1,
     .anzahlPflichtfeld = 2,
     .pflichtfeld = kUeberall,
     .uniqueName = "Name_0",
     .pfadName = "/Kopf/Name",
     .formatArt = kFormatString,
     .formatParameter = &kText,
     .formatKennzeichen = "F",
     .sonderdruck = "S",
     .eingefuegtKennzeichen = "E",
     .ersteSeiteFeld = true,
     .vordruckZeilennummer = "41",
     .nutzdatenFeld = true,
     .druckText = "Druck",
     .oberflaechenText = "Maske"},
    feld(1, "Steuernummer", "/Kopf/Steuernummer", kFormatVordefiniert, &kSteuernummer),
    feld(2, "Datum", "/Kopf/Datum", kFormatDatum, &kDatum),
    feld(3, "Dauer", "/Kopf/Dauer", kFormatDatumBereich, &kDauer),
    feld(4, "Haken", "/Kopf/Haken", kFormatJa, &kHaken),
    feld(5, "Wahl", "/Kopf/Wahl", kFormatJaNein, &kJaNein),
    feld(6, "Art", "/Kopf/Art", kFormatEnumeration, &kArt),
    feld(7, "Code", "/Kopf/Code", kFormatString, &kZiffernOhneMeldung),
    feld(8, "Euro", "/Kopf/Euro", kFormatZahl, &kEuro),
    feld(9, "Cent", "/Kopf/Cent", kFormatZahl, &kCent),
    {},
};

inline constexpr MetaFeldBeschreibung kHaus[] = {
    {.id = 10,
     .anzahlVordruckPflichtfeld = 1,
     .vordruckPflichtfeld = kImZweiten,
     .uniqueName = "Nr",
     .pfadName = "/Haus/Nr",
     .pflichtMarke = true,
     .formatArt = kFormatString,
     .formatParameter = &kText},
    feld(11, "Ort", "/Haus/Ort"),
    {.id = 12,
     .uniqueName = "Miete",
     .pfadName = "/Haus/Wohnung/Miete",
     .maxZeile = 4,
     .formatArt = kFormatZahl,
     .formatParameter = &kCent,
     .kz = "1,1,83;1,2,84;4,1,85",
     .sb = "1,1,11"},
    feld(13, "Name_1", "/Haus/Wohnung/Name"),
    {.id = 14,
     .uniqueName = "Text",
     .pfadName = "/Anhang/Text",
     .formatArt = kFormatString,
     .formatParameter = &kZeilen,
     .kz = "1,1;x,1,5;1,1,a,b;2,1,5;+2,1,6;3,1,;-1,1,7;4294967296,1,8",
     .sb = nullptr},
    {},
};

inline constexpr MetaFeldReferenzBeschreibung kReferenzen[] = {{12, "-1,-1,2", -1},
                                                               {99, "1", 1},
                                                               {11, "-1,x,1", -1},
                                                               {0, "1,1", kNichtVorhanden},
                                                               {0, "7", kNichtVorhanden}};

inline constexpr MetaRegelBeschreibung kRegeln[] = {
    {"Hoehe", "/Haus/Wohnung/Hoehe", nullptr, "4711", "Zu hoch.", "FEHLER", 5, kReferenzen, "Miete"},
    {"OhneFeld", "/Kopf/OhneFeld", nullptr, "", "", "HINWEIS", 3, nullptr, "Fehlt"},
    {},
};

inline constexpr const MetaFeldBeschreibung* kFeldTabellen[] = {kKopf, kHaus, nullptr};
inline constexpr const MetaRegelBeschreibung* kRegelTabellen[] = {kRegeln, nullptr};

/// As "Name[1,2]", with "@3" for a USB index.
inline std::string zeige(const IIdentifier& identifier) {
    std::string text = identifier.getName();
    char trenner = '[';
    for (const std::int32_t index : identifier.getIndices()) {
        text += alvo::concat(std::exchange(trenner, ','), index);
    }
    text += ']';
    return identifier.getUsbIndex() == kNichtVorhanden ? text
                                                       : alvo::concat(text, '@', identifier.getUsbIndex());
}

/// Shows and deletes the identifiers of an answer.
inline Texte verbrauche(const boost::any& antwort) {
    Texte texte;
    for (const IIdentifier* identifier : boost::any_cast<const PIIdentifierMenge&>(antwort)) {
        texte.push_back(zeige(*std::unique_ptr<const IIdentifier>(identifier)));
    }
    return texte;
}

inline IdentifierImpl id(const char* name, IndexListe indices, std::int32_t usbIndex = kNichtVorhanden) {
    return {name, std::move(indices), usbIndex};
}

/// Expects exactly that type, too.
template <typename Wert>
void erwarte(const IMetaEntity& entity, const std::map<std::string, Wert>& werte) {
    for (const auto& [schluessel, erwartet] : werte) {
        const Wert* wert = leseFallsGesetzt<Wert>(entity, schluessel);
        EXPECT_TRUE(wert != nullptr && *wert == erwartet) << schluessel << " of " << entity.getName();
    }
}

inline void erwarteLeer(const IMetaEntity& entity, const Texte& schluessel) {
    for (const std::string& einer : schluessel) {
        EXPECT_TRUE(entity.getWert(einer).empty()) << einer << " of " << entity.getName();
    }
}

class VermietungTest : public testing::Test {
protected:
    template <typename Entity = IMetaFeld>
    const Entity* suche(const std::string& text, const std::string& schluessel = "MetaFeld") const {
        return boost::any_cast<const Entity*>(datenart.getWertParams(schluessel, {text}));
    }

    MetaDatenartVZApp datenart{&kDatenart, kFeldTabellen, kRegelTabellen, kContainer};
};

}  // namespace noktrarules_27_0::vermietung
