/*
 * Checks the reader that answers a set of paths in one pass over an XML text and returns slices of
 * the source bytes. Results are looked up by the position of a path in its set, and a path with
 * children yields a nested result for each match. A pass can stop at a given path and be continued
 * through a context holder, which the tests do by calling repeatedly with the same text. The
 * remaining tests cover encodings, the limits on size and depth, and constructs that are refused.
 */
#include "comp/util/xml/XmlReader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

#include "support/Repeated.h"

namespace alvo::util::xml {
namespace {

using namespace std::string_literals;
using Slices = std::vector<TextSlice>;
using support::numbered;
using support::repeated;
using testing::HasSubstr;
using testing::StartsWith;

// Reads in one go, without a stop path or a context to continue from. An empty encoding leaves the
// choice to the document, while the default insists on ISO-8859-15.
XmlLeseErgebnis read(std::string_view xml, const XPath& querySet, std::string_view encoding = "ISO-8859-15") {
    return readXml(xml.data(), xml.size(), querySet, "", nullptr, encoding);
}

// Builds nested queries. With "/" as the text the result is a plain set, whose children are later
// addressed by their position in the list.
XPath path(std::string_view text, std::vector<XPath> children = {}, int maxResults = XPath::kAllResults) {
    XPath result = XPath::fromText(text, maxResults);
    for (XPath& child : children) {
        result.add(std::move(child));
    }
    return result;
}

TEST(XmlReader, RecordsTheSourceTextAsItStands) {
    // clang 14 crashes on a `_l9` literal within the braces of a vector in a table.
    const char* content = "ä€\r\n&amp;<![CDATA[</a>]]><b/>"_l9;
    // Names are compared without their prefix, so "p:a" counts as the second a, and an index
    // counts anew within each parent. The attribute rows place lookalikes in front of the real
    // one: in a comment, inside another value, as a namespace declaration and as the start of a
    // longer name. A declared attribute that is absent yields nothing.
    const struct {
        const char *xml, *path;
        Slices slices;
    } cases[] = {
        {"<r>\r\n<a>ä€\r\n&amp;<![CDATA[</a>]]><b/></a\r\n></r>"_l9, "r/a", {content}},
        {"<r><a/><a></a><a x='>'> </a></r>", "r/a", {"", "", " "}},
        {"<r><a>1</a><b/><p:a xmlns:p='u'>2</p:a><a>3</a></r>", "r/a[2]", {"2"}},
        {"<r><b><a>1</a></b><b><a>2</a><a>3</a></b><a>4</a></r>", "//a[1]", {"1", "2", "4"}},
        {"<!DOCTYPE r><!-- <r v='0'> --><r xmlns='u' w=\" v='0'\"\r\n\tv = '&lt;\"'/>", "r/@v", {"&lt;\""}},
        {"<r xmlns:v='u' vv='0' v:v='1' v='2'/>", "r/@v", {"1", "2"}},
        {"<!DOCTYPE r [<!ATTLIST r v CDATA #IMPLIED w ID #REQUIRED>]><r w='0'/>", "r/@v", {}},
        {"<r><Größe für='1'/></r>"_l9, "r/Größe/@für"_l9, {"1"}},
    };
    for (const auto& [xml, query, slices] : cases) {
        const XmlLeseErgebnis result = read(xml, XPath(query));
        EXPECT_EQ(result.getErrorMessage(), "") << xml;
        EXPECT_EQ(result.getNodes(0), slices) << xml;
    }
}

TEST(XmlReader, OffsetsHoldAcrossTheParsersBuffers) {
    constexpr int kCount = 20'000;
    // About 360,000 bytes, to force the parser to refill its input many times. CR LF is two bytes
    // in the source but one character after parsing, so offsets counted in parsed characters would
    // drift further with each repetition.
    const std::string xml = concat("<r>", repeated("<a v='ö'>ä\r\n</a>\r\n"_l9, kCount), "</r>");
    const XmlLeseErgebnis result = read(xml, path("/", {path("r/a"), path("r/a/@v")}));
    EXPECT_EQ(result.getNodes(0), Slices(kCount, "ä\r\n"_l9));
    EXPECT_EQ(result.getNodes(1), Slices(kCount, "ö"_l9));
}

TEST(XmlReader, ChildPathsAreAnsweredWithinEachMatch) {
    const char* xml =
        "<Noktra><Ticket>outside</Ticket><Teil>"
        "<Block><Header version='11'><Ticket>1</Ticket><Ticket>x</Ticket></Header><Daten>a</Daten></Block>"
        "<Block/>"
        "<Block><Daten>b</Daten><Daten>c</Daten><Header><Ticket>3</Ticket></Header></Block>"
        "</Teil></Noktra>";
    // The children are numbered in the order given here, Header 0 and Daten 1, whatever their
    // order in the document. The Ticket outside any Block must not appear in a result.
    const XPath block = path("/Noktra[1]/Teil[1]/Block",
                             {path("Header", {path("@version"), path("Ticket[1]")}), path("Daten")});

    const std::vector<XmlLeseErgebnis> blocks = read(xml, XPath::querySetOf(block)).getResults(0);

    // Stops the test here if the count is wrong, since the lines below index up to blocks[2].
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].getResult(0).getText(0), "11");
    EXPECT_EQ(blocks[0].getResult(0).getNodesByXPath("Ticket[1]"), Slices{"1"});
    EXPECT_EQ(blocks[0].getNodes(1), Slices{"a"});
    // A block without a Header still has an entry of its own, so the position in the list matches
    // the position in the document.
    EXPECT_EQ(blocks[1].getResult(0).getStatus(), XmlLeseErgebnis::kNoResults);
    EXPECT_FALSE(blocks[2].getResult(0).hasValues(0));
    EXPECT_EQ(blocks[2].getResultByXPath("Header").getTextByXPath("Ticket[1]"), "3");
    EXPECT_EQ(blocks[2].getTexts(1), (std::vector<std::string>{"b", "c"}));
}

