/*
 * Round-trips data through authenticated encryption, then checks that a changed message, key or
 * associated data is refused with an empty result.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/System/AesGcm.hpp"
#include "Platform/System/Crypto.hpp"

namespace platform {
namespace aes_gcm_tests {

TEST(AesGcmTest, SealsAndOpensWithTheSameKeyAndAssociatedData) {
    const std::string key = randomBytes(AesGcm::keySize);
    for (std::string plain : {std::string(), std::string("pin 739164"), std::string(5000, 'x')}) {
        auto sealed = AesGcm::seal(key, plain, "acct|line");
        ASSERT_TRUE(sealed);
        // Sealing adds a fixed overhead, so an empty text still yields nonceSize + tagSize bytes.
        EXPECT_EQ(sealed->size(), plain.size() + AesGcm::nonceSize + AesGcm::tagSize);
        // Searching for an empty string succeeds at position 0, which would fail the check below.
        if (!plain.empty()) {
            EXPECT_EQ(sealed->find(plain), std::string::npos);
        }
        EXPECT_EQ(AesGcm::open(key, *sealed, "acct|line"), plain);
    }
    // A fresh nonce each time.
    EXPECT_NE(AesGcm::seal(key, "same"), AesGcm::seal(key, "same"));
}

TEST(AesGcmTest, RefusesAnythingThatDoesNotAuthenticate) {
    const std::string key = randomBytes(AesGcm::keySize);
    auto sealed = *AesGcm::seal(key, "secret answer", "a|1");
    std::string flipped = sealed;
    // The offset skips the first nonceSize bytes, so the change lands beyond them.
    flipped[AesGcm::nonceSize + 2] ^= 1;
    std::string badTag = sealed;
    badTag.back() ^= 1;
    EXPECT_FALSE(AesGcm::open(key, flipped, "a|1"));
    EXPECT_FALSE(AesGcm::open(key, badTag, "a|1"));
    EXPECT_FALSE(AesGcm::open(key, sealed, "a|2"));
    EXPECT_FALSE(AesGcm::open(randomBytes(AesGcm::keySize), sealed, "a|1"));
    // One byte less than the sealed form of an empty text, too short to hold both nonce and tag.
    EXPECT_FALSE(AesGcm::open(key, sealed.substr(0, AesGcm::nonceSize + AesGcm::tagSize - 1), "a|1"));
    EXPECT_FALSE(AesGcm::seal("short key", "x"));
    EXPECT_FALSE(AesGcm::open("short key", sealed, "a|1"));
}

} // namespace aes_gcm_tests
} // namespace platform
