#include "plugins/ustva/ruleset/Feldkatalog.h"

#include <algorithm>
#include <deque>
#include <span>
#include <stdexcept>

#include "comp/base/Concat.h"
#include "plugins/ustva/ruleset/Feldformate.h"

namespace alvo_ustva_2015 {

using namespace formate;

constexpr MetaDatenartBeschreibung kDatenart{
    .qiVersion = "27.1.0_r47301_20161103-1700",
    .dezimaltrenner = '.',
    .datenart = "UStVA",
    .langName = "UStVA",
    .vz = 2015,
    .jahrFuerDatumsErgaenzung = 2015,
    .appVersion = "",
    .anwendung = "alvo",
    .version = "1.9.9.10.11",
    .vzBasiert = true,
    .qiServletname = "qim-codegen-current",
    .qiHostname = "alvo-build",
};

namespace {

struct Feld {
    /// The element's name. Where several fields share it, "_0", "_1", ... follow in the order of their paths.
    std::string_view uniqueName;
    Format format;
    const char* vordruckZeile;  ///< "0" for a field without a line on the paper form.
    const char* eingefuegtKennzeichen;
    const char* bezeichnung;  ///< For print and screen alike. Double blanks are part of the texts.
    bool pflicht = false;
};

constexpr bool kPflicht = true;

// Unique name, format, line of the form, inserted mark, label.
// clang-format off
constexpr Feld kAnmeldungssteuernFelder[] = {
    {"Erstellungsdatum", kDatum, "0", "E", "", kPflicht},
};

constexpr Feld kDatenLieferantFelder[] = {
    {"Name_0",    kText<45>, "0", "E", "", kPflicht},
    {"Strasse",   kText<30>, "0", "E", "", kPflicht},
    {"PLZ_0",     kText<12>, "0", "E", "", kPflicht},
    {"Ort_0",     kText<30>, "0", "E", "", kPflicht},
    {"Telefon_0", kText<20>, "0", "E", ""},
    {"Email_0",   kText<70>, "0", "E", ""},
};

constexpr Feld kBeraterFelder[] = {
    {"Bezeichnung_0",       kText<50>,     "0", "", "Bezeichnung"},
    {"Name_1",              kText<60>,     "0", "", "Name"},
    {"Vorname_0",           kText<30>,     "0", "", "Vorname"},
    {"Namensvorsatz_0",     kText<20>,     "0", "", "Namensvorsatz"},
    {"Namenszusatz_0",      kText<20>,     "0", "", "Namenszusatz"},
    {"Str_0",               kText<33>,     "0", "", "Straße"_l9},
    {"Hausnummer_0",        kHausnummer,   "0", "", "Hausnummer"},
    {"HNrZusatz_0",         kText<15>,     "0", "", "Hausnummernzusatz"},
    {"AnschriftenZusatz_0", kText<40>,     "0", "", "Anschriftenzusatz"},
    {"Ort_1",               kText<34>,     "0", "", "Ort"},
    {"PLZ_1",               kPostleitzahl, "0", "", "Postleitzahl"},
    {"AuslandsPLZ_0",       kText<13>,     "0", "", "Postleitzahl (Ausland)"},
    {"Land_0",              kText<20>,     "0", "", "Land"},
    {"PostfachOrt_0",       kText<34>,     "0", "", "Ort (Postfach)"},
    {"Postfach_0",          kText<10>,     "0", "", "Postfach"},
    {"PostfachPLZ_0",       kPostleitzahl, "0", "", "Postfachpostleitzahl"},
    {"GKPLZ_0",             kPostleitzahl, "0", "", "Großkundenpostleitzahl"_l9},
    {"Telefon_1",           kText<20>,     "0", "", "Telefon"},
    {"Email_1",             kText<70>,     "0", "", "E-Mail"},
};

constexpr Feld kMandantFelder[] = {
    {"Name_2",                kText<60>, "0", "E", ""},
    {"Vorname_1",             kText<30>, "0", "E", ""},
    {"MandantenNr",           kText<60>, "0", "E", ""},
    {"Bearbeiterkennzeichen", kText<20>, "0", "E", ""},
};

constexpr Feld kUnternehmerFelder[] = {
    {"Bezeichnung_1",       kText<50>,     "0", "", "Bezeichnung"},
    {"Name_3",              kText<60>,     "0", "", "Name"},
    {"Vorname_2",           kText<30>,     "0", "", "Vorname"},
    {"Namensvorsatz_1",     kText<20>,     "0", "", "Namensvorsatz"},
    {"Namenszusatz_1",      kText<20>,     "0", "", "Namenszusatz"},
    {"Str_1",               kText<33>,     "0", "", "Straße"_l9},
    {"Hausnummer_1",        kHausnummer,   "0", "", "Hausnummer"},
    {"HNrZusatz_1",         kText<15>,     "0", "", "Hausnummernzusatz"},
    {"AnschriftenZusatz_1", kText<40>,     "0", "", "Anschriftenzusatz"},
    {"Ort_2",               kText<34>,     "0", "", "Ort"},
    {"PLZ_2",               kPostleitzahl, "0", "", "Postleitzahl"},
    {"AuslandsPLZ_1",       kText<13>,     "0", "", "Postleitzahl (Ausland)"},
    {"Land_1",              kText<20>,     "0", "", "Land"},
    {"PostfachOrt_1",       kText<34>,     "0", "", "Ort (Postfach)"},
    {"Postfach_1",          kText<10>,     "0", "", "Postfach"},
    {"PostfachPLZ_1",       kPostleitzahl, "0", "", "Postfachpostleitzahl"},
    {"GKPLZ_1",             kPostleitzahl, "0", "", "Großkundenpostleitzahl"_l9},
    {"Telefon_2",           kText<20>,     "0", "", "Telefon"},
    {"Email_2",             kText<70>,     "0", "", "E-Mail"},
};

constexpr Feld kVoranmeldungFelder[] = {
    {"Jahr_2",         kJahr,         "0",  "",  "Jahr"},
    {"Zeitraum",       kZeitraum,     "0",  "",  "Zeitraum"},
    {"Steuernummer_2", kSteuernummer, "0",  "",  "Steuernummer"},
    {"Kz09_2",         kKz09UStVA,    "0",  "E", ""},

    {"Kz10_1",  kJa,         "14", "S", "Berichtigte Anmeldung"},
    {"Kz21",    kEuro,       "41", "",  "Nicht steuerbare sonstige Leistungen gemäß § 18b Satz 1 "
                                        "Nummer 2 UStG"_l9},
    {"Kz22",    kJa,         "15", "S", "Belege"},
    {"Kz26_1",  kJa,         "74", "",  "Das SEPA-Lastschriftmandat wird ausnahmsweise (zum Beispiel "
                                        "wegen Verrechnungswünschen) für diesen Voranmeldungszeitraum "
                                        "widerrufen. Ein gegebenenfalls verbleibender Restbetrag ist "
                                        "gesondert zu entrichten."_l9},
    {"Kz29_1",  kJa,         "72", "",  "Verrechnung des Erstattungsbetrages erwünscht / "
                                        "Erstattungsbetrag ist abgetreten"_l9},
    {"Kz35",    kEuro,       "28", "",  "zu anderen Steuersätzen (Bemessungsgrundlage)"_l9},
    {"Kz36",    kCent,       "28", "",  "zu anderen Steuersätzen (Steuer)"_l9},
    {"Kz39",    kCentAbNull, "67", "",  "Anrechnung (Abzug) der festgesetzten Sondervorauszahlung für "
                                        "Dauerfristverlängerung (nur auszufüllen in der letzten  "
                                        "Voranmeldung des Besteuerungszeitraums, in der Regel Dezember)"_l9},
    {"Kz41",    kEuro,       "20", "",  "Innergemeinschaftliche Lieferungen  (§ 4 Nummer 1 Buchstabe b "
                                        "UStG)  an Abnehmer mit USt-IdNr."_l9},
    {"Kz42",    kEuro,       "38", "",  "Lieferungen des ersten Abnehmers bei innergemeinschaftlichen "
                                        "Dreiecksgeschäften (§ 25b Absatz2 UStG)"_l9},
    {"Kz43",    kEuro,       "23", "",  "Weitere steuerfreie Umsätze mit Vorsteuerabzug (zum Beispiel "
                                        "Ausfuhrlieferungen, Umsätze nach § 4 Nummer 2 bis 7 UStG)"_l9},
    {"Kz44",    kEuro,       "21", "",  "Innergemeinschaftliche Lieferungen (§ 4 Nummer 1 Buchstabe b "
                                        "UStG) neuer Fahrzeuge an Abnehmer ohne USt-IdNr."_l9},
    {"Kz45",    kEuro,       "42", "",  "Übrige nicht steuerbare Umsätze (Leistungsort nicht im Inland)"_l9},
    {"Kz46",    kEuro,       "48", "",  "Steuerpflichtige sonstige Leistungen eines im übrigen "
                                        "Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 "
                                        "UStG) (Bemessungsgrundlage)"_l9},
    {"Kz47",    kCent,       "48", "",  "Steuerpflichtige sonstige Leistungen eines im übrigen "
                                        "Gemeinschaftsgebiet ansässigen Unternehmers (§ 13b Absatz 1 "
                                        "UStG) (Steuer)"_l9},
    {"Kz48",    kEuro,       "24", "",  "Umsätze nach § 4 Nummer 8 bis 28 UStG"_l9},
    {"Kz49",    kEuro,       "22", "",  "Innergemeinschaftliche Lieferungen  (§ 4 Nummer 1 Buchstabe b "
                                        "UStG)  neuer Fahrzeuge außerhalb eines Unternehmens (§ 2a "
                                        "UStG)"_l9},
    {"Kz52",    kEuro,       "49", "",  "Andere Leistungen eines im Ausland ansässigen Unternehmers "
                                        "(§ 13b Absatz 2 Nummer 1 und 5 Buchstabe a UStG) "
                                        "(Bemessungsgrundlage)"_l9},
    {"Kz53",    kCent,       "49", "",  "Andere Leistungen eines im Ausland ansässigen Unternehmers "
                                        "(§ 13b Absatz 2 Nummer 1 und 5 Buchstabe a UStG) (Steuer)"_l9},
    {"Kz59",    kCent,       "62", "",  "Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer "
                                        "Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) sowie von "
                                        "Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 "
                                        "Absatz 4a UStG)"_l9},
    {"Kz60",    kEuro,       "40", "",  "Übrige steuerpflichtige Umsätze, für die der "
                                        "Leistungsempfänger die Steuer nach § 13b Absatz 5 UStG "
                                        "schuldet"_l9},
    {"Kz61",    kCent,       "57", "",  "Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von "
                                        "Gegenständen (§ 15 Absatz 1 Satz 1 Nummer 3 UStG)"_l9},
    {"Kz62",    kCent,       "58", "",  "Entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 "
                                        "Nummer 2 UStG)"_l9},
    {"Kz63",    kCent,       "60", "",  "Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen "
                                        "berechnet sind (§§ 23 und  23a UStG)"_l9},
    {"Kz64",    kCent,       "61", "",  "Berichtigung des Vorsteuerabzugs (§ 15a UStG)"_l9},
    {"Kz65",    kCent,       "53", "",  "Steuer infolge Wechsels der Besteuerungsform sowie Nachsteuer "
                                        "auf versteuerte Anzahlungen und ähnlich wegen "
                                        "Steuersatzänderung"_l9},
    {"Kz66",    kCent,       "56", "",  "Vorsteuerbeträge aus Rechnungen von anderen Unternehmern "
                                        "(§ 15 Absatz 1 Satz 1 Nummer 1 UStG),  aus Leistungen im "
                                        "Sinne des § 13a Absatz 1 Nummer 6 UStG (§ 15 Absatz 1 Satz 1 "
                                        "Nummer 5 UStG) und aus innergemeinschaftlichen "
                                        "Dreiecksgeschäften (§ 25b Absatz 5 UStG)"_l9},
    {"Kz67",    kCent,       "59", "",  "Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 "
                                        "Absatz 1 Satz 1 Nummer 4 UStG)"_l9},
    {"Kz68",    kEuro,       "39", "",  "Steuerpflichtige Umsätze, für die der Leistungsempfänger die "
                                        "Steuer nach § 13b Absatz 5 Satz 1 in Verbindung mit Absatz 2 "
                                        "Nummer 10 UStG schuldet"_l9},
    {"Kz69",    kCent,       "65", "",  "In Rechnungen unrichtig oder unberechtigt ausgewiesene "
                                        "Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, die nach § 6a "
                                        "Absatz 4 Satz 2, § 17 Absatz 1 Satz 6, § 25b Absatz 2 UStG "
                                        "oder von einem Auslagerer oder Lagerhalter nach § 13a "
                                        "Absatz 1 Nummer 6 UStG geschuldet werden"_l9},
    {"Kz73",    kEuro,       "50", "",  "Lieferungen sicherungsübereigneter Gegenstände und Umsätze, "
                                        "die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 2 und 3 "
                                        "UStG) (Bemessungsgrundlage)"_l9},
    {"Kz74",    kCent,       "50", "",  "Lieferungen sicherungsübereigneter Gegenstände und Umsätze, "
                                        "die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 2 und 3 "
                                        "UStG) (Steuer)"_l9},
    {"Kz76",    kEuro,       "30", "",  "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist "
                                        "(Sägewerkserzeugnisse, Getränke und alkoholische "
                                        "Flüssigkeiten, zum Beispiel Wein) (Bemessungsgrundlage)"_l9},
    {"Kz77",    kEuro,       "29", "",  "Lieferungen land- und forstwirtschaftlicher Betriebe nach "
                                        "§ 24 UStG an Abnehmer mit Umsatzsteuer-Identifikationsnummer"_l9},
    {"Kz78",    kEuro,       "51", "",  "Lieferungen von Mobilfunkgeräten, Tablet-Computern, "
                                        "Spielekonsolen und integrierten Schaltkreisen (§ 13b Absatz 2 "
                                        "Nummer 10 UStG) (Bemessungsgrundlage)"_l9},
    {"Kz79",    kCent,       "51", "",  "Lieferungen von Mobilfunkgeräten, Tablet-Computern, "
                                        "Spielekonsolen und integrierten Schaltkreisen (§ 13b Absatz 2 "
                                        "Nummer 10 UStG) (Steuer)"_l9},
    {"Kz80",    kCent,       "30", "",  "Umsätze, für die eine Steuer nach § 24 UStG zu entrichten ist "
                                        "(Sägewerkserzeugnisse, Getränke und alkoholische "
                                        "Flüssigkeiten, zum Beispiel Wein) (Steuer)"_l9},
    {"Kz81",    kEuro,       "26", "",  "zum Steuersatz von 19 Prozent"},
    {"Kz83",    kCent,       "68", "",  "Verbleibende Umsatzsteuer-Vorauszahlung beziehungsweise "
                                        "verbleibender Überschuss"_l9},
    {"Kz84",    kEuro,       "52", "",  "Andere Leistungen (§ 13b Absatz 2 Nummer 4, 5 Buchstabe b, "
                                        "Nummer 6 bis 9 und 11 UStG) (Bemessungsgrundlage)"_l9},
    {"Kz85",    kCent,       "52", "",  "Andere Leistungen (§ 13b Absatz 2 Nummer 4, 5 Buchstabe b, "
                                        "Nummer 6 bis 9 und 11 UStG) (Steuer)"_l9},
    {"Kz86",    kEuro,       "27", "",  "zum Steuersatz von 7 Prozent"},
    {"Kz89",    kEuro,       "33", "",  "zum Steuersatz von 19 Prozent"},
    {"Kz91",    kEuro,       "32", "",  "Erwerbe nach §§ 4b und 25c UStG"_l9},
    {"Kz93",    kEuro,       "34", "",  "zum Steuersatz von 7 Prozent"},
    {"Kz94",    kEuro,       "36", "",  "neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne "
                                        "USt-IdNr. zum allgemeinen Steuersatz (Bemessungsgrundlage)"_l9},
    {"Kz95",    kEuro,       "35", "",  "zu anderen Steuersätzen  (Bemessungsgrundlage)"_l9},
    {"Kz96",    kCent,       "36", "",  "neuer Fahrzeuge (§ 1b Absatz 2 und 3 UStG) von Lieferern ohne "
                                        "USt-IdNr. zum allgemeinen Steuersatz (Steuer)"_l9},
    {"Kz98",    kCent,       "35", "",  "zu anderen Steuersätzen (Steuer)"_l9},
};

constexpr Feld kDauerfristFelder[] = {
    {"Jahr_0",         kJahr,         "0",  "", "Jahr"},
    {"Steuernummer_0", kSteuernummer, "0",  "", "Steuernummer"},
    {"Kz09_0",         kKz09,         "5",  "", ""},
};

constexpr Feld kSondervorauszahlungFelder[] = {
    {"Jahr_1",         kJahr,         "0",  "", "Jahr"},
    {"Steuernummer_1", kSteuernummer, "0",  "", "Steuernummer"},
    {"Kz09_1",         kKz09,         "5",  "", ""},
    {"Kz10_0",         kJa,           "22", "", "Berichtigte Anmeldung"},
    {"Kz26_0",         kJa,           "31", "", "Das SEPA-Lastschriftmandat wird ausnahmsweise (zum "
                                                "Beispiel wegen Verrechnungswünschen) für die "
                                                "Sondervorauszahlung dieses Jahres widerrufen"_l9},
    {"Kz29_0",         kJa,           "29", "", "Verrechnung des Erstattungsbetrages erwünscht / "
                                                "Erstattungsbetrag ist abgetreten"_l9},
    {"Kz38",           kEuroAbNull,   "27", "", "Summe der verbleibenden Umsatzsteuer-Vorauszahlungen "
                                                "zuzüglich der angerechneten Sondervorauszahlung für "
                                                "das Kalenderjahr 2014; davon 1/11 = "
                                                "Sondervorauszahlung 2015"_l9},
};
// clang-format on

struct Container {
    const char* pfad;
    std::span<const Feld> felder;
};

/// The fields are numbered from 0 in this order.
constexpr Container kContainer[] = {
    {kAnmeldungssteuern, kAnmeldungssteuernFelder},
    {kDatenLieferant, kDatenLieferantFelder},
    {kSteuerfall, {}},
    {kBerater, kBeraterFelder},
    {kMandant, kMandantFelder},
    {kUnternehmer, kUnternehmerFelder},
    {kVoranmeldung, kVoranmeldungFelder},
    {kDauerfrist, kDauerfristFelder},
    {kSondervorauszahlung, kSondervorauszahlungFelder},
};

/// The catalogue in the meta model's records, with the texts that follow from a field's name and place.
class Beschreibungen {
public:
    Beschreibungen() {
        for (const auto& [pfad, felderDarin] : kContainer) {
            container.push_back({.pfadName = pfad, .maxIndex = kMaxIndex});
            for (const Feld& feld : felderDarin) {
                felder.push_back(beschreibe(feld, pfad));
            }
        }
        container.emplace_back();
        felder.emplace_back();
    }