TEST(XmlReader, APathWithoutAMatchAnswersNothing) {
    const XmlLeseErgebnis result = read("<r/>", path("/", {path("x", {path("y")}), path("r")}));
    // Index 0 is a path that found nothing and index 2 lies beyond the two paths of the set; both
    // are answered alike. getNode must leave its output arguments alone when it returns false.
    for (const std::size_t index : {0, 2}) {
        const char* start = "untouched";
        std::size_t length = 9;
        EXPECT_FALSE(result.getNode(index, start, length));
        EXPECT_EQ(std::string_view(start, length), "untouched");
        EXPECT_EQ(result.getText(index), "");
        EXPECT_EQ(result.getResult(index).getErrorMessage(), "No results");
        EXPECT_TRUE(result.getResults(index).empty());
    }
    EXPECT_EQ(result.countResultsByXPath("x"), 0u);
}

TEST(XmlReader, AMatchKnowsOnlyItsOwnNamespaceDeclarations) {
    const XmlLeseErgebnis result =
        read("<r xmlns:o='O'><a xmlns='D' xmlns:p='P'><b xmlns:i='I'/></a><a/></r>", XPath("r/a"));
    // The declaration on the enclosing r and the one on the inner b are both left out. The second
    // a declares nothing and still gets its own empty map, which keeps the maps aligned with the
    // matches.
    EXPECT_EQ(result.getNamespaces(0), (std::vector<NamespaceMap>{{{"", "D"}, {"p", "P"}}, {}}));
}

TEST(XmlReader, ALimitBindsTheChildPathsToo) {
    const XmlLeseErgebnis result =
        read("<r><a><b>1</b></a><a><b>2</b></a></r>", XPath::querySetOf(path("r/a", {path("b")}, 1)));
    // The second a is beyond the limit, so its b must not be added to the result of the first.
    ASSERT_EQ(result.getResults(0).size(), 1u);
    EXPECT_EQ(result.getResult(0).getNodes(0), Slices{"1"});
}

TEST(XmlReader, StopsOnlyWhenEveryPathHasReachedItsLimit) {
    // The damage lies behind both a elements, so an error shows that the pass went on to that
    // point.
    const auto seesTheDamage = [](std::vector<XPath> paths) {
        return read("<r v='0'><a><b>1</b></a><a/><damage></r>", path("/", std::move(paths))).hasError();
    };
    EXPECT_FALSE(seesTheDamage({path("r/@v", {}, 1), path("r/a", {}, 2)}));
    // A limit on the outer path is enough here because the child path has one as well and reaches
    // it within the same match.
    EXPECT_FALSE(seesTheDamage({path("r/a", {path("b", {}, 1)}, 1)}));
    // Only two a elements exist, so a limit of 3 is never reached and the pass runs into the
    // damage. In the next case "a[1]" can match just once, but an index is not a limit and does
    // not end the pass.
    EXPECT_TRUE(seesTheDamage({path("r/@v", {}, 1), path("r/a", {}, 3)}));
    EXPECT_TRUE(seesTheDamage({path("r/@v", {}, 1), path("r/a[1]")}));
}

