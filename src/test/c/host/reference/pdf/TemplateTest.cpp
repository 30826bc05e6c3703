/*
 * Checks that a faulty print template is refused with a message that says what is wrong, and that
 * variables are filled into texts correctly. The faulty pieces are set into a small template that
 * is valid in itself, so the error can only come from the piece.
 */
#include "host/reference/pdf/Template.h"

#include <gmock/gmock.h>

namespace alvo::host {
namespace {

/// The piece stands on line 2.
std::string with(const std::string& piece) {
    return "<alvoprint><seite links='1' rechts='1' oben='1' unten='1'/><laufdaten/>\n" + piece +
           "</alvoprint>";
}

std::string withLayout(const std::string& layout) {
    return with("<vorlage name='v'>" + layout + "</vorlage>");
}

// Some cases rely on the frame around the piece: a further <laufdaten> is the second one because
// the frame already has one. The style "v" is undefined although withLayout defines a <vorlage> of
// that name, so the two kinds of names are kept apart.
TEST(Template, SaysWhatIsWrongAndWhere) {
    const std::pair<std::string, const char*> cases[] = {
        {with("<stil>"), "not well-formed: Zeile 2"},
        {"<alvoprint><laufdaten/></alvoprint>", "hold <seite> and <laufdaten>"},
        {with("<tabelle/>"), "line 2: <tabelle> is unknown inside <alvoprint>"},
        {with("<laufdaten/>"), "line 2: <laufdaten> occurs twice"},
        {with("<variable name='a'/>"), "lacks the attribute wert"},
        {with("<vorlage name='v'/><vorlage name='v'/>"), "defines \"v\" a second time"},
        {with("<stil name='s' groesse='9' fett='true'/>"), "not ja or nein"},
        {with("<stil name='s' groesse='0'/>"), "not a number from 1 to 300"},
        {with("<stil name='s' groesse='601'/>"), "not a number from 1 to 300"},
        {withLayout("<spalte/>"), "<spalte> is unknown inside <vorlage>"},
        {withLayout("<linie farbe='rot'/>"), "<linie> has the unknown attribute farbe"},
        {withLayout("<linie grau='1.5'/>"), "not a number from 0 to 1"},
        {withLayout("<abstand hoehe='3mm'/>"), "hoehe=\"3mm\", which is not a number"},
        {withLayout("<abstand hoehe='-1'/>"), "not a number"},
        {withLayout("<abstand hoehe='nan'/>"), "not a number"},
        {withLayout("<text ausrichtung='links mitte'/>"), "not links, mitte or rechts"},
        {withLayout("<text stil='v'/>"), "stil=\"v\", which is not defined"},
        {withLayout("<text>${a} ${b</text>"), "without its \"}\""},
        {withLayout("verloren"), "<vorlage> cannot hold text"},
        {withLayout("<wenn wert='1'/>"), "either a variable or a class"},
        {withLayout("<wenn variable='a' klassenname='B'/>"), "either a variable or a class"},
        {withLayout("<auswahl><sonst/><wenn variable='a'/></auswahl>"), "<sonst> must come last"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { Template{faulty.first}; },
                    testing::ThrowsMessage<TemplateError>(testing::HasSubstr(faulty.second)));
    }
}

// A dollar sign without a brace stays as it is, and so does the surplus closing brace. The value
// of "name" ends in "${", which together with the 7 and that brace gives "${7}", and "${geheim}"
// is not replaced by 1234: inserted values are not searched again.
TEST(Template, PutsValuesIntoATextAndNeverLooksIntoThem) {
    print2::FormatStateVariables variables;
    variables.setStringVariable("name", "${geheim} ${");
    variables.setStringVariable("geheim", "1234");
    variables.setIntVariable("n", 7);

    EXPECT_EQ(expandText({.text = "$5 ${name}${n}}"}, variables), "$5 ${geheim} ${7}");
    // One unset variable voids the whole text, even though "n" has a value.
    EXPECT_EQ(expandText({.text = "${n} ${fehlt}"}, variables), std::nullopt);
}

}  // namespace
}  // namespace alvo::host
