/*
 * Checks the field catalogue of the rule set from two sides. Values are entered into single fields
 * and run through the validator's formal check, and the metadata is read directly for names,
 * lengths, texts and required fields. The fixture takes the validator, its mode and befunde() from
 * Pruefung and keeps its own copy of the field map, keyed by unique name. formalerFehler() serves
 * the tests of values, wert() those of properties.
 */
#include "plugins/ustva/ruleset/Feldkatalog.h"

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "plugins/ustva/ruleset/Meta_alvo_ustva_2015.h"
#include "plugins/ustva/ruleset/Pruefung.h"

#include "support/Thrown.h"

namespace alvo_ustva_2015::test {
namespace {

using boost::any_cast;
using rules::MetaDatenartVZApp;

// Pruefung is a base class, so its validator exists before meta and felder are initialised from
// it.
struct Feldkatalog : testing::Test, Pruefung {
    const rules::IMetaDatenartVZApp& meta = *validator.getMetaDaten();
    const MetaDatenartVZApp::Felder felder = any_cast<MetaDatenartVZApp::Felder>(meta.getWert("Felder"));

    // The type must match the stored one exactly: any_cast does not convert and throws on a
    // mismatch, even between int and long. An unknown field name throws in at().
    template <typename Wert = std::string>
    Wert wert(const std::string& feld, const std::string& schluessel) const {
        return any_cast<Wert>(felder.at(feld)->getWert(schluessel));
    }

