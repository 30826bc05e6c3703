/*
 * Checks how the properties of a data item turn into variables of the local scope. The export mode
 * decides the names: mapping translates the known ones, and otherwise a property keeps its own.
 * begin() hands over the parameters before it starts the iteration, and visit() then presents a
 * single field.
 */
#include "comp/alvoqim2/print/attendants/PropertyPublisherAttendant.h"

#include "comp/alvoqim2/print/PrintFixture.h"

namespace alvo::print2 {
namespace {

using namespace std::string_literals;

class PropertyPublisherAttendantTest : public PrintFixture {
protected:
    void begin(const Texts& parameters) {
        attendant.setParameters(SimplyTypedMap(parameters));
        attendant.beginIteration(&state, nullptr);
    }

    void visit(const BaseIntrusivePtr<DataField>& field) {
        attendant.beginField(&state, nullptr, field.get());
    }

    PropertyPublisherAttendant attendant;
};

TEST_F(PropertyPublisherAttendantTest, MapsTheKnownPropertiesAndKeepsTheirTypes) {
    const FormatState::LocalScope scope(state);
    begin({{"exportModus", "mapping"}});
    // Wert, WertLaenge and Index.3 are published under mapped names, the last with its number
    // kept. KeinIndex.1 has no mapping and Format has no value, so each of them leaves a log entry
    // and no variable.
    visit(
        fieldWith({{"Wert", "12"s}, {"KeinIndex.1", 1}, {"Format", {}}, {"WertLaenge", 2U}, {"Index.3", 7}}));
    EXPECT_THAT((Lines{variable("feld.wert"), variable("feld.wert.laenge"), variable("feld.format"),
                       variable("Wert")}),
                ElementsAre("12", "2", kUnset, kUnset));

    int number = 0;
    // The unsigned length can be read as text but not as an int, whereas the int property below
    // keeps its type.
    EXPECT_FALSE(localVariables(&state)->getIntVariable("feld.wert.laenge", number));
    EXPECT_TRUE(localVariables(&state)->getIntVariable("feld.index.3", number));
    EXPECT_EQ(number, 7);
    EXPECT_THAT(host.log, ElementsAre("4 Fehlende Information, worunter die Property [KeinIndex.1] "
                                      "veroeffentlicht werden soll - wird ignoriert",
                                      "3 Property nicht exportiert: Format"));
}

TEST_F(PropertyPublisherAttendantTest, InAnyOtherModeAPropertyKeepsItsName) {
    const auto nameOfWert = [this] {
        std::string name;
        return attendant.mapPropertyName("Wert", name) ? name : kUnset;
    };
    attendant.beginIteration(&state, nullptr);
    EXPECT_EQ(nameOfWert(), "Wert");
    EXPECT_THAT(takeLog(),
                ElementsAre("4 Keine Parameter vorhanden - Exportmodus DURCHREICHEN wird verwendet"));

    for (const Texts& parameters : {Texts{}, Texts{{"exportModus", "DURCHREICHEN"}}}) {
        // Mapping is switched on first, so the next begin() has to undo it. Upper and lower case
        // make no difference to this mode, as the test above uses "mapping".
        begin({{"exportModus", "MAPPING"}});
        EXPECT_EQ(nameOfWert(), "feld.wert");
        begin(parameters);
        EXPECT_EQ(nameOfWert(), "Wert");
    }
    EXPECT_THAT(host.log, IsEmpty());
}

TEST_F(PropertyPublisherAttendantTest, SkipsAFieldWithoutAStoreOrADataItem) {
    // There is no local scope yet, so this visit fails for want of a store; the next two have one
    // but bring no data item.
    visit(fieldWith({{"Wert", "12"s}}));
    const FormatState::LocalScope scope(state);
    visit(makeObject<DataField>(DataField::Content{}));
    visit(makeObject<DataItemDataField>(DataField::Content{}, nullptr));
    EXPECT_EQ(variable("Wert"), kUnset);
    EXPECT_THAT(host.log,
                ElementsAre("4 Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                            kNoDataItem, kNoDataItem));
}

}  // namespace
}  // namespace alvo::print2
