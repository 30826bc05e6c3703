/*
 * Compares the schema file with the rule set's field catalogue, once as text and once by
 * behaviour. The first test reads the element names out of the file and sets them against the
 * catalogue's fields. The others let Xerces validate whole documents through schemaNimmtAn(), and
 * the largest of them expects the same verdict from befunde(), the formal check that the fixture
 * gets from Pruefung. Each test loads the grammar anew in SetUp, before the first document is
 * parsed.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"
#include "comp/noktrarules/meta/api/IMetaFeld.h"
#include "plugins/ustva/ruleset/Feldkatalog.h"
#include "plugins/ustva/ruleset/Meta_alvo_ustva_2015.h"
#include "plugins/ustva/ruleset/Pruefung.h"

// The payload schema is written by hand. These tests keep it in step with the field catalogue.

namespace alvo_ustva_2015::test {
namespace {

constexpr char kSchemaDatei[] = ALVO_SOURCE_DIR "/src/main/c/plugins/ustva/resources/usta_201501.xsd";

// Without a slash rfind gives npos, npos + 1 wraps to 0 and the whole path comes back.
std::string letzterTeil(std::string_view pfad) {
    return std::string(pfad.substr(pfad.rfind('/') + 1));
}

class NutzdatenSchema : public testing::Test, public Pruefung {
protected:
    // Xerces has to be initialised before the first parser is constructed, and every parser must
    // be gone before Terminate. Suite level ensures both, since parser_ is a member and lives only
    // as long as one test.
    static void SetUpTestSuite() { xercesc::XMLPlatformUtils::Initialize(); }
    static void TearDownTestSuite() { xercesc::XMLPlatformUtils::Terminate(); }

    void SetUp() override {
        modus.pruefungsart = rules::Pruefungsart::nurFormalOhnePflichtFeldPruefung;
        // Schema validation in Xerces needs namespace processing switched on as well.
        parser_.setDoNamespaces(true);
        parser_.setDoSchema(true);
        parser_.setValidationScheme(xercesc::SAXParser::Val_Always);
        // The documents do not name their schema. They are validated because loadGrammar puts the
        // grammar into the cache, with true as its last argument, and this switch makes parse()
        // look there.
        parser_.useCachedGrammarInParse(true);
        ASSERT_NE(parser_.loadGrammar(kSchemaDatei, xercesc::Grammar::SchemaGrammarType, true), nullptr);
    }

    // True if the filing, as a complete document, validates without an error. The namespace is
    // always added, while the caller may replace the two attributes to test them.
    bool schemaNimmtAn(const support::Anmeldung& anmeldung,
                       std::string_view attribute = R"(art="UStVA" version="201501")") {
        const std::string xml = anmeldung
                                    .mitAttributen(alvo::concat(
                                        R"(xmlns="http://www.noktra.example/2002/XMLSchema" )", attribute))
                                    .dokument();
        // The input source reads straight from xml without taking the buffer over, so xml must
        // live until parse() returns.
        parser_.parse(
            xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "payload"));
        // The count belongs to the latest parse alone, so one parser can judge many documents in a
        // row.
        return parser_.getErrorCount() == 0;
    }

private:
    xercesc::SAXParser parser_;
};

TEST_F(NutzdatenSchema, AContainerHasTheCataloguesFieldsInTheirOrder) {
    std::ostringstream datei;
    datei << std::ifstream(kSchemaDatei).rdbuf();
    const std::string schema = datei.str();
    // Returns what stands between the first anfang from position ab on and the next double quote.
    // anfang must occur there, as the result of find is used without a check.
    const auto textNach = [&](const std::string& anfang, std::size_t ab = 0) {
        const std::size_t von = schema.find(anfang, ab) + anfang.size();
        return schema.substr(von, schema.find('"', von) - von);
    };

    for (const char* container : {kDatenLieferant, kBerater, kMandant, kUnternehmer, kVoranmeldung,
                                  kDauerfrist, kSondervorauszahlung}) {
        // Finds the container's type by plain text search, so the schema must write type directly
        // after name, with one blank between them. The opening quote keeps a longer name with the
        // same ending from matching.
        const std::string typ = textNach('"' + letzterTeil(container) + "\" type=\"");
        const std::size_t anfang = schema.find("<xs:complexType name=\"" + typ + '"');
        const std::size_t ende = schema.find("</xs:complexType>", anfang);
        Texte imSchema;
        // Collects the elements up to the first closing tag of the type. When no element is left,
        // find returns npos, which is larger than ende and ends the loop.
        for (std::size_t i = schema.find("<xs:element", anfang); i < ende;
             i = schema.find("<xs:element", i + 1)) {
            imSchema.push_back(textNach("name=\"", i));
        }
        Texte imKatalog;
        for (const std::string_view feld : felderIn(container)) {
            // Cuts off the number that tells fields of one name apart: "Kz09_0" becomes "Kz09",
            // and a name without an underscore stays whole.
            imKatalog.emplace_back(feld.substr(0, feld.find('_')));
        }
        EXPECT_EQ(imSchema, imKatalog) << container;
    }
}

// Asks only whether schema and formal check agree on a value, not which verdict is right. The
// samples with blanks at the edges matter because many built-in schema types strip such blanks
// before they judge, so " 1" could pass as a number there.
TEST_F(NutzdatenSchema, JudgesEveryFieldLikeTheFormalCheck) {
    // clang-format off
    const char* const proben[] = {
        "", "0", "1", "-1", "-0", "+1", "01", "12", "13", "44", "45", "-9999999999999", "-10000000000000",
        "0.00", "-0.00", "-0.01", "1.5", "01.00", "99999999999.99", "100000000000.00",
        "1899", "2015", "20151231", "20151301", "74931", "74931****", "74931*a*b*c*d*e",
        "a\nb", "a\tb", "€ ß"_l9, "a\u00A0b"_l9, " ", " a", "a ", " 1", "1 ", "74931*a*b*c*d* "};
    // clang-format on
    for (const auto& [uniqueName, feld] :
         boost::any_cast<rules::MetaDatenartVZApp::Felder>(validator.getMetaDaten()->getWert("Felder"))) {
        const std::string container = letzterTeil(containerVon(uniqueName));
        // The creation date sits directly below the root and has no container in its path.
        const std::string name =
            uniqueName == "Erstellungsdatum" ? uniqueName : container + '/' + feld->getName();
        const bool andererSteuerfall =
            container == support::kDauerfrist || container == support::kSondervorauszahlung;
        // The schema judges whole documents, so the rest of the filing must be valid and of the
        // kind the field belongs to; a second kind beside it would be refused whatever the value.
        // The formal check needs no such frame and gets the bare field.
        const support::Anmeldung basis =
            support::gueltig(andererSteuerfall ? container : support::kVoranmeldung);

        Texte werte(std::begin(proben), std::end(proben));
        const boost::any& maxLaenge = feld->getWert("MaxLaenge");
        // The catalogue stores this length as int for some fields and as long for others, and
        // any_cast accepts only the exact type.
        const std::size_t laenge = maxLaenge.type() == typeid(int) ? boost::any_cast<int>(maxLaenge)
                                                                   : boost::any_cast<long>(maxLaenge);
        // Adds values at the length limit and one character above it, one pair that starts as a
        // tax number and one in the pattern of Kz09. The long tails make sure that substr can
        // deliver even the largest limit plus one.
        for (const std::string& fuellung : {std::string(support::kSteuernummer) + std::string(99, '1'),
                                            "74931*x*****" + std::string(99, 'x')}) {
            werte.insert(werte.end(), {fuellung.substr(0, laenge), fuellung.substr(0, laenge + 1)});
        }
        for (const std::string& wert : werte) {
            EXPECT_EQ(schemaNimmtAn(basis.mit(name, wert)),
                      befunde(support::Anmeldung().mit(name, wert)).empty())
                << name << " '" << wert << "'";
        }
        // Accepting the document without the field must be the opposite of the field being
        // required, hence NE. The field is set before it is removed so that its container gets
        // into the document; a missing container would not show what it demands.
        EXPECT_NE(schemaNimmtAn(basis.mit(name, "").ohne(name)),
                  boost::any_cast<bool>(feld->getWert("Pflichtfeld")))
            << name;
    }
}

TEST_F(NutzdatenSchema, DemandsOneKindOfFilingAndBothAttributes) {
    const support::Anmeldung anmeldung = support::gueltig();
    EXPECT_TRUE(schemaNimmtAn(anmeldung));
    EXPECT_FALSE(schemaNimmtAn(anmeldung.mit("Dauerfristverlaengerung/Jahr", "2015")));
    // The adviser is put in so that the case is not empty: it must be refused for lack of a
    // filing.
    EXPECT_FALSE(schemaNimmtAn(anmeldung.ohne(support::kVoranmeldung).mit("Berater/Name", "Huber")));
    // Leaves out version, then art, and then gives each a wrong value beside a correct partner.
    for (const char* attribute : {R"(art="UStVA")", R"(version="201501")", R"(art="UStVA" version="201401")",
                                  R"(art="LStA" version="201501")"}) {
        EXPECT_FALSE(schemaNimmtAn(anmeldung, attribute)) << attribute;
    }
}

}  // namespace
}  // namespace alvo_ustva_2015::test
