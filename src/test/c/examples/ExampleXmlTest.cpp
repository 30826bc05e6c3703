/*
 * Calls leseHerstellerId directly on small documents built around one transfer header. The number
 * is returned as soon as it has been read, so faults behind it do not matter, while a fault before
 * or inside it gives an empty string.
 */
#include <string>

#include <gtest/gtest.h>

#include "example-xml.h"

namespace example {
namespace {

// Wraps the given content in a header and root; davor goes ahead of the header and danach behind
// it.
std::string mitKopf(const std::string& kopf, const std::string& davor = "", const std::string& danach = "") {
    return "<Noktra>" + davor + "<TransferHeader>" + kopf + "</TransferHeader>" + danach + "</Noktra>";
}

/// `ebenen` levels of elements, the root's among them.
std::string verschachtelt(int ebenen) {
    std::string text;
    // Starts at 1 because the root is the first level: 256 gives 255 nested elements, which with
    // the root make 256.
    for (int ebene = 1; ebene < ebenen; ++ebene) {
        text += "<x>";
    }
    for (int ebene = 1; ebene < ebenen; ++ebene) {
        text += "</x>";
    }
    return text;
}

TEST(ExampleXml, ReadsTheFirstMakersNumberAndStopsBehindIt) {
    const std::string nummer = "<HerstellerID>74931</HerstellerID>";
    const struct {
        const char* label;
        std::string dokument;
        std::string erwartet;
    } cases[] = {
        {"plain", mitKopf(nummer), "74931"},
        {"broken behind the number", mitKopf(nummer + "<x>&kaputt;</x>"), "74931"},
        {"broken behind the header", mitKopf(nummer, "", "<DatenTeil>"), "74931"},
        {"broken inside the number", mitKopf("<HerstellerID>74931&kaputt;</HerstellerID>"), ""},
        {"broken before the header", mitKopf(nummer, "<x>&kaputt;</x>"), ""},
        {"a second number behind it", mitKopf(nummer + "<HerstellerID>11111</HerstellerID>"), "74931"},
        {"in a second header behind one without it",
         "<Noktra><TransferHeader/><TransferHeader>" + nummer + "</TransferHeader></Noktra>", "74931"},
        {"below another root", "<Anders><TransferHeader>" + nummer + "</TransferHeader></Anders>", ""},
        {"with the elements before it nested as deep as allowed", mitKopf(nummer, verschachtelt(256)),
         "74931"},
        {"with the elements before it nested one level deeper", mitKopf(nummer, verschachtelt(257)), ""},
        {"with an entity declared", R"(<!DOCTYPE Noktra [<!ENTITY n "74931">]>)" + mitKopf(nummer), ""},
    };
    for (const auto& [label, dokument, erwartet] : cases) {
        // A refused document gives an empty string, the same as one without a number at the
        // expected place.
        EXPECT_EQ(leseHerstellerId(dokument), erwartet) << label;
    }
}

}  // namespace
}  // namespace example
