/*
 * Drives the writer through fixed sequences of calls and compares the whole string it filled with
 * the expected one, so line breaks, tabs and escapes count as much as the names. Attributes and
 * namespaces go into the start tag written just before them, which is why the order of the calls
 * matters. The last test catches the writer's exceptions and checks that the failed calls added
 * nothing to the output.
 */
#include "comp/util/xml/XmlStreamWriter.h"

#include <gtest/gtest.h>

#include "comp/base/Latin9.h"

#include "support/Thrown.h"

namespace alvo::util::xml {
namespace {

TEST(XmlStreamWriter, IndentsWithTabsOnCrLfLines) {
    // The writer appends to the string it is given, so this text has to survive in front of the
    // declaration.
    std::string output = "kept";
    XmlStreamWriter writer(&output, "ISO-8859-15", true);
    writer.setDefaultNamespace("U");
    writer.writeStartDocument();
    writer.writeStartElement("Wurzel");
    writer.writeStartElement("Erfolg");
    // An attribute value has its double quote escaped and its apostrophe left alone; in the
    // element text below, the double quote stays too.
    writer.writeAttribute("art", "1<2&\"3'");
    writer.writeTextElementIfNotEmpty("Telenummer", "4&2>\"ä"_l9);
    // An empty text leaves no trace here, while writeTextElement further down writes an empty Text
    // element.
    writer.writeTextElementIfNotEmpty("Ordnungsbegriff", "");
    writer.writeEndElement();
    writer.writeStartElement("Leer");
    writer.writeEndElement();
    writer.writeTextElement("Text", "");
    // Also closes Wurzel, which no call above has ended.
    writer.writeEndDocument();

    EXPECT_EQ(output,
              "kept<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n"
              "<Wurzel xmlns=\"U\">\r\n"
              "\t<Erfolg art=\"1&lt;2&amp;&quot;3'\">\r\n"
              "\t\t<Telenummer>4&amp;2&gt;\"ä</Telenummer>\r\n"
              "\t</Erfolg>\r\n"
              "\t<Leer></Leer>\r\n"
              "\t<Text/>\r\n"
              "</Wurzel>"_l9);
}

TEST(XmlStreamWriter, NamesFollowTheirNamespace) {
    std::string output;
    XmlStreamWriter writer(&output, "", false);
    writer.setPrefix("p", "P");
    writer.writeStartElement("P", "a");
    writer.writeNamespace("p", "P");
    // Comes after the start tag of a, so no declaration appears there, yet b is still found in
    // this namespace and written without a prefix.
    writer.setDefaultNamespace("TooLate");
    writer.writeAttribute("P", "x", "1");
    writer.writeAttribute("q", "ignored", "y", "2");
    writer.writeTextElement("TooLate", "b", "t");
    writer.writeTextElement("P", "c", "");
    writer.writeEmptyElement("q", "ignored", "d");
    // With three names the prefix is taken as given and not declared. The namespace comes last
    // here, but in the middle for writeEmptyElement and writeAttribute.
    writer.writeStartElement("q", "e", "ignored");
    writer.writeEndDocument();

    EXPECT_EQ(output, R"(<p:a xmlns:p="P" p:x="1" q:y="2"><b>t</b><p:c/><q:d/><q:e></q:e></p:a>)");
}

TEST(XmlStreamWriter, NoTextEndsItsOwnMarkupEarly) {
    std::string output;
    XmlStreamWriter writer(&output, "", false);
    writer.writeDTD("a");
    writer.writeStartElement("a");
    writer.write(" raw='1'");
    // Each end mark in the text is divided between two sections: the first keeps the two brackets,
    // the next begins with the angle bracket.
    writer.writeCData("x]]>y]]>");
    writer.writeComment("a-->b");
    writer.writeProcessingInstruction("t", "x?>y");
    writer.writeProcessingInstruction("t");

    EXPECT_EQ(output,
              "<!DOCTYPE a><a raw='1'><![CDATA[x]]]]><![CDATA[>y]]]]><![CDATA[>]]>"
              "<!--a--&gt;b--><?t x?&gt;y?><?t?>");
}

TEST(XmlStreamWriter, MisuseThrowsAndWritesNothing) {
    std::string output;
    XmlStreamWriter writer(&output, "", true);
    writer.writeTextElement("a", "t");

    EXPECT_EQ(support::thrownBy<XmlStreamWriterException>([&] { writer.writeAttribute("x", "1"); }),
              "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist");
    EXPECT_EQ(support::thrownBy<XmlStreamWriterException>([&] { writer.writeEndElement(); }),
              "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.");
    EXPECT_EQ(support::thrownBy<XmlStreamWriterException>([&] { writer.writeStartElement("U", "b"); }),
              "Namensraum nicht gefunden");
    EXPECT_EQ(output, "<a>t</a>");
}

}  // namespace
}  // namespace alvo::util::xml
