#include "comp/util/xml/Transcoding.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "comp/base/Latin9.h"

#include "support/Thrown.h"

namespace alvo::util::xml {
namespace {

TEST(Transcoding, EveryByteSurvivesTheRoundTrip) {
    std::string bytes;
    for (int byte = 1; byte < 256; ++byte) {
        bytes += static_cast<char>(byte);
    }
    EXPECT_EQ(StrX(XmlChString(bytes).get()).str(), bytes);
    EXPECT_EQ(StrX(u"€\0x", 3).str(), "€"_l9);
    EXPECT_EQ(StrX(nullptr).str(), "");
}

TEST(Transcoding, ACharacterOutsideTheSetIsAnError) {
    EXPECT_THAT(support::thrownBy([] { StrX(u"1½"); }),
                testing::StartsWith("Fehler beim Transkodieren von Unicode zu ISO-8859-15. Nachricht: \""));
    EXPECT_EQ(StrX(u"ä").str(), "ä"_l9);
}

}  // namespace
}  // namespace alvo::util::xml
