/*
 * Checks how NXMLReader turns an XML payload into fields, additional data, a list of problems or
 * an exception. A read fills a Gelesen object, which stands in for both the control information
 * and the data store, and the tests compare its contents with expected texts. Most tests run
 * twice, with and without an XML declaration. The fixture's reader is reused for several payloads,
 * so these tests also show that nothing carries over from one to the next.
 */
#include "comp/noktrarules/control/xml/NXMLReader.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "comp/base/Concat.h"
#include "comp/noktrarules/control/api/Exceptions.h"
#include "comp/noktrarules/control/api/ISteuerungsInformation.h"
#include "comp/noktrarules/control/run/TestfallXml.h"
#include "comp/noktrarules/control/support/DatenImpl.h"

#include "support/RecordingLogger.h"
#include "support/Thrown.h"

namespace noktrarules_27_0 {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using Texte = std::vector<std::string>;

const std::string kDeklaration = R"(<?xml version="1.0" encoding="ISO-8859-15"?>)";
const std::string kXsi = R"( xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )";
// The exception starts with this text; the matching log line has the same message without it.
const std::string kParserFehler = "Fehler beim Parsen des N-XMLs: ";

/// Everything that one read leaves behind.
struct Gelesen : ISteuerungsInformation, DatenImpl {
    // Tells a value that was never set from one that was set to the empty string.
    std::string datenart = "(keine)";
    std::string version = "(keine)";
    Texte felder;
    std::map<std::string, std::string> zusatzdaten;
    Texte probleme;
    std::string exception;

    std::string getDatenart() const override { return datenart; }
    std::string getVersion() const override { return version; }
    void setDatenart(const std::string& neu) override { datenart = neu; }
    void setVersion(const std::string& neu) override { version = neu; }

    // Two special values make the store fail in the middle of a read, once with a standard
    // exception and once with a plain int. The throw comes before the field is noted, so the
    // failing field is not listed.
    void setWert(const IIdentifier& feld, std::string wert) override {
        if (wert == "wirf") {
            throw std::logic_error("aus dem Speicher");
        }
        if (wert == "wirf etwas") {
            throw 0;
        }
        // Listed separately because DatenImpl sorts its fields and ignores repeats, whereas this
        // shows each call in document order.
        felder.push_back(formatiereIdentifier(feld) + "=" + wert);
        DatenImpl::setWert(feld, wert);
    }
};

class NXMLReaderTest : public testing::Test {
protected:
    Gelesen liesDokument(const std::string& dokument, const Texte& vordruckDatenarten = {}) {
        Gelesen gelesen;
        std::vector<EinleseFehler> fehler;
        try {
            // The same object is passed twice, first as control information and then as data
            // store.
            reader.readNXml(dokument, {&gelesen, &gelesen, &gelesen.zusatzdaten}, vordruckDatenarten, &logger,
                            &fehler);
        } catch (const XMLException& exception) {
            gelesen.exception = exception.what();
        }
        // Also reached after a failed read, so problems found before the failure are kept.
        for (const EinleseFehler& einzelner : fehler) {
            gelesen.probleme.push_back(einzelner.getCode());
        }
        return gelesen;
    }

