/*
 * Runs values through the conversion that belongs to a source field's type and compares the text
 * that comes out for the target field. Tables of cases pass through pruefe, which hands each row
 * to transformiere; that looks up the conversion by the source's "Feldtyp" and gives it both
 * fields. The fields are fakes holding a map of properties, so a row decides by separator, decimal
 * places, date format or length what the conversion sees. Further tests cover refused kinds of
 * conversion, unknown type names and the reading of kinds from text.
 */
#include "comp/noktrarules/format/transformation/WertTransformation.h"

#include <map>

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"

#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using namespace std::string_literals;
using enum Konvertierungsart;

/// A field named "Feld" that is nothing but its properties. It maps "a" to "b" for a target of that name.
class Feld : public IMetaFeld {
public:
    explicit Feld(const std::string& typ, std::map<std::string, boost::any> werte = {})
        : werte_(std::move(werte)) {
        // Type and name are written after the caller's map is taken over, so they win over entries
        // with the same keys.
        werte_["Feldtyp"] = typ;
        werte_["Name"] = name_;
    }

    // A property the test row left out ends in std::out_of_range, not in an empty value.
    const boost::any& getWert(const std::string& schluessel) const override { return werte_.at(schluessel); }

    // The mapping is asked for with the target's name as first parameter. It has no entry for "c",
    // which is why that word comes back unchanged in the table further down.
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        EXPECT_EQ(schluessel, "WertZuordnung");
        EXPECT_EQ(boost::any_cast<std::string>(parameter.at(0)), name_);
        return std::map<std::string, std::string>{{"a", "b"}};
    }

    const std::set<std::string>* getErlaubteSchluessel() const override { return nullptr; }
    const std::string& getName() const override { return name_; }
    const std::string& getKZ(unsigned long, unsigned long) const override { return name_; }
    const std::string& getSB(unsigned long, unsigned long) const override { return name_; }
    std::string konvertiere(const std::string& wert, const DarstellungsInformation*, bool,
                            const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::string name_ = "Feld";
    std::map<std::string, boost::any> werte_;
};

// boost::any gives a value back only as the exact type it was stored with, so the separator has to
// stay a char and the two counts have to stay int.
Feld zahl(char trenner, int stellen = 0, int maxStellen = 0) {
    return Feld(
        "Zahl",
        {{"DezimalTrenner", trenner}, {"Nachkommastellen", stellen}, {"MaxNachkommastellen", maxStellen}});
}

Feld datum(const std::string& format, const char* typ = "Datum") {
    return Feld(typ, {{"Format", format}});
}

std::string transformiere(const std::string& wert, const KonvertierungsInformation& information,
                          const Feld& quelle, const Feld& ziel) {
    // The source alone selects the conversion. A number going into a "String" field is therefore
    // still handled as a number and gets the separator of the target.
    const auto typ = boost::any_cast<std::string>(quelle.getWert("Feldtyp"));
    return getWertTransformation(typ).transformiere(wert, information, &quelle, &ziel);
}

struct Fall {
    Feld quelle;
    Feld ziel;
    Konvertierungsart art;
    const char* wert;
    const char* erwartet;
};

void pruefe(const std::vector<Fall>& faelle) {
    for (const auto& [quelle, ziel, art, wert, erwartet] : faelle) {
        // Braces around the kind alone leave the other members of the conversion information at
        // their defaults; tests that need a constant or the third member call transformiere
        // directly.
        EXPECT_EQ(transformiere(wert, {art}, quelle, ziel), erwartet)
            << konvertierungsartToString(art) << ' ' << wert;
    }
}

