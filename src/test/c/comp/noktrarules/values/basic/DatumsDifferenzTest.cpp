/*
 * Exercises date distances counted in whole years, months or days, the reading of one part out of
 * a date, and the precedence of the special states. The helper sends each literal through the
 * strict parser, so a malformed literal throws instead of turning into some other day.
 */
#include "comp/noktrarules/values/basic/DatumsDifferenz.h"

#include <gtest/gtest.h>

#include "comp/noktrarules/values/basic/DatumsParser.h"

namespace noktrarules_27_0 {
namespace {

QIMDate datum(const char* text) {
    return {parseDatumStreng({text, "dd.MM.yyyy"}), false, false};
}

TEST(DatumsDifferenz, CountsFullYearsMonthsAndDaysInBothDirections) {
    // A month end counts as reaching a later month end: 31.01. to 28.02.2015 is one full month, to
    // 27.02. none. Likewise 29.02.2012 to 28.02.2013 is a full year, while 15.07.2014 to
    // 14.07.2015 stays one day short of it.
    const struct {
        const char* von;
        const char* bis;
        std::array<int, 3> jahreMonateTage;
    } cases[] = {
        {"28.02.2016", "01.03.2016", {0, 0, 2}},
        {"31.01.2015", "27.02.2015", {0, 0, 27}},
        {"31.01.2015", "28.02.2015", {0, 1, 28}},
        {"29.02.2012", "28.02.2013", {1, 12, 365}},
        {"28.02.2015", "28.02.2016", {1, 12, 365}},
        {"15.07.2014", "14.07.2015", {0, 11, 364}},
        {"01.01.1400", "31.12.9999", {8599, 103199, 3141084}},
    };
    constexpr std::array kEinheiten{kEinheitJahr, kEinheitMonat, kEinheitTag};
    for (const auto& [von, bis, erwartet] : cases) {
        for (std::size_t i = 0; i < kEinheiten.size(); ++i) {
            EXPECT_EQ(differenz(datum(von), datum(bis), kEinheiten[i]).toInt64(), erwartet[i]) << von << bis;
            // Swapping the operands must only flip the sign, so the month-end rule may not depend
            // on argument order.
            EXPECT_EQ(differenz(datum(bis), datum(von), kEinheiten[i]).toInt64(), -erwartet[i]) << bis << von;
        }
    }
}

TEST(DatumsDifferenz, TakesADateApart) {
    EXPECT_EQ(datumsteil(datum("15.07.2015"), kEinheitJahr).toInt64(), 2015);
    EXPECT_EQ(datumsteil(datum("15.07.2015"), kEinheitMonat).toInt64(), 7);
    EXPECT_EQ(datumsteil(datum("15.07.2015"), 9).toInt64(), 15);
}

TEST(DatumsDifferenz, NotRelevantOutranksOpenAndOpenOutranksInvalid) {
    const QIMDate irrelevant(kNichtVorhanden, false, true);
    const QIMDate offen(kNichtVorhanden, true, false);
    const QIMDate ungueltig(kNichtVorhanden, false, false);

    EXPECT_TRUE(differenz(offen, irrelevant, kEinheitTag).isNichtPruefungsrelevant());
    EXPECT_TRUE(differenz(ungueltig, offen, kEinheitTag).kannSichAendern());
    EXPECT_TRUE(datumsteil(offen, kEinheitJahr).kannSichAendern());

    // An invalid operand yields a plain 0 without flags, the same result as for two equal days.
    const QIMRationalNumber null = differenz(datum("01.01.2015"), ungueltig, kEinheitTag);
    EXPECT_EQ(null.toInt64(), 0);
    EXPECT_FALSE(null.kannSichAendern() || null.isNichtPruefungsrelevant());
}

}  // namespace
}  // namespace noktrarules_27_0
