/*
 * Exercises numbers that carry flags for not being relevant and for possibly still growing or
 * shrinking. The helpers build operands with one direction set, and a compact text form lets each
 * row check value and flags together. Operations must derive the direction of the result from the
 * directions and signs of their operands.
 */
#include "comp/noktrarules/values/basic/QIMRationalNumber.h"

#include <sstream>

#include <gtest/gtest.h>

namespace noktrarules_27_0 {
namespace {

QIMRationalNumber fest(std::int32_t zahl) {
    return QIMRationalNumber(zahl);
}

QIMRationalNumber waechst(std::int32_t zahl) {
    // The flags stand in the order not relevant, may grow, may shrink.
    return QIMRationalNumber(zahl, false, true, false);
}

QIMRationalNumber schrumpft(std::int32_t zahl) {
    return QIMRationalNumber(zahl, false, false, true);
}

/// The number, then "?" if it is not relevant, ">" if it may grow and "<" if it may shrink.
std::string kurz(const QIMRationalNumber& zahl) {
    return (zahl.isUngueltig() ? "invalid" : zahl.getZahl().toString()) +
           (zahl.isNichtPruefungsrelevant() ? "?" : "") + (zahl.kannGroesserWerden() ? ">" : "") +
           (zahl.kannKleinerWerden() ? "<" : "");
}

TEST(QIMRationalNumber, TakesItsStateFromAText) {
    EXPECT_EQ(kurz(QIMRationalNumber(TEXT_OFFEN)), "0><");
    EXPECT_EQ(kurz(QIMRationalNumber(QIMString("7", false, true))), "0?");
    EXPECT_EQ(kurz(QIMRationalNumber(QIMString("12,5", false, false))), "25/2");
}

TEST(QIMRationalNumber, ArithmeticTracksWhereTheResultMayStillMove) {
    // A growing subtrahend or divisor makes the result shrink, and a negative factor reverses the
    // direction: -3 times a growing 2 gives a shrinking -6. Where a divisor may cross zero, as in
    // 10 divided by a shrinking 2, both directions are open. A fixed operand can also hide a
    // movement: the maximum of a shrinking 3 and a fixed 3 stays 3.
    const std::pair<QIMRationalNumber, const char*> cases[] = {
        {fest(5) + ZAHL_OFFEN, "5><"},
        {waechst(5) + ZAHL_NICHT_PRUEFUNGSRELEVANT, "5?>"},
        {fest(5) - waechst(1), "4<"},
        {waechst(5) - schrumpft(1), "4>"},
        {fest(3) * waechst(2), "6>"},
        {fest(-3) * waechst(2), "-6<"},
        {schrumpft(2) * fest(-3), "-6>"},
        {fest(0) * waechst(2), "0"},
        {schrumpft(0) * schrumpft(0), "0>"},
        {waechst(0) * schrumpft(0), "0<"},
        {fest(10) / waechst(2), "5<"},
        {fest(10) / schrumpft(2), "5><"},
        {waechst(10) / fest(-2), "-5<"},
        {waechst(-2).kehrwert(), "-1/2><"},
        {schrumpft(-2).kehrwert(), "-1/2>"},
        {schrumpft(-2).abs(), "2>"},
        {waechst(-2).abs(), "2><"},
        {schrumpft(3).max(fest(3)), "3"},
        {schrumpft(4).max(waechst(3)), "4><"},
        {waechst(3).min(fest(3)), "3"},
        {waechst(2).min(schrumpft(3)), "2><"},
        {QIMRationalNumber(RationalNumber("2,345"), true, true, false).runden(2), "47/20?>"},
        {QIMRationalNumber("2,1").aufrunden(0), "3"},
        {QIMRationalNumber("2,9").abrunden(0), "2"},
    };
    for (const auto& row : cases) {
        // The row number comes from the address of the element, so the loop variable has to remain
        // a reference.
        EXPECT_EQ(kurz(row.first), row.second) << "row " << &row - cases;
    }
}

TEST(QIMRationalNumber, AnInvalidResultLosesItsStateExceptAsAReciprocal) {
    // Both flags are set and the square does not fit 64 bits, so the product shows that overflow
    // clears the flags.
    const QIMRationalNumber riesig(RationalNumber(INT64_MAX), false, true, true);
    for (const QIMRationalNumber& ergebnis :
         {ZAHL_OFFEN + ZAHL_UNGUELTIG, waechst(1) / ZAHL_OFFEN, riesig * riesig, ZAHL_UNGUELTIG.max(riesig),
          ZAHL_UNGUELTIG.min(riesig), ZAHL_OFFEN.kehrwert().abs(), ZAHL_OFFEN.kehrwert().runden(-1)}) {
        EXPECT_EQ(kurz(ergebnis), "invalid");
    }
    // The open number has the value 0, so its reciprocal is invalid, yet it keeps both flags until
    // the next operation drops them.
    EXPECT_EQ(kurz(ZAHL_OFFEN.kehrwert()), "invalid><");
}

TEST(QIMRationalNumber, ShowsItsStateButComparesWithoutIt) {
    // Both constants have the value 0 and differ only in their flags.
    EXPECT_TRUE(ZAHL_OFFEN == ZAHL_NICHT_PRUEFUNGSRELEVANT);
    std::ostringstream out;
    // Even with boolalpha set on the stream, the flags must appear as 0 and 1.
    out << std::boolalpha << waechst(5) / fest(2);
    EXPECT_EQ(out.str(), "[zahl: 5/2;nichtPruefungsrelevant: 0;kannGroesserWerden: 1;kannKleinerWerden: 0]");
}

}  // namespace
}  // namespace noktrarules_27_0