    NXMLReader reader;
    support::RecordingLogger logger;
};

/// With the usual declaration a payload meets another scanner than without; both must read the same.
class NXMLReaderMitUndOhneDeklaration : public NXMLReaderTest, public testing::WithParamInterface<bool> {
protected:
    Gelesen lies(const std::string& xml, const Texte& vordruckDatenarten = {}) {
        return liesDokument(GetParam() ? kDeklaration + xml : xml, vordruckDatenarten);
    }
};

// The suite needs no prefix; Bool() supplies the runs with and without the declaration.
INSTANTIATE_TEST_SUITE_P(, NXMLReaderMitUndOhneDeklaration, testing::Bool());

// Siblings are counted by name: the second B is number 2 although E stands between, and C starts
// again at 1 inside it. Text next to child elements is discarded, but a lone blank in a leaf is a
// value. The art attribute changes the data kind and not the path.
TEST_P(NXMLReaderMitUndOhneDeklaration, NumbersElementsAmongTheirSiblings) {
    const Gelesen gelesen = lies(R"(<A version="201501" art="UStVA" xmlns="urn:x">
        <B>verworfen<C>1</C>auch<D/><C>2</C></B><E> </E><B><C>3</C></B></A>)");
    EXPECT_EQ(gelesen.datenart, "UStVA");
    EXPECT_EQ(gelesen.version, "201501");
    EXPECT_THAT(gelesen.probleme, IsEmpty());
    EXPECT_THAT(gelesen.felder,
                ElementsAre("/[]/A[1]/B[1]/C[1]=1", "/[]/A[1]/B[1]/D[1]=", "/[]/A[1]/B[1]/C[2]=2",
                            "/[]/A[1]/E[1]= ", "/[]/A[1]/B[2]/C[1]=3"));
}

TEST_P(NXMLReaderMitUndOhneDeklaration, ReadsTextsAsLatin9AndMarksEveryOtherCharacter) {
    // A character outside ISO-8859-15 becomes one \x1A, even beyond the 16-bit range. That
    // includes &#xA4;, whose place is taken by the euro sign in that set. A literal \r\n is read
    // as \n, while a carriage return written as a reference stays. The literal is split because
    // the hex escape would otherwise take in the digits 34.
    const std::pair<std::string, std::string> cases[] = {
        {"Größe 5 € Œ"_l9, "Größe 5 € Œ"_l9},
        {"a&amp;b<!-- c -->&#x20AC;<![CDATA[<!DOCTYPE]]>", "a&b€<!DOCTYPE"_l9},
        {"12&#x200B;34&#x2060;",
         "12\x1A"
         "34\x1A"},
        {"&#xA4;&#x1F600;", "\x1A\x1A"},
        {"a\r\nb&#13;\x85", "a\nb\r\x85"},
        {std::string(100'000, 'x'), std::string(100'000, 'x')},
    };
    for (const auto& [xml, wert] : cases) {
        EXPECT_THAT(lies("<A version='1'>" + xml + "</A>").felder, ElementsAre("/[]/A[1]=" + wert));
    }
}

TEST_P(NXMLReaderMitUndOhneDeklaration, ListsProblemsWithAttributes) {
    // The version 'null' is stored but reported as not set, and a version with a prefix counts as
    // an additional attribute. Namespace declarations and xsi:schemaLocation are tolerated;
    // xsi:nil is not, nor is art below the root. The two B elements give one problem each.
    const struct {
        std::string xml;
        std::string version;
        Texte probleme;
    } cases[] = {
        {"<A/>", "(keine)", {"versionNichtGesetzt"}},
        {"<A version='null' x='1'/>", "null", {"versionNichtGesetzt", "attributeVorhanden"}},
        {"<A xmlns:p='urn:p' p:version='1' version=''/>", "", {"versionNichtGesetzt", "attributeVorhanden"}},
        {"<A version='1'" + kXsi + "xsi:schemaLocation='a b'><B xmlns='urn:b'/></A>", "1", {}},
        {"<A version='1'" + kXsi + "><B xsi:nil='true'/><B art='x'/></A>", "1",
         Texte(2, "attributeVorhanden")},
    };
    for (const auto& [xml, version, probleme] : cases) {
        const Gelesen gelesen = lies(xml);
        EXPECT_EQ(gelesen.datenart, "A") << xml;
        EXPECT_EQ(gelesen.version, version) << xml;
        EXPECT_EQ(gelesen.probleme, probleme) << xml;
    }
    // The lines of all cases add up. The first case wrote one and the second two, so three are
    // enough here.
    logger.lines.resize(3);
    EXPECT_THAT(logger.lines,
                ElementsAre("error: Das Attribut 'version' ist im Element A nicht gesetzt.", testing::_,
                            "error: Das Element A besitzt zusätzliche Attribute."_l9));
}

TEST_P(NXMLReaderMitUndOhneDeklaration, LeavesTheRootOfAFormDataKindOutOfThePath) {
    const std::string xml = "<p:A xmlns:p='urn:p' version='1'><B><C/></B><B><C/></B></p:A>";
    // The kinds are compared with the local name, so "A" matches p:A while "p:A" below does not.
    // Numbering of the B elements stays the same without the root.
    EXPECT_THAT(lies(xml, {"X", "A"}).felder, ElementsAre("/[]/B[1]/C[1]=", "/[]/B[2]/C[1]="));
    EXPECT_THAT(lies(xml, {"p:A"}).felder, ElementsAre("/[]/p:A[1]/B[1]/C[1]=", "/[]/p:A[1]/B[2]/C[1]="));
}

// The inner Zusatzdaten must not end the outer one: the second N still counts as additional data,
// and the flag is switched just once each way. The C after it continues the count at 2.
TEST_P(NXMLReaderMitUndOhneDeklaration, KeepsAdditionalDataApartFromTheFieldsAlsoWhenNested) {
    logger.levels = {"info"};
    const Gelesen gelesen = lies(
        "<A version='1'><B><C/><Zusatzdaten><G><Zusatzdaten><N>1</N></Zusatzdaten></G><N>2</N></Zusatzdaten>"
        "<C/></B></A>");
    EXPECT_THAT(gelesen.felder, ElementsAre("/[]/A[1]/B[1]/C[1]=", "/[]/A[1]/B[1]/C[2]="));
    // Values are kept under the bare element name, and the first one wins: the later "2" is logged
    // but not stored.
    EXPECT_THAT(gelesen.zusatzdaten, ElementsAre(Pair("N", "1")));
    EXPECT_THAT(logger.lines,
                ElementsAre("info: inZusatzdaten gesetzt auf true", "info: Zusatzdaten-Name: N",
                            "info: Zusatzdaten-Wert: 1", "info: Zusatzdaten-Name: N",
                            "info: Zusatzdaten-Wert: 2", "info: inZusatzdaten gesetzt auf false"));
}

// The stored value keeps its real line break; the log writes it as &#10; so that one entry remains
// one line.
TEST_F(NXMLReaderTest, AdditionalDataCannotForgeALogLine) {
    logger.levels = {"info"};
    const Gelesen gelesen = liesDokument("<A><Zusatzdaten><N>1\nerror: 2&#x200B;</N></Zusatzdaten></A>");
    EXPECT_THAT(gelesen.zusatzdaten, ElementsAre(Pair("N", "1\nerror: 2\x1A")));
    EXPECT_THAT(logger.lines, testing::Contains("info: Zusatzdaten-Wert: 1&#10;error: 2&#xFFFD;"));
}

// Unlike the XML dump, this log text leaves ampersands, quotes and angle brackets readable and
// replaces just control characters such as the tab.
TEST_F(NXMLReaderTest, LogsAdditionalDataAsItReadsApartFromControlCharacters) {
    logger.levels = {"info"};
    const Gelesen gelesen =
        liesDokument("<A><Zusatzdaten><N>M&amp;S O&apos;Neil &lt;\"x\"&gt;\t</N></Zusatzdaten></A>");
    EXPECT_THAT(gelesen.zusatzdaten, ElementsAre(Pair("N", "M&S O'Neil <\"x\">\t")));
    EXPECT_THAT(logger.lines, testing::Contains("info: Zusatzdaten-Wert: M&S O'Neil <\"x\">&#9;"));
}

// Builds nested elements with a single innermost leaf: 2 gives <a><a></a></a>.
std::string verschachtelt(int tiefe) {
    return tiefe == 0 ? "" : "<a>" + verschachtelt(tiefe - 1) + "</a>";
}

TEST_P(NXMLReaderMitUndOhneDeklaration, RejectsWhatIsMalformedOrUnsafeAndReadsOnAfterwards) {
    // The depth limit is 256 elements. The Zusatzdaten case reaches 257 with its outer element, so
    // additional data counts as well. The document type must also be noticed after a comment and a
    // processing instruction that contain something like a start tag.
    const std::string cases[] = {
        " ",
        "<A><B></A>",
        "<A/><A/>",
        "<p:A/>",
        "<A x='1' x='2'/>",
        "<A xmlns:p='u' xmlns:q='u' p:x='1' q:x='2'/>",
        "<A>&unbekannt;</A>",
        "<A>&#1;</A>",
        "<!DOCTYPE A><A/>",
        "<!--><A--><?pi <A ?> <!DOCTYPE A [<!ENTITY e 'x'>]><A/>",
        verschachtelt(257),
        "<Zusatzdaten>" + verschachtelt(256) + "</Zusatzdaten>",
        "<" + std::string(1024, 'A') + "/>",
    };
    for (const std::string& xml : cases) {
        // Read before each bad payload, so from the second case on it follows a failure. Leftover
        // counters or path parts would change B[1].
        EXPECT_THAT(lies("<p:A xmlns:p='urn:p'><B/></p:A>").felder, ElementsAre("/[]/p:A[1]/B[1]="));
        const std::string exception = lies(xml).exception;
        ASSERT_THAT(exception, StartsWith(kParserFehler)) << xml;
        EXPECT_EQ(logger.lines.back(), "error: " + exception.substr(kParserFehler.size()));
    }
    // At exactly 256 levels the read succeeds, and the innermost element is the one field.
    EXPECT_EQ(lies(verschachtelt(256)).felder.size(), 1U);
}

TEST_P(NXMLReaderMitUndOhneDeklaration, OpensNoFile) {
    // The process number keeps test runs in parallel from sharing the file.
    const std::string datei = alvo::concat(testing::TempDir(), "nutzdaten-", getpid());
    // The temporary stream closes the file in this statement, before the watch begins, so the
    // test's own access is not reported.
    std::ofstream(datei) << "geheim";
    // Non-blocking, because the read below would otherwise wait forever when no event has
    // occurred.
    const int beobachter = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(beobachter, datei.c_str(), IN_OPEN), 0);