    /// The key of the value's formal error; empty when it passes.
    std::string formalerFehler(const std::string& feld, const std::string& text) {
        // The filing below holds nothing but the field under test. With the check for required
        // fields switched on, the missing ones would be reported too and could hide the error that
        // is asked for.
        modus.pruefungsart = rules::Pruefungsart::nurFormalOhnePflichtFeldPruefung;
        const std::vector<Befund> liste = befunde(support::Anmeldung().mit(feld, text));
        return liste.empty() ? "" : liste.front().nummer;
    }
};

TEST_F(Feldkatalog, EachFormatAcceptsAndRejectsAtItsLimits) {
    // Exactly the longest value allowed: 6 + 85 + 4 = 95 characters, so one more "x" gives
    // stringZuLang. It also holds five asterisks, the number that Kz09 wants once anything follows
    // the five digits.
    const std::string kz09 = "74931*" + std::string(85, 'x') + "****";
    // Values on both sides of each limit. 20160229 is a leap day and passes, 20150229 does not
    // exist and is a format error, while 18991231 is a real date before 1900 and gets another key.
    // The tax number ending in 6 differs from a valid one in its last digit only. Kz81 takes 13
    // digits; 18446744073709551616 is 2 to the power of 64 and would wrap to 0 in 64-bit
    // arithmetic. Kz83 takes 11 digits before the point and exactly two after it; Kz39 is the same
    // without a sign.
    const struct {
        const char* feld;
        Texte gueltig;
        std::vector<std::pair<std::string, const char*>> ungueltig;
    } cases[] = {
        {"DatenLieferant/Name",
         {"x", "€ ¡Œÿ~"_l9},
         {{"a\nb", "stringMitNewline"},
          {"a\rb", "stringMitNewline"},
          {"a\tb", "ZeichenNichtImZeichensatz"},
          {"a\u00A0b"_l9, "ZeichenNichtImZeichensatz"},
          {"a\x7F", "ZeichenNichtImZeichensatz"}}},
        {"Berater/Hausnummer",
         {"0", "123456789"},
         {{"1234567890", "stringZuLang"}, {"12a", "stringFalschesMuster"}}},
        {"Unternehmer/GKPLZ",
         {"1", "01067"},
         {{"123456", "stringZuLang"}, {"A-123", "stringFalschesMuster"}}},
        {"Kz09",
         {"00000", "74931*****", kz09},
         {{kz09 + "x", "stringZuLang"},
          {"7493", "stringFalschesMuster"},
          {"749310", "stringFalschesMuster"},
          {"74931****", "stringFalschesMuster"}}},
        {"Dauerfristverlaengerung/Kz09",
         {"74931", kz09},
         {{kz09 + "x", "stringZuLang"}, {"7493x", "stringFalschesMuster"}}},
        {"Erstellungsdatum",
         {"19000101", "20160229", "99991231"},
         {{"18991231", "datumFalsch"},
          {"20150229", "datumFormatFalsch"},
          {"2015021", "datumFormatFalsch"},
          {"2015-02-01", "datumFormatFalsch"}}},
        {"Jahr",
         {"1900", "9999"},
         {{"1899", "datumFalsch"}, {"15", "datumFormatFalsch"}, {"20150", "datumFormatFalsch"}}},
        {"Kz10", {"1"}, {{"0", "feldJaFalsch"}, {"X", "feldJaFalsch"}}},
        {"Steuernummer",
         {"9181081508155", "5133081508159"},
         {{"9181081508156", "ungueltigeSteuernummer"},
          {"918108150815", "ungueltigeSteuernummer"},
          {"91810815081550", "ungueltigeSteuernummer"}}},
        {"Zeitraum",
         {"01", "12", "41", "44"},
         {{"00", "stringFalschesMuster"},
          {"1", "stringFalschesMuster"},
          {"13", "stringFalschesMuster"},
          {"40", "stringFalschesMuster"},
          {"45", "stringFalschesMuster"}}},
        {"Kz81",
         {"0", "9999999999999", "-9999999999999"},
         {{"10000000000000", "zahlZuvieleVorkommastellen"},
          {"18446744073709551616", "zahlZuvieleVorkommastellen"},
          {"1.00", "zahlHatDezimalTrenner"},
          {"01", "zahlHatFuehrendeNullen"},
          {"-0", "zahlNullEnthaeltVorzeichen"},
          {"+1", "zahlMitPlus"}}},
        {"Kz83",
         {"0.00", "-0.01", "99999999999.99", "-99999999999.99"},
         {{"100000000000.00", "zahlZuvieleVorkommastellen"},
          {"1", "zahlOhneDezimalTrenner"},
          {"1.0", "zahlFalscheAnzahlNachkommastellen"},
          {"1.000", "zahlFalscheAnzahlNachkommastellen"},
          {"1,00", "zahlHatUngueltigeZeichen"}}},
        {"Kz39",
         {"0.00", "99999999999.99"},
         {{"100000000000.00", "zahlZuvieleVorkommastellen"}, {"-0.01", "zahlMitVorzeichen"}}},
        {"Umsatzsteuersondervorauszahlung/Kz38",
         {"0", "9999999999999"},
         {{"10000000000000", "zahlZuvieleVorkommastellen"}, {"-1", "zahlMitVorzeichen"}}},
    };
    for (const auto& [feld, gueltig, ungueltig] : cases) {
        for (const std::string& text : gueltig) {
            EXPECT_EQ(formalerFehler(feld, text), "") << feld << ' ' << text;
        }
        for (const auto& [text, fehler] : ungueltig) {
            EXPECT_EQ(formalerFehler(feld, text), fehler) << feld << ' ' << text;
        }
    }

    const std::pair<const char*, std::size_t> laengen[] = {
        {"DatenLieferant/Name", 45}, {"DatenLieferant/Ort", 30},
        {"DatenLieferant/PLZ", 12},  {"Berater/Land", 20},
        {"Unternehmer/Email", 70},   {"Berater/Bezeichnung", 50},
        {"Mandant/MandantenNr", 60}, {"Berater/Str", 33},
        {"Berater/HNrZusatz", 15},   {"Unternehmer/AnschriftenZusatz", 40},
        {"Unternehmer/Ort", 34},     {"Berater/AuslandsPLZ", 13},
        {"Berater/Postfach", 10},
    };
    for (const auto& [feld, laenge] : laengen) {
        // The umlaut is one byte in Latin-9, so the limit counts characters. In UTF-8 it would
        // take two, and 45 of them would be 90 bytes.
        EXPECT_EQ(formalerFehler(feld, std::string(laenge, "ä"_l9[0])), "") << feld;
        EXPECT_EQ(formalerFehler(feld, std::string(laenge + 1, 'x')), "stringZuLang") << feld;
    }
}

TEST_F(Feldkatalog, FieldsOfOneNameAreNumberedInTheOrderOfTheirPaths) {
    // Groups the fields by element name and then by path. std::map iterates in key order, so the
    // inner loop below meets the paths sorted, which is the order the numbers must follow.
    std::map<std::string, std::map<std::string, std::string>> nachElementUndPfad;
    for (const auto& [uniqueName, feld] : felder) {
        nachElementUndPfad[feld->getName()][wert(uniqueName, "PfadName")] = uniqueName;
    }
    for (const auto& [element, gleichnamige] : nachElementUndPfad) {
        int k = 0;
        for (const auto& [pfad, uniqueName] : gleichnamige) {
            // A name that occurs once stays bare; otherwise the suffix counts from 0, as in
            // Kz09_0, Kz09_1 and Kz09_2. k only moves on in the second branch.
            EXPECT_EQ(uniqueName, gleichnamige.size() == 1 ? element : element + '_' + std::to_string(k++));
        }
    }
    EXPECT_EQ(felder.size(), 112U);
}

TEST_F(Feldkatalog, FieldsAnswerTheirProperties) {
    // Texts are stored in Latin-9, so those with umlauts need the _l9 suffix to compare equal.
    // Blanks count as well: the error texts of Kz09_2 and Kz09_1 differ only in the one at the
    // end.
    const std::tuple<const char*, const char*, std::string> texte[] = {
        {"Kz21", "Feldtyp", "GeldBetragOhneCent"},
        {"Kz36", "Feldtyp", "GeldBetragMitCent"},
        {"Kz83", "VordruckZeilennummer", "68"},
        {"Kz22", "EingefuegtKennzeichen", "S"},
        {"Str_1", "DruckText", "Straße"_l9},
        {"Kz95", "OberflaechenText", "zu anderen Steuersätzen  (Bemessungsgrundlage)"_l9},
        {"Kz09_2", "Fehlertext", "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben. "},
        {"Kz09_1", "Fehlertext", "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben."},
    };
    for (const auto& [feld, schluessel, soll] : texte) {
        EXPECT_EQ(wert(feld, schluessel), soll) << feld;
    }
    // The lengths include sign and decimal point. Kz36 has 11 digits, the point, two decimals and
    // a sign, which makes 15; Kz39 has no sign and stops at 14. The shortest amount with cents is
    // "0.00", hence 4. Only the first entry spells out std::tuple, from which the element type of
    // the list is deduced.
    for (const auto& [feld, min, max] :
         {std::tuple("Kz21", 1, 14), {"Kz36", 4, 15}, {"Kz39", 4, 14}, {"Kz38", 1, 13}}) {
        EXPECT_EQ(std::pair(wert<int>(feld, "MinLaenge"), wert<int>(feld, "MaxLaenge")), std::pair(min, max))
            << feld;
    }
    // The number is given without its leading zero, so Kz09_0 answers "9".
    for (const auto& [feld, kz, sb] :
         {std::tuple("Kz09_0", "9", "11"), {"Kz10_1", "10", "11"}, {"Jahr_2", "", ""}}) {
        EXPECT_EQ(felder.at(feld)->getKZ(1, 1), kz);
        EXPECT_EQ(felder.at(feld)->getSB(1, 1), sb);
    }
    // Names and values are parallel lists, so their sizes must agree. Index 12 is the first entry
    // after the twelve months.
    const Texte namen = wert<Texte>("Zeitraum", "EnumerationOberflaechenwerte");
    ASSERT_EQ(namen.size(), wert<Texte>("Zeitraum", "EnumerationWerte").size());
    EXPECT_EQ(namen.at(12), "I. Kalendervierteljahr");
}

TEST_F(Feldkatalog, TheFormDemandsTheDateAndTheSuppliersAddress) {
    const rules::IdentifierImpl kz81(wert("Kz81", "PfadName"), {1, 1, 1, 1}, -2);
    std::set<std::string> pfade;
    // Asks which fields are required once Kz81 is present. The set holds bare pointers that pass
    // to the caller; wrapping each in a unique_ptr frees it as soon as its name has been copied.
    for (const rules::IIdentifier* feld : any_cast<rules::PIIdentifierMenge>(
             meta.getWertParams("PflichtFelder", {rules::PIIdentifierMenge{&kz81}}))) {
        pfade.insert(std::unique_ptr<const rules::IIdentifier>(feld)->getName());
    }
    const std::string lieferant = "/Anmeldungssteuern/DatenLieferant/";
    EXPECT_EQ(pfade, (std::set<std::string>{"/Anmeldungssteuern/Erstellungsdatum", lieferant + "Name",
                                            lieferant + "Strasse", lieferant + "PLZ", lieferant + "Ort"}));
    // Semicolons separate the entries, and empty ones are skipped: neither the doubled nor the
    // trailing semicolon adds to the two.
    EXPECT_EQ(parseIdentifierMusterListe("A[1];;B[1,1];").size(), 2U);
    EXPECT_TRUE(parseIdentifierMusterListe("").empty());
}

/// A parameter as a text that shows its type.
std::string gezeigt(const boost::any& wert) {
    // The pointer form of any_cast returns null for another type instead of throwing, so the types
    // can be tried in turn.
    if (const auto* text = any_cast<std::string>(&wert)) {
        return '"' + *text + '"';
    }
    if (const auto* zeichen = any_cast<char>(&wert)) {
        return {'\'', *zeichen, '\''};
    }
    // Emptiness has to be tested first, because this form of any_cast throws for whatever is not a
    // bool.
    return wert.empty() ? "empty" : any_cast<bool>(wert) ? "true" : "false";
}

TEST_F(Feldkatalog, ParametersAgreeWithTheMetaData) {
    // Validator and metadata are asked for the same keys and must give the same value and type.
    // The quotes tell them apart: the separator is a char, and the year is a string, not a number.
    const std::pair<const char*, const char*> cases[] = {
        {"Datenart", R"("UStVA")"},
        {"LangName", R"("UStVA")"},
        {"AppVersion", "empty"},
        {"Version", R"("1.9.9.10.11")"},
        {"Anwendung", R"("alvo")"},
        {"BranchUrsprung", R"("")"},
        {"QIVersion", R"("27.1.0_r47301_20161103-1700")"},
        {"Dezimaltrenner", "'.'"},
        {"VZbasiert", "true"},
        {"MaxAnzahlUSB", "empty"},
        {"QIServletname", R"("qim-codegen-current")"},
        {"QIHostname", R"("alvo-build")"},
        {"Feldnamen_Eindeutig", "false"},
        {"MitOberflaeche", "false"},
        {"Teilgenerierung", "false"},
        {"Jahressteuer", "false"},
        {"VZ", R"("2015")"},
    };
    for (const auto& [schluessel, soll] : cases) {
        EXPECT_EQ(gezeigt(validator.getParameter(schluessel)), soll) << schluessel;
        EXPECT_EQ(gezeigt(meta.getWert(schluessel)), soll) << schluessel;
    }
    // Keys are case-sensitive: "VZ" is known, "vz" throws.
    EXPECT_EQ(support::thrownBy([&] { validator.getParameter("vz"); }),
              "Der Schlüssel wird nicht unterstützt!"_l9);
    EXPECT_EQ(meta.getName(), "alvo_UStVA_2015_27.1.0_r47301_20161103-1700");
}

}  // namespace
}  // namespace alvo_ustva_2015::test
