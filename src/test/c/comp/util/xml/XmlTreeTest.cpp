/*
 * Reads small documents into a tree and checks what its elements hold, then checks that faulty
 * ones end in an exception whose message names the line or the rule they break.
 */
#include "comp/util/xml/XmlTree.h"

#include <gmock/gmock.h>

#include "comp/base/Latin9.h"

namespace alvo::util::xml {
namespace {

TEST(XmlTree, HoldsNamesAttributesTextsAndLinesInLatin9) {
    const XmlElement root = readXmlTree(
        "<?xml version='1.0' encoding='UTF-8'?>\n"
        "<a>eins<b preis='5 &#8364;'/>\n"
        "<c><d/></c>&lt;\xC3\xA4<![CDATA[&]]></a>");

    // The element's own pieces of text are joined: "eins", the line feed between b and c, then the
    // reference, the umlaut and the CDATA section. The children add nothing to it.
    EXPECT_EQ(root.text, "eins\n<ä&"_l9);
    ASSERT_EQ(root.children.size(), 2U);
    EXPECT_EQ(root.find("b")->get("preis"), "5 €"_l9);
    EXPECT_EQ(root.find("b")->get("menge"), "");
    EXPECT_EQ(root.find("c")->line, 3U);
    // find looks at direct children only, and d lies below c.
    EXPECT_EQ(root.find("d"), nullptr);
}

TEST(XmlTree, RefusesFaultyAndHostileDocuments) {
    std::string deep;
    for (int depth = 0; depth < 100'000; ++depth) {
        deep += "<a>";
    }
    const std::pair<std::string, const char*> cases[] = {
        {"", "Zeile 1"},
        {"<a>\n<b></a>", "Zeile 2"},
        {"<a>\n&#1046;</a>", "Zeichen fehlt in ISO-8859-15"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]><a>&e;</a>", "Entity-Deklarationen"},
        {deep, "tiefer als 256"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { readXmlTree(faulty.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(faulty.second)));
    }
}

}  // namespace
}  // namespace alvo::util::xml