    // A schema location is accepted and ignored, whereas the two document types below make the
    // read fail.
    EXPECT_EQ(lies("<A" + kXsi + "xsi:noNamespaceSchemaLocation='" + datei + "'/>").exception, "");
    EXPECT_NE(lies("<!DOCTYPE A SYSTEM '" + datei + "'><A/>").exception, "");
    EXPECT_NE(lies("<!DOCTYPE A [<!ENTITY e SYSTEM '" + datei + "'>]><A>&e;</A>").exception, "");

    char ereignis[256];
    // A negative result means that no event is queued, so none of the three reads opened the file.
    EXPECT_LT(read(beobachter, ereignis, sizeof ereignis), 0);
    close(beobachter);
    std::filesystem::remove(datei);
}

TEST_F(NXMLReaderTest, FollowsAnotherDeclarationForThatPayloadOnly) {
    // The order matters, since one reader takes them all: after UTF-8 and XML 1.1, the last two
    // payloads must again be read as Latin-9 with \x85 unchanged. In XML 1.1 that character is a
    // line end. The third payload has the word "encoding" in its text, which must not pass for a
    // declared encoding.
    const std::pair<std::string, std::string> cases[] = {
        {"<?xml version='1.0' encoding='UTF-8'?><A>\xC3\xA4</A>", "ä"_l9},
        {"\xEF\xBB\xBF<A>\xC3\xA4</A>", "ä"_l9},
        {"<?xml version='1.0'?><A>encoding €</A>"_l9, "encoding €"_l9},
        {"<?xml version='1.1'?><A>\x85</A>", "\n"},
        {kDeklaration + "<A>\x85</A>", "\x85"},
        {"<A>\x85</A>", "\x85"},
    };
    for (const auto& [dokument, wert] : cases) {
        EXPECT_THAT(liesDokument(dokument).felder, ElementsAre("/[]/A[1]=" + wert)) << dokument;
    }
}

