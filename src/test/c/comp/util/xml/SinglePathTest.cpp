/*
 * Checks reading and replacing at a single path within an XML text. readRawAt returns the source
 * bytes, readValueAt resolves them to plain ISO-8859-15 text, and transformAt returns the document
 * with the matching contents exchanged. Reading ends at the first match, while transforming goes
 * through the whole document, so the two respond differently to damage further on.
 */
#include "comp/util/xml/SinglePath.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

#include "support/Thrown.h"

namespace alvo::util::xml {
namespace {

using support::thrownBy;
using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

TEST(SinglePath, AValueIsTheTextUpToTheFirstChildElement) {
    // Line breaks written as CR LF or CR become LF, but a CR written as &#13; survives. Comments
    // and processing instructions vanish, even where they contain "<b>", and CDATA counts as text.
    // The raw reading of the same content keeps all of it unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {" ä\t\n"_l9, " ä\t\n"_l9},
        {"a\r\nb\rc&#13;", "a\nb\nc\r"},
        {"Müller &amp; S&#246;hne &#x20AC;€"_l9, "Müller & Söhne €€"_l9},
        {"<!--c-->1<![CDATA[<2>]]><?p i?>3", "1<2>3"},
        {"1<p:b>2</p:b>3", "1"},
        {"<!--><b>--><?p <b>?><![CDATA[<b>]]>&lt;<b/>2", "<b><"},
        {"<b>2</b>", ""},
    };
    for (const auto& [content, value] : cases) {
        const std::string xml = concat("<r xmlns:p='u'><a>", content, "</a></r>");
        EXPECT_EQ(readValueAt(xml, "r/a"), value);
        EXPECT_EQ(readRawAt(xml, "r/a"), content);
    }
    // XML forbids "]]>" in element text but allows it in an attribute value, so a value must not
    // be resolved as if it were element content.
    EXPECT_EQ(readValueAt("<r v='a]]>b'/>", "r/@v"), "a]]>b");
    // The tab stays a tab, though attribute normalisation in an XML parser would turn it into a
    // blank.
    EXPECT_EQ(readValueAt("<r v='a]]>b&amp;\t'/>", "r/@v"), "a]]>b&\t");
}

TEST(SinglePath, AValueThatCannotBeResolvedThrows) {
    const std::string prefix = "Fehler beim Auflösen der XML-Daten von \"r\""_l9;
    // The message names resolving, not reading: the entity x only fails once its value is needed.
    EXPECT_THAT(thrownBy([] { readValueAt("<!DOCTYPE r SYSTEM 'unread'><r>A&x;B</r>", "r"); }),
                StartsWith(prefix + " bei Zeile 1 Spalte "));
    // The message names the first character that has no place in ISO-8859-15. U+00A4 is one of
    // them, because that set has the euro sign at byte A4. For U+0100 followed by U+0101 the first
    // is reported.
    const struct {
        const char *xml, *path, *codePoint;
    } outsideTheSet[] = {
        {"<r>&#x4E00;</r>", "r", "4E00"},     {"<r>&#xA4;</r>", "r", "A4"},
        {"<r>&#x1F600;</r>", "r", "1F600"},   {"<r>1&#x200B;2</r>", "r", "200B"},
        {"<r>&#x200B;</r>", "r", "200B"},     {"<r>x&#x100;y</r>", "r", "100"},
        {"<r>a&#x1F600;b</r>", "r", "1F600"}, {"<r>&#x100;&#x101;</r>", "r", "100"},
        {"<r v='&#x100;'/>", "r/@v", "100"},
    };
    for (const auto& [xml, path, codePoint] : outsideTheSet) {
        EXPECT_THAT(thrownBy([xml = xml, path = path] { readValueAt(xml, path); }),
                    AllOf(StartsWith(concat("Fehler beim Auflösen der XML-Daten von \""_l9, path,
                                            "\" (XMLException). Code: ")),
                          EndsWith(concat("Nachricht: \"char 0x", codePoint,
                                          " is not representable in 'ISO-8859-15' encoding\""))))
            << xml;
    }
    EXPECT_EQ(readValueAt("<r>&lt;</r>", "r"), "<");
}

TEST(SinglePath, OnlyDamageBeforeTheFirstMatchCounts) {
    // Reading stops behind the first match, so neither the unclosed element nor the text after the
    // root is reached. In the last case the stray "&" comes before the match and is reported.
    EXPECT_EQ(readValueAt("<r><a>1</a><a>2</r>", "r/a"), "1");
    EXPECT_EQ(readValueAt("<r>1</r>damage", "r"), "1");
    EXPECT_EQ(readRawAt("<r/>", "r/a"), "");
    EXPECT_THAT(thrownBy([] { readValueAt("<r>&<a>1</a></r>", "r/a"); }),
                StartsWith("Fehler beim Lesen der XML-Daten (XPath: r/a): Fehler beim Einlesen"));
}

TEST(SinglePath, TransformingTouchesNothingButTheMatchingContents) {
    // An empty element is opened up to take the new content and keeps its attributes, blanks and
    // prefix, but stays "<a/>" if the new content is empty. A match nested inside another
    // disappears with the outer content.
    const struct {
        const char *xml, *newContent, *result;
    } cases[] = {
        {"<r>\r\n<b>ä</b></r>\n"_l9, "N", "<r>\r\n<b>ä</b></r>\n"_l9},
        {"<r><a>1<b/></a> <a x='/'>2</a ></r>", "N", "<r><a>N</a> <a x='/'>N</a ></r>"},
        {"<r><b/><a></a></r>", "N", "<r><b/><a>N</a></r>"},
        {"<r><a/><p:a xmlns:p='u/' /></r>", "N", "<r><a>N</a><p:a xmlns:p='u/' >N</p:a></r>"},
        {"<r><a/><a>1</a></r>", "", "<r><a/><a></a></r>"},
        {"<r><a>1<a>2</a>3</a></r>", "N", "<r><a>N</a></r>"},
        {"\xEF\xBB\xBF<a>1</a>", "N", "\xEF\xBB\xBF<a>N</a>"},
    };
    for (const auto& [xml, newContent, result] : cases) {
        EXPECT_EQ(transformAt(xml, "//a", newContent), result);
    }
    // The damage lies behind the only match, yet the call fails because the rest has to be read
    // too.
    EXPECT_THAT(thrownBy([] { transformAt("<a></a><", "a", "N"); }),
                StartsWith("Fehler beim Transformieren der XML-Daten (XPath: a): Fehler beim Einlesen"));
}

}  // namespace
}  // namespace alvo::util::xml