TEST(XmlReader, AStoppedPassIsContinuedUntilItFails) {
    const std::string xml =
        "<?xml version='1.0' encoding='ISO-8859-15'?><r><a>1</a><s v='0'>2</s><a>3</a><a></r>";
    XmlReaderContextHolder holder;
    // The same text, paths and holder are used for each call; only the stop path changes.
    const auto pass = [&](const char* stopPath) {
        return readXml(xml.data(), xml.size(),
                       path("/", {path("r/a"), path("r/s"), path("r/s/@v"), path("r/a[2]")}), stopPath,
                       &holder, "");
    };

    const XmlLeseErgebnis first = pass("r/s");
    EXPECT_EQ(first.getNodes(0), Slices{"1"});
    // The pass halts before the element it stops at, so neither its content nor its attribute is
    // recorded yet.
    EXPECT_FALSE(first.hasError() || first.hasValues(1) || first.hasValues(2));

    const XmlLeseErgebnis second = pass("");
    EXPECT_THAT(second.getErrorMessage(),
                StartsWith("Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte "));
    // Only what lies behind the stop is reported, and matches found before the damage are kept
    // despite the error. The count of elements carries over: the 3 is the second a of the document
    // and so answers "r/a[2]", though it is the first one in this pass.
    EXPECT_EQ(second.getNodes(0), Slices{"3"});
    EXPECT_EQ(second.getText(1), "2");
    EXPECT_EQ(second.getText(3), "3");
    // The declaration was read in the first pass, and the continued one still knows about it.
    EXPECT_TRUE(second.hasEncodingDeclaration());

    // Once a pass has failed, calling again with the same holder gives no more matches.
    EXPECT_FALSE(pass("").hasValues(0));
}

TEST(XmlReader, AContinuedPassKnowsTheOpenElementsAndEndsWithTheDocument) {
    const std::string xml = "<r><a><b>1</b><b>2</b></a></r>";
    XmlReaderContextHolder holder;
    readXml(xml.data(), xml.size(), XPath(), "r/a/b[2]", &holder, "");
    // The element at which the first pass stopped is itself still found. This pass has no stop
    // path or limit and reaches the end of the document, so the next call has nothing left to
    // match.
    EXPECT_EQ(readXml(xml.data(), xml.size(), XPath("r/a/b[2]"), "", &holder, "").getText(0), "2");
    EXPECT_FALSE(readXml(xml.data(), xml.size(), XPath("r"), "", &holder, "").hasValues(0));
}

TEST(XmlReader, ADeclaredEncodingMustBeTheExpectedOne) {
    // A missing declaration is accepted, and the names of encodings are compared without regard to
    // case.
    EXPECT_FALSE(read("<?xml version='1.0'?><r/>", XPath()).hasEncodingDeclaration());
    EXPECT_FALSE(read("<?xml version='1.0' encoding='iso-8859-15'?><r/>", XPath()).hasError());

    const XmlLeseErgebnis result = read("<?xml version='1.0' encoding='UTF-8'?><r/>", XPath("r"));
    EXPECT_EQ(result.getStatus(), XmlLeseErgebnis::kWrongEncoding);
    EXPECT_EQ(result.getErrorMessage(),
              R"(Falsches Encoding der XML-Daten: "UTF-8". Erwartetes Encoding ist "ISO-8859-15")");
    EXPECT_TRUE(result.hasEncodingDeclaration());

    // The error comes from the result object itself, constructed here without any parsing.
    EXPECT_EQ(XmlLeseErgebnis(XmlLeseErgebnis::Entries(), "Klingon", true).getErrorMessage(),
              "Konnte Transcoder für \"Klingon\" nicht initialisieren"_l9);
}

TEST(XmlReader, SlicesAreExactInEveryEncodingThatItReads) {
    const std::string latin9 = "<r>€<ö ü='ä'>€</ö></r>"_l9;
    const std::string utf8 = latin9::toUtf8(latin9);
    const std::string declared = "<?xml version='1.0' encoding='UTF-8'?>" + utf8;
    const std::string mark = "\xEF\xBB\xBF";
    // Without an expected encoding, text that has neither a declaration nor a byte order mark is
    // read as ISO-8859-15; the word "encoding" in a comment does not count as a declaration. The
    // slices keep the bytes of the document, so the euro sign comes back as three bytes from
    // UTF-8. The mark and the euro sign before the element shift the byte offsets against the
    // character count.
    const struct {
        std::string xml;
        const char *expected, *text;
    } cases[] = {
        {latin9, "", "€ä"_l9},
        {"<?xml version='1.0'?><!--encoding-->" + latin9, "", "€ä"_l9},
        {declared, "", "\xE2\x82\xAC\xC3\xA4"},
        {mark + utf8, "", "\xE2\x82\xAC\xC3\xA4"},
        {mark + declared, "", "\xE2\x82\xAC\xC3\xA4"},
        {mark + declared, "UTF-8", "\xE2\x82\xAC\xC3\xA4"},
    };
    for (const auto& [xml, expected, text] : cases) {
        const XmlLeseErgebnis result = read(xml, path("/", {path("r/ö"_l9), path("r/ö/@ü"_l9)}), expected);
        EXPECT_EQ(result.getText(0) + result.getText(1), text) << xml << result.getErrorMessage();
    }
}