// Halves round away from zero (12,5 to 13, -12,5 to -13), while up and down follow the number
// line: -0,9 goes up to 0 without a minus sign, and -12,1 goes down to -13. A change of sign comes
// after the rounding: 12,1 goes up to 13 and becomes -13, whereas negating first would give -12.
TEST(WertTransformation, RoundsAndNegatesNumbersIntoTheFormOfTheTarget) {
    // The first count is a minimum of decimal places and the second a maximum for changes of sign:
    // with 0 and 2, "1,2550" becomes "-1,26" and "-10,00" becomes "10"; with 2 and 4, "1.5" is
    // filled up to "-1.50". Without a conversion, surplus places stay, as in "1,234" to "1.234".
    pruefe({
        {zahl(','), zahl(','), RUNDEN, "12,5", "13"},
        {zahl(','), zahl('.', 2), RUNDEN, "-12,5", "-13.00"},
        {zahl(','), zahl(','), AUFRUNDEN, "12,1", "13"},
        {zahl(','), zahl(','), AUFRUNDEN, "-0,9", "0"},
        {zahl(','), zahl(','), ABRUNDEN, "-12,1", "-13"},
        {zahl(','), zahl(','), RUNDEN_UND_VORZEICHEN_WECHSEL, "12,5", "-13"},
        {zahl(','), zahl(','), AUFRUNDEN_UND_VORZEICHEN_WECHSEL, "12,1", "-13"},
        {zahl(','), zahl(','), ABRUNDEN_UND_VORZEICHEN_WECHSEL, "12,9", "-12"},
        {zahl('.'), zahl(',', 2), NONE, "12.5", "12,50"},
        {zahl(','), zahl(',', 2), NONE, "12", "12,00"},
        {zahl(','), zahl('.', 2), NONE, "12", "12.00"},
        {zahl(','), zahl('.', 2), NONE, "1,234", "1.234"},
        {zahl(','), Feld("String", {{"DezimalTrenner", '.'}}), NONE, "1,5", "1.5"},
        {zahl(','), zahl(',', 0, 2), VORZEICHEN_WECHSEL, "1,2550", "-1,26"},
        {zahl(','), zahl(',', 0, 2), VORZEICHEN_WECHSEL, "-10,00", "10"},
        {zahl(','), zahl(',', 0, 2), VORZEICHEN_WECHSEL, "30", "-30"},
        {zahl('.'), zahl('.', 2, 4), VORZEICHEN_WECHSEL, "1.5", "-1.50"},
    });
    // The third member turns a negative result into zero: 5 would become -5 and yields "0,00",
    // while -5 becomes 5 and is kept.
    EXPECT_EQ(transformiere("5", {VORZEICHEN_WECHSEL, "", true}, zahl('.'), zahl(',', 2)), "0,00");
    EXPECT_EQ(transformiere("-5", {VORZEICHEN_WECHSEL, "", true}, zahl('.'), zahl(',', 2)), "5,00");
}

TEST(WertTransformation, RewritesDatesInFormatsOfEitherSetOfLetters) {
    const Feld deutsch = datum("dd.MM.yyyy");
    const Feld bereich = datum("yyyyMMdd-yyyyMMdd", "DatumBereich");
    // Day 00 is accepted where the target shows no day. The following year of 29 February is 28
    // February, an all-zero date stays as it is, and a "String" target gets no shift in year. A
    // range format may lack a separator: "01020304" splits into 0102 and 0304. A range is not
    // squeezed into a single date but passed through.
    pruefe({
        {datum("yyyyMMdd"), deutsch, NONE, "20150131", "31.01.2015"},
        {datum("JJJJMMTT"), datum("TT.MM.JJJJ"), NONE, "20150131", "31.01.2015"},
        {deutsch, datum("MM/yyyy"), NONE, "00.05.2015", "05/2015"},
        {deutsch, deutsch, FOLGE_JAHR, "29.02.2016", "28.02.2017"},
        {deutsch, deutsch, FOLGE_JAHR, "29.03.2028", "29.03.2029"},
        {deutsch, deutsch, FOLGE_JAHR, "00.00.0000", "00.00.0000"},
        {datum("yyyy"), datum("yyyy"), FOLGE_JAHR, "2016", "2017"},
        {deutsch, Feld("String"), FOLGE_JAHR, "01.01.2015", "01.01.2015"},
        {bereich, datum("dd.MM. - dd.MM.", "DatumBereich"), NONE, "20150102-20150304", "02.01. - 04.03."},
        {datum("ddMMddMM", "DatumBereich"), datum("MMdd/MMdd", "DatumBereich"), NONE, "01020304",
         "0201/0403"},
        {bereich, deutsch, NONE, "20150102-20150304", "20150102-20150304"},
    });
    // A year alone cannot supply the day and month that the target format asks for.
    EXPECT_THROW(transformiere("2015", {NONE}, datum("yyyy"), deutsch), std::exception);
}

