/*
 * Checks the conversion between ISO-8859-15 bytes and the UTF-16 text of the XML parser, in both
 * directions. Characters without a counterpart must raise an error that names them, instead of
 * being replaced silently.
 */
#include "comp/util/xml/Transcoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/base/Concat.h"
#include "comp/base/Latin9.h"

#include "support/Thrown.h"

namespace alvo::util::xml {
namespace {

TEST(Transcoding, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    // Zero is left out because StrX receives a bare pointer here and can find the end of the text
    // only by a terminating zero.
    for (int byte = 1; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    EXPECT_EQ(StrX(XmlChString(bytes).get()).str(), bytes);
    // Even with an explicit length of 3 the result ends before the embedded zero.
    EXPECT_EQ(StrX(u"€\0x", 3).str(), "€"_l9);
    EXPECT_EQ(StrX(nullptr).str(), "");
}

TEST(Transcoding, ACharacterOutsideTheSetIsAnError) {
    EXPECT_THAT(support::thrownBy([] { StrX(u"1½"); }),
                testing::StartsWith("Fehler beim Transkodieren von Unicode zu ISO-8859-15. Nachricht: \""));
    EXPECT_EQ(StrX(u"ä").str(), "ä"_l9);
}

TEST(Transcoding, TheErrorNamesTheCharacterThatCannotBeWritten) {
    // A surrogate pair is reported as the one code point it encodes, 1F600, while an unpaired half
    // is reported by its own value, such as D800.
    const std::pair<std::u16string_view, const char*> cases[] = {
        {u"x\u0100y", "100"},     {u"1½", "BD"},         {u"\u00A4", "A4"},        {u"a\U0001F600b", "1F600"},
        {u"\U0001F600", "1F600"}, {u"1\u200B2", "200B"}, {u"\u0100\u0101", "100"}, {u"a\xD800", "D800"},
        {u"a\xDC00z", "DC00"},
    };
    for (const auto& [text, codePoint] : cases) {
        EXPECT_THAT(support::thrownBy([text = text] { StrX(text.data(), text.size()); }),
                    testing::HasSubstr(concat("Nachricht: \"char 0x", codePoint,
                                              " is not representable in 'ISO-8859-15' encoding\"")))
            << codePoint;
    }
}

}  // namespace
}  // namespace alvo::util::xml
