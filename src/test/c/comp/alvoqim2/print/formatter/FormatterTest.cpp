#include <stdexcept>

#include "comp/alvoqim2/print/PrintFixture.h"
#include "comp/alvoqim2/print/formatter/FormatterCache.h"
#include "comp/base/Latin9.h"

namespace alvo::print2::businesslogic::formatter {
namespace {

using namespace std::string_literals;
using Content = DataField::Content;

class FormatterTest : public PrintFixture {
protected:
    /// The display text, a bar, and the companion, which starts as "?".
    std::string texts(Content content) {
        const Formatter* formatter = getFormatter(content.feldformat);
        const DataField field(std::move(content));
        FieldContext context(&field);
        context.setFormatState(&state);
        context.setPrintDaten(printDaten);
        context.setVeranlagungszeitraum("2015");

        std::string companion = "?";
        const std::string text = formatter->format(context, &companion);
        EXPECT_EQ(formatter->format(context, nullptr), text);
        return text + '|' + companion;
    }

    const iface::IPrintDaten* printDaten = &daten;
};

TEST_F(FormatterTest, GroupsNumbersAndCompletesTheirCents) {
    const struct {
        const char* wert;
        int nachkommastellen;
        std::string text;
    } cases[] = {
        {"0", 0, "0"},
        {"999", 0, "999"},
        {"-999", 0, "-999"},
        {"+1234", 0, "+1.234"},
        {"-1000000", 0, "-1.000.000"},
        {"1234.5678", 4, "1.234,5678"},
        {"1234567.89", 2, "1.234.567,89"},
        {"-123456.00", 2, "-123.456,00"},
        {"1234.5", 2, "1.234,50"},
        {"1.234", 2, "1,234"},
        {"12345", 2, "123,45"},
        {"", 2, "0,00"},
        {"5", 2, "0,05"},
        {"-5", 2, "-0,05"},
        {"-12", 2, "-0,12"},
    };
    for (const char* format : {"Zahl", "GeldBetragMitCent", "GeldBetragOhneCent"}) {
        for (const auto& [wert, stellen, text] : cases) {
            EXPECT_EQ(texts({.wert = wert, .feldformat = format, .nachkommastellen = stellen}),
                      text + '|' + text)
                << format;
        }
    }
}

TEST_F(FormatterTest, ShowsEachFormatInItsOwnWay) {
    const auto datum = [](const char* pattern, const char* wert) {
        return Content{.wert = wert, .feldformat = "Datum", .datumsformat = pattern};
    };
    const auto vordefiniert = [](const char* typ, const char* wert) {
        return Content{.wert = wert, .feldformat = typ, .vordefinierterTyp = typ};
    };
    const std::pair<Content, const char*> cases[] = {
        {{.wert = "1", .feldformat = "Zahl", .einheit = "ha/a/m"}, "0/00/01|0/00/01"},
        {{.wert = "123456", .feldformat = "Zahl", .einheit = "ha/a/m"}, "12/34/56|12/34/56"},
        {{.wert = "2015", .feldformat = "Zahl", .einheit = "JJJJ"}, "2015|?"},
        {datum("MM", "03"), "03.2015|03.2015"},
        {datum("TT.MM.", "31.12."), "31.12.2015|3112"},
        {datum("JJJJMMTT", "20150131"), "31.01.2015|"},
        {datum("MM.JJ", "03.15"), "03.15|0315"},
        {{"/ZMDO/Allgemeine_Daten/anzeige", "true", "JaNein"}, "Ja|Ja"},
        {{"/ZMDO/Allgemeine_Daten/widerruf", "false", "JaNein"}, "Nein|Nein"},
        {{"/ZMDO/Allgemeine_Daten/anzeige", "TRUE", "JaNein"}, "TRUE|TRUE"},
        {{"/Anderes", "true", "JaNein"}, "true|true"},
        {{"/F", "1", "Ja"}, "1|1"},
        {{"/F", "1234.5", "NichtAbgeschlosseneEnumeration"}, "1234.5|1234.5"},
        {vordefiniert("Steuernummer", "9181081508155"), "181/815/08155|9181081508155"},
        {vordefiniert("Steuernummer", "4711"), "4711|4711"},
        {vordefiniert("IDNr", "9181081508155"), "9181081508155|9181081508155"},
        {vordefiniert("Länderkürzel"_l9, "DE"), "DE|DE"},
        {vordefiniert("DATUM_MMJJ", "03.15"), "03.15|0315"},
        {vordefiniert("DATUM_TTMMJJ", "01.03.15"), "01.03.15|010315"},
    };
    for (const auto& [content, expected] : cases) {
        EXPECT_EQ(texts(content), expected);
    }
    EXPECT_THAT(host.log, IsEmpty());
}

TEST_F(FormatterTest, CutsARangeToTheAssessmentYear) {
    const struct {
        const char* kennung;
        std::string wert;
        const char* companion;
    } cases[] = {
        {"/A/0500703", "02.03.2015-04.05.2015", "02030405"},
        {"/A/0501903", "02.03.2014-04.05.2015", "01010405"},
        {"/A/0503903", "02.03.2015-04.05.2016", "02033112"},
        {"/A/0500703", "02.03.2014-04.05.2016", "01013112"},
        {"/A/0500703", "02.03.2014-04.05.2014", "keinWert"},
        {"/A/0500703", "02.03.2016-04.05.2016", "keinWert"},
        {"/A/0500703", "2.03.2014-04.05.2014", "203201404052014"},
        {"/A/0500704", "02.03.2014-04.05.2014", "0203201404052014"},
    };
    for (const auto& [kennung, wert, companion] : cases) {
        EXPECT_EQ(texts({kennung, wert, "DatumBereich"}), wert + '|' + companion);
    }
}

TEST_F(FormatterTest, RefusesAValueThatIsTooShort) {
    EXPECT_THROW(texts({.feldformat = "Zahl"}), std::out_of_range);
    EXPECT_THROW(texts({.wert = "20150", .feldformat = "Datum", .datumsformat = "JJJJMMTT"}),
                 std::out_of_range);
    EXPECT_THROW(texts({"/0500703", "02.03.2015-04.0x.xxxx", "DatumBereich"}), std::out_of_range);
}

TEST_F(FormatterTest, ShowsAnEnumerationByItsDisplayTextOnRequest) {
    validator.meta.felder["/F"].werte = {{"EnumerationWerte", std::vector{"01"s}},
                                         {"EnumerationOberflaechenwerte", std::vector{"Januar"s}}};
    const Content monat{"/F", "01", "Enumeration"};
    const FormatState::LocalScope scope(state);
    EXPECT_EQ(texts(monat), "01|01");
    globals->setStringVariable("oberflaechenwertDrucken", "nein");
    EXPECT_EQ(texts(monat), "Januar|01");
    printDaten = nullptr;
    EXPECT_EQ(texts(monat), "01|01");
}

TEST_F(FormatterTest, FallsBackOnTheRawValue) {
    const qim2::PrintDaten ohneStammdaten = viewOf(&block, nullptr);
    for (const qim2::PrintDaten* view : {&ohneStammdaten, static_cast<const qim2::PrintDaten*>(nullptr)}) {
        printDaten = view;
        EXPECT_EQ(
            texts(
                {.wert = "9181081508155", .feldformat = "Steuernummer", .vordefinierterTyp = "Steuernummer"}),
            "9181081508155|9181081508155");
    }

    EXPECT_EQ(texts({"/F", "1234", "zahl"}), "1234|1234");
    EXPECT_EQ(texts({"/F", "1234", "zahl"}), "1234|1234");
    EXPECT_EQ(takeLog(),
              Lines(2, "4 Unbekanntes Feldformat: zahl. Es wird das Feldformat 'String' verwendet."));

    EXPECT_EQ(texts({"/F", "DE12", "IBAN"}), "DE12|");
    EXPECT_THAT(host.log, testing::Contains("4 Illegales Feldformat für VordefiniertFormatter: /F"_l9));
}

}  // namespace
}  // namespace alvo::print2::businesslogic::formatter
