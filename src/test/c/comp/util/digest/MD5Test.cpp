/*
 * Compares digests with the published RFC 1321 values while feeding the input in two parts, then
 * checks what a finalised object does when it is copied, compared or finalised again.
 */
#include "comp/util/digest/MD5.h"

#include <gtest/gtest.h>

#include "comp/util/StringHelpers.h"

namespace alvo::digest {
namespace {

std::string hex(const MD5::Digest& digest) {
    std::string text;
    // Each byte is widened to unsigned because the format %02x expects an integer, not a
    // character.
    for (const unsigned byte : digest) {
        text += util::formatMessage(2, "%02x", byte);
    }
    return text;
}

TEST(MD5, MatchesTheTestSuiteOfRfc1321) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases) {
        MD5 md5;
        // Splitting shows that buffering between calls works. For the 80-character text the second
        // 40 bytes cross the 64-byte block boundary, and for the one-character text the first part
        // is empty.
        const std::size_t half = text.size() / 2;
        md5.update(text.data(), 0, half);
        EXPECT_EQ(hex(md5.digest(text.data(), half, text.size() - half)), digest) << text;
    }
}

TEST(MD5, ASecondFinalisationGoesOnFromTheFirst) {
    MD5 empty;
    MD5 a;
    empty.finalize();
    a.digest("a", 0, 1);
    // The digest of "a" begins with 0c and that of the empty text with d4, so a sorts first.
    EXPECT_EQ(a.compare(empty), -1);

    MD5 again = empty;
    EXPECT_EQ(again.compare(empty), 0);
    // Finalising changes the state again, so an object must be finalised only once for its digest
    // to stay valid.
    again.finalize();
    EXPECT_NE(again.compare(empty), 0);
}

}  // namespace
}  // namespace alvo::digest