/// The letters in which windows-1252 differs from ISO-8859-15.
std::string toWindows1252(std::string latin9) {
    // The euro sign differs as well, 0x80 against 0xA4, but is not converted, so it must not occur
    // in the input.
    const std::pair<char, char> letters[] = {
        {"Š"_l9[0], '\x8A'}, {"Œ"_l9[0], '\x8C'}, {"Ž"_l9[0], '\x8E'}, {"š"_l9[0], '\x9A'},
        {"œ"_l9[0], '\x9C'}, {"ž"_l9[0], '\x9E'}, {"Ÿ"_l9[0], '\x9F'},
    };
    for (const auto& [from, to] : letters) {
        std::ranges::replace(latin9, from, to);
    }
    return latin9;
}

TEST(XmlReader, FindsAnAttributeByItsNameInTheEncodingOfTheDocument) {
    const std::string windows1252 = "<?xml version='1.0' encoding='windows-1252'?>";
    const std::string tag = "<r a='0' ŠŒŽšœžŸ='1' Ÿ='2'/>"_l9;
    // The query is written in ISO-8859-15 whatever the document uses, so names have to be
    // converted before they are compared with the source bytes. The long name ends in the short
    // one, which a search for "Ÿ" must not mistake for a match. In the UTF-7 row "+AOQ-" stands
    // for "ä".
    const struct {
        const char* label;
        std::string xml;
        const char *expected, *path, *value;
    } cases[] = {
        {"windows-1252", windows1252 + toWindows1252(tag), "", "r/@ŠŒŽšœžŸ"_l9, "1"},
        {"windows-1252 as expected", windows1252 + toWindows1252(tag), "windows-1252", "r/@ŠŒŽšœžŸ"_l9, "1"},
        {"windows-1252, a name behind a longer one", windows1252 + toWindows1252(tag), "", "r/@Ÿ"_l9, "2"},
        {"windows-1252, with a prefix", windows1252 + toWindows1252("<r xmlns:Ž='u' Ž:Š='1'/>"_l9), "",
         "r/@Š"_l9, "1"},
        {"UTF-8", "<?xml version='1.0' encoding='UTF-8'?>" + latin9::toUtf8(tag), "", "r/@Ÿ"_l9, "2"},
        {"UTF-8 behind its mark", "\xEF\xBB\xBF" + latin9::toUtf8(tag), "", "r/@ŠŒŽšœžŸ"_l9, "1"},
        {"UTF-7, in which plain ASCII can stand for other letters",
         "<?xml version='1.0' encoding='UTF-7'?><r a='0' b+AOQ-='1'/>", "", "r/@bä"_l9, "1"},
        {"ISO-8859-15 undeclared", tag, "", "r/@ŠŒŽšœžŸ"_l9, "1"},
        {"ISO-8859-15 as expected", tag, "ISO-8859-15", "r/@Ÿ"_l9, "2"},
    };
    for (const auto& [label, xml, expected, query, value] : cases) {
        const XmlLeseErgebnis result = read(xml, XPath(query), expected);
        EXPECT_EQ(result.getErrorMessage(), "") << label;
        EXPECT_EQ(result.getNodes(0), Slices{value}) << label;
    }
}

TEST(XmlReader, MarkupThatIsNotAsciiYieldsNoSlices) {
    // The suffix s keeps the embedded zeros, which would otherwise end the string after its first
    // character.
    const std::string utf16 = "<\0r\0>\0x\0<\0/\0r\0>\0"s;
    const std::string ebcdic = "\x4C\x99\x6E\xA7\x4C\x61\x99\x6E";
    // Slices are cut from the source bytes, which needs markup written as plain ASCII, so these
    // documents are refused even where the expected encoding agrees with them. The last row is
    // refused because its UTF-8 mark contradicts the expected encoding.
    const std::pair<std::string, const char*> cases[] = {
        {"\xFF\xFE" + utf16, ""},
        {"\xFF\xFE" + utf16, "ISO-8859-15"},
        {"\xFF\xFE" + utf16, "UTF-16"},
        {"<?xml version='1.0' encoding='UTF-16LE'?>" + utf16, ""},
        {"<?xml version='1.0' encoding='IBM037'?>" + ebcdic, ""},
        {ebcdic, "IBM037"},
        {"<?xml version='1.0' encoding='UTF-7'?>+ADw-r+AD4-x+ADw-/r+AD4-", ""},
        {"\xEF\xBB\xBF<r>x</r>", "ISO-8859-15"},
    };
    for (const auto& [xml, expected] : cases) {
        const XmlLeseErgebnis result = read(xml, XPath("r"), expected);
        EXPECT_EQ(result.getStatus(), XmlLeseErgebnis::kParseError)
            << testing::PrintToString(xml) << expected;
        EXPECT_FALSE(result.hasValues(0));
    }
}

