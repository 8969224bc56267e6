/*
 * Checks the MD5 helpers against known digests through every hex entry point, so they must agree
 * with one another as well as with the table. The helper for text refuses bytes that are not
 * UTF-8, while the ones for byte buffers hash whatever they are given.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/HMAC/MD5.hpp"
#include "VeltroCommon/Data/HMAC/MD5Digester.hpp"

namespace veltro {
namespace md5_digester_tests {

struct Vector {
    std::string text;
    std::string hex;
};

// RFC 1321 test suite, plus a text outside ASCII.
const std::vector<Vector> kVectors{
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
    {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
};

TEST(MD5DigesterTest, DigestIsLowerCaseHexOfTheUtf8Bytes) {
    for (const auto& v : kVectors) {
        EXPECT_EQ(MD5Digester::digest(v.text), v.hex) << v.text;
        EXPECT_EQ(MD5HexDigest(v.text), v.hex) << v.text;
        EXPECT_EQ(MD5(v.text), v.hex) << v.text;
    }
}

// 0xff can start no UTF-8 character, and 0xc3 opens a two-byte one whose second byte is absent.
// Both give nullopt, not a digest of the raw bytes.
TEST(MD5DigesterTest, TextThatIsNotUtf8HasNoDigest) {
    EXPECT_EQ(MD5Digester::digest("\xff\xfe"), std::nullopt);
    EXPECT_EQ(MD5Digester::digest("ok\xc3"), std::nullopt);  // cut in the middle of a character
}

TEST(MD5DigesterTest, ByteBufferDigests) {
    const std::string raw = MD5Digest("abc");
    // The result is 16 raw bytes, not 32 hex digits, and a wrong size must stop the test before
    // raw[15] is read.
    ASSERT_EQ(raw.size(), 16u);
    EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0x90);
    EXPECT_EQ(static_cast<unsigned char>(raw[15]), 0x72);
    // Bytes of any value, zero included, are all hashed.
    EXPECT_EQ(MD5HexDigest(std::string("a\0b", 3)), "70350f6027bce3713f6b76473084309b");
    // The explicit length 3 keeps the zero byte in the string; hashing that stopped there would
    // give the digest of "a".
    EXPECT_NE(MD5(std::string("a\0b", 3)), MD5("a"));
}

} // namespace md5_digester_tests
} // namespace veltro