TEST(WertTransformation, CutsTextsAndTranslatesWords) {
    // The s suffix stores a std::string; a bare literal would go into boost::any as a pointer, and
    // a cast to std::string would fail.
    const Feld ja("Ja", {{"WertWahr", "X"s}});
    const Feld einsZwei("JaNein", {{"WertWahr", "1"s}, {"WertFalsch", "2"s}});
    const Feld jaNein("JaNein", {{"WertWahr", "J"s}, {"WertFalsch", "N"s}});
    const Feld kurz("String", {{"MaxLaenge", 3}});
    const Feld liste("Enumeration");
    // The maximum length cuts under TRUNCATE alone, and -1 sets no limit. Truth values are
    // translated by role when the target is "JaNein": "2" is the source's false word, so the
    // target's false word "N" comes out.
    pruefe({
        {kurz, kurz, TRUNCATE, "abcd", "abc"},
        {kurz, kurz, NONE, "abcd", "abcd"},
        {Feld("NichtAbgeschlosseneEnumeration"), Feld("String", {{"MaxLaenge", -1}}), TRUNCATE, "abcd",
         "abcd"},
        {ja, jaNein, NONE, "X", "J"},
        {ja, kurz, NONE, "X", "X"},
        {einsZwei, jaNein, NONE, "1", "J"},
        {einsZwei, jaNein, NONE, "2", "N"},
        {einsZwei, ja, NONE, "1", "1"},
        {liste, liste, WERTE_ZUORDNUNG, "a", "b"},
        {liste, kurz, WERTE_ZUORDNUNG, "c", "c"},
        {liste, liste, NONE, "a", "a"},
        {liste, ja, WERTE_ZUORDNUNG, "a", "a"},
        {Feld("IBAN"), kurz, NONE, "DE02", "DE02"},
    });
}

TEST(WertTransformation, AConstantSuitsEveryTypeAndOtherKindsOnlyTheirOwn) {
    // The constant is given out literally: its comma stays although the target separates with a
    // point.
    EXPECT_EQ(transformiere("1", {KONSTANTE_ZUORDNUNG, "7,5"}, zahl(','), zahl('.')), "7,5");
    EXPECT_EQ(support::thrownBy([] { transformiere("1", {TRUNCATE}, zahl('.'), zahl('.')); }),
              "Die Konvertierungsart 'TRUNCATE' wird für das Feld 'Feld' nicht unterstützt\n"_l9);
    // The kind can be refused without a value at hand. A single date accepts FOLGE_JAHR, a date
    // range does not.
    EXPECT_THROW(getWertTransformation("DatumBereich").pruefeKonvertierungsart(FOLGE_JAHR, "F"),
                 std::runtime_error);
    // Type names are matched by case, unlike the names of the kinds below.
    EXPECT_EQ(support::thrownBy([] { getWertTransformation("zahl"); }),
              "Der Feldtyp 'zahl' wird nicht unterstützt."_l9);
}

TEST(Konvertierungsart, NamesAreReadInAnyCase) {
    EXPECT_EQ(parseKonvertierungsart("Runden"), RUNDEN);
    EXPECT_EQ(parseKonvertierungsart("abrunden_und_vorzeichen_wechsel"), ABRUNDEN_UND_VORZEICHEN_WECHSEL);
    EXPECT_EQ(parseKonvertierungsart("FOLGE_JAHR"), FOLGE_JAHR);
    // An empty text means no conversion, while an unknown word throws.
    EXPECT_EQ(parseKonvertierungsart(""), NONE);
    EXPECT_EQ(support::thrownBy([] { parseKonvertierungsart("RUND"); }),
              "Die Konvertierungsart 'RUND' wird nicht unterstützt."_l9);
    for (const int wert : {-1, 12}) {
        EXPECT_EQ(support::thrownBy([&] { konvertierungsartToString(static_cast<Konvertierungsart>(wert)); }),
                  "Unbekannte KovnertierungsArt.");
    }
}

}  // namespace
}  // namespace noktrarules_27_0
