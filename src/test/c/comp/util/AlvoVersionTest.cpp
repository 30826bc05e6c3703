/*
 * Checks how version texts are parsed, written and compared.
 */
#include "comp/util/AlvoVersion.h"

#include <memory>

#include <gtest/gtest.h>

namespace alvo::util {
namespace {

TEST(AlvoVersion, IsReadFromTheRunsOfDigits) {
    const struct {
        const char *text, *written;
        bool valid;
    } cases[] = {
        {"Version 25/3-2, 0", "25, 3, 2, 0", true},
        {"1.2.3.4.99999", "1, 2, 3, 4", true},
        {"0.0.0.0", "", true},
        {"1.2.32767", "1, 2, 32767, 0", false},
        {"1.2.32768.4", "1, 2, 0, 0", false},
        {"", "", false},
    };
    // One object serves all cases, so parse must clear what the previous text left behind. Numbers
    // after the fourth are ignored; 32768 ends the reading, and the rest stays 0.
    AlvoVersion version;
    for (const auto& [text, written, valid] : cases) {
        version.parse(text);
        EXPECT_EQ(version.toString(), written) << text;
        EXPECT_EQ(version.isValid(), valid) << text;
    }
}

TEST(AlvoVersion, ComparesByItsFirstFourNumbers) {
    // The caller owns the returned object, hence the unique_ptr.
    const std::unique_ptr<AlvoVersion> product(AlvoVersion::getProductVersion());
    EXPECT_GT(*product, AlvoVersion(getRequiredHostVersion()));
    EXPECT_LT(*product, AlvoVersion("25.10.0.0"));
    EXPECT_EQ(AlvoVersion("1.2.3.4.5"), AlvoVersion(1, 2, 3, 4));
}

}  // namespace
}  // namespace alvo::util
