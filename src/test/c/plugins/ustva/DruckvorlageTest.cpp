/*
 * Compares the print template of the 2015 advance VAT return with the field catalogue, so that
 * neither can change without the other. Both sides are turned into lists of one-line descriptions,
 * one by walking the XML tree and one by sorting the catalogue into the order of the form. The
 * lists must agree in content and order.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "comp/util/xml/XmlTree.h"
#include "plugins/ustva/ruleset/Feldformate.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"

namespace alvo::ustva {
namespace {

using namespace alvo_ustva_2015;
using namespace noktrarules_27_0;
using util::xml::XmlElement;

/// "path | line | pattern | label", with one blank for any white space.
std::string describe(const std::string& path, const std::string& line, const std::string& pattern,
                     const std::string& label) {
    std::string description = path + " | " + line + " | " + pattern + " |";
    // Reading word by word drops line breaks and indentation, so a label wrapped in the XML equals
    // the one in the catalogue.
    std::istringstream words(label);
    for (std::string word; words >> word;) {
        description += ' ' + word;
    }
    return description;
}

// Walks depth first and so keeps the order of the document. A <vordruck> replaces the path for
// everything inside it, other elements hand it on. Fields whose id does not start with "Kz" are
// passed over.
void collectFields(const XmlElement& parent, const std::string& path, std::vector<std::string>& fields) {
    for (const XmlElement& child : parent.children) {
        if (child.name == "feld" && child.get("id").starts_with("Kz")) {
            fields.push_back(
                describe(path + '/' + child.get("id"), child.get("zeile"), child.get("vorlage"), child.text));
        }
        collectFields(child, child.name == "vordruck" ? child.get("pfad") : path, fields);
    }
}

/// Whole euros are a tax base, amounts with cents are tax.
std::string patternFor(const MetaFeldBeschreibung& feld) {
    const std::string_view name = feld.uniqueName;
    if (name == "Kz83" || name == "Kz38") {
        return "ergebnis";
    }
    // Must come before the cast below, which is unchecked and expects the parameters of a number
    // format.
    if (feld.formatArt == kFormatJa) {
        return "angekreuzt";
    }
    return static_cast<const FormatParameterZahl*>(feld.formatParameter)->nachkommastellen == 0 ? "grundlage"
                                                                                                : "steuer";
}

TEST(Druckvorlage, HasEveryKennzahlOfTheCatalogueWithItsLabelInTheOrderOfTheForm) {
    std::vector<const MetaFeldBeschreibung*> kennzahlen;
    // The catalogue ends with an entry whose path is null.
    for (const MetaFeldBeschreibung* feld = feldBeschreibungen(); feld->pfadName != nullptr; ++feld) {
        const std::string_view name = feld->uniqueName;
        if (name.starts_with("Kz") && !name.starts_with("Kz09")) {
            kennzahlen.push_back(feld);
        }
    }
    // False sorts before true, so fields of kVoranmeldung come first, then lower line numbers,
    // compared as numbers so that 9 precedes 10, and on one line the tax comes last. The sort is
    // not stable, so these three keys have to tell any two fields apart.
    std::ranges::sort(kennzahlen, {}, [](const MetaFeldBeschreibung* feld) {
        return std::tuple(containerVon(feld->uniqueName) != kVoranmeldung,
                          std::stoi(feld->vordruckZeilennummer), patternFor(*feld) == "steuer");
    });
    std::vector<std::string> expected;
    for (const MetaFeldBeschreibung* feld : kennzahlen) {
        expected.push_back(
            describe(feld->pfadName, feld->vordruckZeilennummer, patternFor(*feld), feld->druckText));
    }

    std::ostringstream text;
    text << std::ifstream(ALVO_SOURCE_DIR "/src/main/c/plugins/ustva/resources/2015_UStVA.xml").rdbuf();
    std::vector<std::string> printed;
    collectFields(util::xml::readXmlTree(text.str()), "", printed);

    // The fixed count keeps two lists that are empty or short in the same way from passing as
    // equal.
    EXPECT_EQ(printed.size(), 53U);
    EXPECT_THAT(printed, testing::ElementsAreArray(expected));
}

}  // namespace
}  // namespace alvo::ustva
