/*
 * Calls the attendant by hand in the way a walk over a form would, and checks the variables it
 * leaves for a field's line. What applies to a whole printout, area or block is set in an outer
 * scope opened by the test, while visit() adds an inner scope for each field. One test takes away
 * the scopes and then the service, and expects log entries instead of a stop.
 */
#include "comp/alvoqim2/print/attendants/BasicIteratorAttendant.h"

#include "comp/alvoqim2/print/PrintFixture.h"

namespace alvo::print2 {
namespace {

class BasicIteratorAttendantTest : public PrintFixture {
protected:
    /// Visits a field in a scope of its own, and answers what its line would find in the variables.
    Lines visit(DataField::Content content, Lines variables) {
        // The scope closes on return, so the variables have to be read before that. Each name is
        // overwritten with its value, which keeps the answers in the order of the questions.
        const FormatState::LocalScope scope(state);
        attendant.beginField(&state, nullptr, makeObject<DataField>(std::move(content)).get());
        for (std::string& name : variables) {
            name = variable(name);
        }
        return variables;
    }

    std::string spaceBeforeNextField() {
        return visit({.feldformat = "String"}, {"haru.platzDavor"}).front();
    }

    BasicIteratorAttendant attendant;
    IteratorAttendant::Group group{"USt 1 A"};
};

TEST_F(BasicIteratorAttendantTest, SetsTheVariablesOfAFieldsLine) {
    const Lines line{"feld.sbkey", "feld.sb", "feld.kz", "feld.wert", "feld.kzwert"};
    // Supplies the year that the format "TT.MM." lacks: "31.12." becomes "31.12.2015" in
    // feld.wert, while feld.kzwert gets the digits of the bare value, "3112".
    globals->setStringVariable("export.meta.veranlagungszeitraum", "2015");
    EXPECT_THAT(visit({.wert = "31.12.",
                       .feldformat = "Datum",
                       .sachbereich = "11",
                       .kennzahl = "35",
                       .datumsformat = "TT.MM."},
                      line),
                ElementsAre("99", "11", "35", "31.12.2015", "3112"));
    // Of the 13 digits, the first and the fifth are dropped: 9 181 0 815 08155 becomes
    // 181/815/08155. With no sachbereich and no kennzahl given, their variables stay unset.
    EXPECT_THAT(
        visit({.wert = "9181081508155", .feldformat = "Steuernummer", .vordefinierterTyp = "Steuernummer"},
              line),
        ElementsAre("99", kUnset, kUnset, "181/815/08155", kUnset));
    EXPECT_THAT(host.log, IsEmpty());
}

TEST_F(BasicIteratorAttendantTest, GivesSpaceToTheFirstFieldOfABlockOrRowOnly) {
    const FormatState::LocalScope scope(state);
    // Entering a sub-area alone grants no space; that takes beginBlock() or beginMultiBlock(), and
    // the first field then uses it up.
    attendant.beginSubArea(&state, &group, 1);
    EXPECT_EQ(spaceBeforeNextField(), kUnset);

    attendant.beginBlock(&state, &group);
    EXPECT_EQ(spaceBeforeNextField(), "5");
    EXPECT_EQ(spaceBeforeNextField(), kUnset);

    // Replaces the spacing of 5 that applied while this variable was unset.
    globals->setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    attendant.beginMultiBlock(&state, &group, 1);
    EXPECT_EQ(spaceBeforeNextField(), "2");
    EXPECT_EQ(spaceBeforeNextField(), kUnset);
}

TEST_F(BasicIteratorAttendantTest, TellsWhereInTheFormTheWalkStands) {
    const FormatState::LocalScope scope(state);
    attendant.beginPrintout(&state, &group, 1);
    attendant.beginSubArea(&state, &group, -2);
    attendant.beginMultiBlock(&state, &group, 3);
    EXPECT_THAT(visit({.feldformat = "String"}, {"vordruck.name", "vordrucknr",
                                                 "untersachbereich.aktuellerUSB", "mzibereich.aktuellerMZI"}),
                ElementsAre("USt 1 A", "1", "-2", "3"));
}

TEST_F(BasicIteratorAttendantTest, LogsWhatTheStateLacksAndGoesOn) {
    // No local scope is open here, so both calls give up with the same message; Lines(2, ...) is
    // that message twice.
    attendant.beginBlock(&state, &group);
    attendant.beginField(&state, nullptr, fieldWith({}).get());
    EXPECT_EQ(takeLog(), Lines(2, "4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch"));

    attendant.beginPrintout(&state, &group, 1);
    attendant.beginSubArea(&state, &group, 1);
    attendant.beginMultiBlock(&state, &group, 1);
    EXPECT_EQ(takeLog(), Lines(3,
                               "4 Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - "
                               "wird ignoriert!"));

    // Registers an object of the wrong type, which must be treated like a missing service. The
    // value is still formatted, "1234" as "1.234".
    setService(makeObject<BaseObject>());
    EXPECT_THAT(visit({.wert = "1234", .feldformat = "Zahl"}, {"feld.wert"}), ElementsAre("1.234"));
    EXPECT_THAT(host.log, ElementsAre("4 Kann Service DataSetServiceALVOData zum Zugriff auf ALVOData nicht "
                                      "auffinden - wird ignoriert",
                                      "4 DataSetService nicht gefunden - wird ignoriert"));
}

}  // namespace
}  // namespace alvo::print2