TEST_F(NXMLReaderTest, TellsAnEmptyPayloadFromOneThatFailsHalfway) {
    // Here the exception leaves liesDokument instead of landing in gelesen.exception, as it is not
    // an XMLException.
    EXPECT_EQ(support::thrownBy([&] { liesDokument(""); }),
              "Die übergebenen Nutzdaten dürfen nicht leer sein"_l9);

    const Gelesen gelesen = liesDokument(kDeklaration + "<A><B>1</B><C>wirf</C></A>");
    EXPECT_EQ(gelesen.exception, kParserFehler + "aus dem Speicher");
    // Nothing is rolled back: B was stored before C failed and stays.
    EXPECT_THAT(gelesen.felder, ElementsAre("/[]/A[1]/B[1]=1"));
    // Something thrown that is no std::exception has no message of its own, so a fixed text is
    // used.
    EXPECT_EQ(liesDokument("<A><B>wirf etwas</B></A>").exception, kParserFehler + "Unexpected Exception\n");
}

TEST_F(NXMLReaderTest, DumpsWhatItReadInOneLineThatThePayloadCannotBreak) {
    logger.levels = {"debug"};
    // The reference in the attribute is a real line break once parsed and has to be escaped again
    // in the dump. A is not among the listed kinds, so it stays in the path. The value "geheim"
    // appears in none of the lines.
    liesDokument("<A version='1\"&#10;'><B>geheim</B></A>", {"X", "Y"});
    EXPECT_THAT(
        logger.lines,
        ElementsAre(
            "debug: Bei den folgenden Datenarten sind die Elemente unterhalb der Datenart Vordrucke: X, Y\n",
            "debug: Füge Element '/A/B' mit Indices [1,1] und Wert hinzu."_l9,
            "debug: Ergebnis des N-XML-Readers (A_1&quot;&#10;): "
            R"(<Testfall aktiv="ja" nr="0" beschreibung="Datenartversion laut N-XML-Reader: )"
            R"(A-1&quot;&#10;" methodName="checkAll"><Daten><Feld name="/[]/A[1]/B[1]"/></Daten>)"
            "<Ergebnis></Ergebnis></Testfall>"));
}

}  // namespace
}  // namespace noktrarules_27_0