TEST(XmlReader, RefusesWhatIsMalformedOrDangerous) {
    const auto nested = [](int depth) { return repeated("<r>", depth) + repeated("</r>", depth); };
    // The second column is part of the message, so a row passes only if the intended check refused
    // it. Entity declarations are rejected even if unused, and so are attribute defaults, whose
    // values would have no place in the element's source. The rows with counts go one beyond a
    // limit of 256. In the last one the outer declaration counts too, giving 1 + 256 = 257
    // namespaces in force at once.
    const std::pair<std::string, const char*> cases[] = {
        {"", "in Zeile 1 Spalte 1. Nachricht: \""},
        {"<r>\n<a></a>", "in Zeile 2"},
        {"<r/><r/>", "in Zeile 1"},
        {"<!DOCTYPE r [\n\n<!ENTITY e 'x'>]><r/>", "in Zeile 3"},
        {"<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///dev/zero'>]><r>&e;</r>", "Entity"},
        {"<!DOCTYPE r [<!ENTITY % e SYSTEM 'http://127.0.0.1:9/x'>%e;]><r/>", "Entity"},
        {"<!DOCTYPE r [<!ENTITY e SYSTEM 'x' NDATA n>]><r/>", "Entity"},
        {"<!DOCTYPE r [<!ENTITY amp 'x'>]><r/>", "Entity"},
        {"<!DOCTYPE r [<!ATTLIST r v CDATA ''>]><r/>", "Vorgabewerte"},
        {"<!DOCTYPE r [<!ATTLIST r xmlns CDATA #FIXED 'u'>]><r/>", "Vorgabewerte"},
        {"<!DOCTYPE r [" + numbered("<!ATTLIST r v", " CDATA #IMPLIED>", 257) + "]><r/>", "256 Attribute"},
        {nested(257), "256 Ebenen"},
        {"<r><a" + numbered(" a", "='u'", 257) + "/></r>", "256 Attribute"},
        {"<r xmlns='u'><a" + numbered(" xmlns:a", "='u'", 256) + "/></r>", "256 Namensraum"},
    };
    for (const auto& [xml, reason] : cases) {
        const XmlLeseErgebnis result = read(xml, XPath("r"));
        EXPECT_EQ(result.getStatus(), XmlLeseErgebnis::kParseError) << xml;
        EXPECT_THAT(result.getErrorMessage(), HasSubstr(reason));
    }
    EXPECT_FALSE(read(nested(256), XPath("r")).hasError());
    // Exactly 256 is allowed, and namespace declarations are counted apart from attributes, so
    // this tag may carry 512 entries. Two such elements follow each other to show that the counts
    // start afresh for each.
    const std::string atTheLimits =
        concat("<a", numbered(" a", "='u'", 256), numbered(" xmlns:a", "='u'", 256), "/>");
    EXPECT_FALSE(read(concat("<r>", atTheLimits, atTheLimits, "</r>"), XPath("r")).hasError());
}

TEST(XmlReader, OpensNoFileThatADocumentNames) {
    const std::string file = testing::TempDir() + "XmlReaderTest.malformed";
    // The content is malformed on purpose: if the reader opened the file as a DTD or schema, an
    // error would show up. The temporary stream is closed at the end of this statement, so the
    // text is on disk before the reading starts.
    std::ofstream(file) << "<!malformed";
    const std::string xml = concat("<!DOCTYPE r SYSTEM 'file://", file,
                                   "'><r xmlns:s='http://www.w3.org/2001/XMLSchema-instance' ",
                                   "s:noNamespaceSchemaLocation='file://", file, "'>x</r>");
    const XmlLeseErgebnis result = read(xml, XPath("r"));
    std::filesystem::remove(file);
    EXPECT_EQ(result.getErrorMessage(), "");
    EXPECT_EQ(result.getText(0), "x");
}

}  // namespace
}  // namespace alvo::util::xml