    std::vector<MetaContainerBeschreibung> container;
    std::vector<MetaFeldBeschreibung> felder;

private:
    MetaFeldBeschreibung beschreibe(const Feld& feld, std::string_view containerPfad) {
        static constexpr std::uint32_t kInJedemVordruck[] = {0};
        const std::uint32_t anzahlPflicht = feld.pflicht ? 1 : 0;
        const std::string_view element = feld.uniqueName.substr(0, feld.uniqueName.find('_'));
        const bool kennzahl = element.starts_with("Kz");
        return {
            .id = static_cast<std::int32_t>(felder.size()),
            .anzahlVordruckPflichtfeld = anzahlPflicht,
            .vordruckPflichtfeld = kInJedemVordruck,
            .anzahlPflichtfeld = anzahlPflicht,
            .pflichtfeld = kInJedemVordruck,
            .uniqueName = feld.uniqueName.data(),
            .pfadName = behalte(alvo::concat(containerPfad, '/', element)),
            .maxZeile = kMaxIndex,
            .pflichtMarke = feld.pflicht,
            .formatArt = feld.format.art,
            .formatParameter = feld.format.parameter,
            .eingefuegtKennzeichen = feld.eingefuegtKennzeichen,
            .vordruckZeilennummer = feld.vordruckZeile,
            .nutzdatenFeld = true,
            .kz = kennzahl ? behalte(alvo::concat("1,1,", element.substr(element.find_first_not_of("Kz0"))))
                           : "",
            .sb = kennzahl ? "1,1,11" : "",
            .druckText = feld.bezeichnung,
            .oberflaechenText = feld.bezeichnung,
        };
    }

