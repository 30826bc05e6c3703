/*
 * Checks the formats for single dates and date ranges: validation, messages, conversion and
 * properties. The fixture defines one format per variant, and the cases pass a value through
 * helper functions together with an environment. By default that environment leaves the format's
 * own pattern in force; a date layout in it replaces the order and separators. An empty message
 * key stands for a valid value.
 */
#include "comp/noktrarules/format/definition/FormatDefinitionDatum.h"

#include <gmock/gmock.h>

#include "comp/noktrarules/format/definition/FormatDefinitionDatumBereich.h"
#include "comp/noktrarules/values/basic/DatumsErgaenzung.h"
#include "comp/noktrarules/values/basic/TeilbekanntesDatum.h"

#include "support/FormatPruefung.h"

namespace noktrarules_27_0 {
namespace {

using support::eigenschaft;
using support::nachDarstellung;
using support::nachIntern;
using support::pruefeFormat;
using testing::HasSubstr;

// Day, month and year in this order, with a dot inside a date and a slash between two dates, as in
// 1.1.2015/31.12.2015.
const support::Pruefumgebung kDeutsch{support::datumsLayout("TMJ", ".", "/", "j")};

class Datumsformate : public testing::Test {
protected:
    const FormatDefinitionDatum tag{{"yyyyMMdd", true}};
    const FormatDefinitionDatum jahr{{"yyyy", false}};
    const FormatDefinitionDatum tagUndMonat{{"dd.MM.", true}};
    // Accepts 00 for the day, or for day and month together. A known day with an unknown month,
    // such as 15.00.2015, is refused.
    const FormatDefinitionDatum teilbekannt{{"dd.MM.yyyy", true, kMonatOptional}};
    const FormatDefinitionDatumBereich bereich{{"yyyyMMdd", true, "-"}};
    // The end belongs to the following year, so 01.12. to 28.02. would not be a reversed range.
    const FormatDefinitionDatumBereich winter{{"dd.MM.", true, " - ", kBereichEndeImFolgejahr}};
};

TEST_F(Datumsformate, CheckValuesInTheLayoutOfTheDelivery) {
    // An overlong value must be rejected like any other wrong format, both alone and as part of a
    // range.
    const std::string riesig(99'999, '1');
    // Years below 1400 are a format error, while 1899 in a full date is well formed but too early.
    // The year-only format accepts 1400. Without a year 29.02. is refused, but as the end of the
    // winter range it is valid after 01.12. and not after 01.01. A range without its separator is
    // reported as such before its dates are judged, and equal start and end are allowed.
    const struct {
        const IFormatDefinition& format;
        std::string key;
        std::vector<std::string> werte;
        support::Pruefumgebung umgebung = {};
    } cases[] = {
        {tag, "", {"20151231", "20160229", "19000101"}},
        {tag,
         "datumFormatFalsch",
         {"", "20150229", "2015-12-31", "20150100", "13991231", "00000000", riesig}},
        {tag, "datumFalsch", {"18991231"}},
        {tag, "", {"1.2.2015", "01.02.2015"}, kDeutsch},
        {tag, "datumFormatFalsch", {"20150201", "1.2.2015.", "1.2.15"}, kDeutsch},
        {jahr, "", {"2015", "1400"}},
        {jahr, "datumFormatFalsch", {"15", "+015", "20155", "0000", "0015", "1399"}},
        {tagUndMonat, "", {"28.02."}},
        {tagUndMonat, "datumFormatFalsch", {"29.02.", "28.02"}},
        {tagUndMonat, "", {"1.2", "1.2."}, kDeutsch},
        {teilbekannt, "", {"00.05.2015", "00.00.2015"}},
        {teilbekannt, "datumFalsch", {"15.00.2015", "00.00.0000", "00.00.1899"}},
        {teilbekannt, "datumFormatFalsch", {"0.05.2015", "00.13.2015", "2015"}},
        {bereich, "", {"20150101-20151231", "20150101-20150101"}},
        {bereich, "datumBereichTrennerFehlt", {"20150101", ""}},
        {bereich, "datumBereichFormatFalsch", {"20150101-", "-20150101", "20150101-20150230", riesig + "-"}},
        {bereich, "datumBereichNichtGueltig", {"20151231-20150101"}},
        {bereich, "datumBereichDatumFalsch", {"18991231-20150101"}},
        {bereich, "", {"1.1.2015/31.12.2015"}, kDeutsch},
        {winter, "", {"01.12. - 29.02."}},
        {winter, "datumBereichFormatFalsch", {"01.01. - 29.02.", " - "}},
    };
    for (const auto& [format, key, werte, umgebung] : cases) {
        for (const std::string& wert : werte) {
            // Shortened so that a failure with the huge value does not flood the output.
            EXPECT_EQ(pruefeFormat(format, wert, umgebung).key, key) << wert.substr(0, 40);
        }
    }
}

TEST_F(Datumsformate, MessagesShowTheExpectedLayoutInGermanLetters) {
    // The fragment starts after the umlaut, so the match does not depend on how that letter is
    // encoded. The pattern in the message follows the layout in force: JJJJMMTT here, TT.MM.JJJJ
    // with the German one.
    EXPECT_THAT(pruefeFormat(tag, "x").text, HasSubstr("ltig. (Erforderliches Format: JJJJMMTT)."));
    EXPECT_THAT(pruefeFormat(tag, "1.1.1899", kDeutsch).text,
                HasSubstr("1900 liegen. (Erforderliches Format: TT.MM.JJJJ)."));
    EXPECT_THAT(pruefeFormat(teilbekannt, "15.00.2015").text, HasSubstr("daher muss '00'"));
    EXPECT_THAT(pruefeFormat(bereich, "2.1.2015/1.1.2015", kDeutsch).text,
                HasSubstr("Datumsbereiches liegt. (Erforderliches Format: TT.MM.JJJJ/TT.MM.JJJJ)."));
    EXPECT_THAT(pruefeFormat(bereich, "18990101-18990101").text, HasSubstr("Datumsangaben"));
}

// The checked value is masked: the line shows ### where 2015 was passed.
TEST_F(Datumsformate, ADateCheckLogsAtDebugLevel) {
    support::RecordingLogger logger;
    logger.levels = {"debug"};
    pruefeFormat(jahr, "2015", {.logger = &logger});
    EXPECT_THAT(logger.lines, testing::ElementsAre("debug: Validiere Datum <###> ."));
}

TEST_F(Datumsformate, ConvertBothWaysAndLeaveTheEmptyValueAlone) {
    const support::Pruefumgebung iso{support::datumsLayout("JMT", "-", "/")};
    // Each row is run in both directions. The unknown day 00 moves with its position, from
    // 00.05.2015 to 2015-05-00, and a range also exchanges its separator, " - " for "/".
    const struct {
        const IFormatDefinition& format;
        const char* intern;
        const char* dargestellt;
    } cases[] = {
        {teilbekannt, "00.05.2015", "2015-05-00"},
        {winter, "01.12. - 29.02.", "12-01/02-29"},
        {tag, "", ""},
        {bereich, "", ""},
    };
    for (const auto& [format, intern, dargestellt] : cases) {
        EXPECT_EQ(nachDarstellung(format, intern, iso), dargestellt);
        EXPECT_EQ(nachIntern(format, dargestellt, iso), intern);
    }
}

TEST_F(Datumsformate, PropertiesDescribeTheWholeValue) {
    EXPECT_EQ(eigenschaft(teilbekannt, "TeilBekanntArt"), "MonatOptional");
    // German pattern letters are accepted as input, but the property reports the pattern in the
    // dd.MM.yyyy form.
    EXPECT_EQ(eigenschaft(FormatDefinitionDatum({"TT.MM.JJJJ"}), "Format"), "dd.MM.yyyy");
    // The number 4 has no name as a kind of partly known date, so the property is empty.
    EXPECT_TRUE(FormatDefinitionDatum({"yyyy", false, 4}).getEigenschaft("TeilBekanntArt").empty());

    EXPECT_EQ(eigenschaft(bereich, "Format"), "yyyyMMdd-yyyyMMdd");
    // Two dates of 8 characters and the separator of 1 make 17.
    EXPECT_EQ(eigenschaft<int>(bereich, "MinLaenge"), 17);
    EXPECT_TRUE(bereich.getEigenschaft("TeilBekanntArt").empty());
}

}  // namespace
}  // namespace noktrarules_27_0