    const char* behalte(std::string text) { return texte_.emplace_back(std::move(text)).c_str(); }

    std::deque<std::string> texte_;
};

const Beschreibungen& beschreibungen() {
    static const Beschreibungen instanz;
    return instanz;
}

}  // namespace

const MetaContainerBeschreibung* containerBeschreibungen() {
    return beschreibungen().container.data();
}

const MetaFeldBeschreibung* feldBeschreibungen() {
    return beschreibungen().felder.data();
}

const MetaRegelBeschreibung* regelBeschreibungen() {
    // The rules of this return are code.
    static constexpr MetaRegelBeschreibung kEnde{};
    return &kEnde;
}

std::string_view feldMitNummer(int nummer) {
    const std::vector<MetaFeldBeschreibung>& felder = beschreibungen().felder;
    return nummer >= 0 && nummer < std::ssize(felder) ? felder[nummer].uniqueName : "";
}

std::string_view containerVon(std::string_view feld) {
    for (const auto& [pfad, felder] : kContainer) {
        if (std::ranges::find(felder, feld, &Feld::uniqueName) != felder.end()) {
            return pfad;
        }
    }
    throw std::invalid_argument(alvo::concat("Das Feld ", feld, " steht nicht im Feldkatalog."));
}

std::vector<std::string_view> felderIn(std::string_view container) {
    std::vector<std::string_view> namen;
    for (const auto& [pfad, felder] : kContainer) {
        if (pfad == container) {
            std::ranges::transform(felder, std::back_inserter(namen), &Feld::uniqueName);
        }
    }
    return namen;
}

}  // namespace alvo_ustva_2015
