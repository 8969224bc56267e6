/*
 * Pins the digest, MAC, hex, Base64, random and UUID helpers to known answers, and
 * KeyedHashComponent to hmacSha1. Digests and MACs come back as raw bytes in a string, so the
 * tables compare them through hex(). The UUID source is process-wide, and the test that replaces
 * it puts the default back. The signing tests use a pointer-and-length interface that returns zero
 * for success, and check what a refusal leaves in the caller's buffers.
 */
#include "Platform/System/Crypto.hpp"
#include "Platform/System/KeyedHashComponent.hpp"

#include <gtest/gtest.h>

#include <malloc.h>

#include <array>
#include <set>

namespace platform {
namespace crypto_tests {

// One row of the digest table. The input is a std::string so that it can carry a NUL byte, where a
// plain C string would end.
struct DigestCase {
    const char* name;
    std::string (*function)(std::string_view);
    std::string input;
    const char* expectedHex;
};

TEST(SystemCrypto, DigestsMatchPublishedVectors) {
    const DigestCase cases[] = {
        {"md5 empty", md5, "", "d41d8cd98f00b204e9800998ecf8427e"},
        {"md5 abc", md5, "abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"md5 message digest", md5, "message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"md5 embedded NUL", md5, std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
        {"sha1 abc", sha1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"sha256 abc", sha256, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(c.function(c.input)), c.expectedHex) << c.name;
    }
}

// One row of the MAC table; the function takes the key first and the message second.
struct MacCase {
    const char* name;
    std::string (*function)(std::string_view, std::string_view);
    std::string key;
    std::string message;
    const char* expectedHex;
};

TEST(SystemCrypto, MacsMatchPublishedVectors) {
    const MacCase cases[] = {
        {"RFC 2202 case 1", hmacSha1, std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
        {"RFC 2202 case 2", hmacSha1, "Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {"RFC 2202 case 6 (key longer than a block)", hmacSha1, std::string(80, '\xaa'),
         "Test Using Larger Than Block-Size Key - Hash Key First", "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {"empty key and message", hmacSha1, "", "", "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d"},
        {"RFC 4231 case 2", hmacSha256, "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hex(c.function(c.key, c.message)), c.expectedHex) << c.name;
    }
}

TEST(SystemCrypto, HexIsLowerCaseTwoDigitsPerByte) {
    // The explicit length keeps the leading zero byte, at which a bare literal would end. Byte
    // 0x0f must give 0f, not f.
    EXPECT_EQ(hex(std::string("\x00\x0f\xa0\xff", 4)), "000fa0ff");
    EXPECT_EQ(hex(""), "");
}

TEST(SystemCrypto, Base64RoundTripsRfc4648Vectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},           {"f", "Zg=="},          {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xff\xfe", 3), "AP/+"},  // both non-alphanumeric digits
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(base64Encode(bytes), text);
        // For the empty text this needs an empty string, not nullopt, which is kept for malformed
        // text.
        EXPECT_EQ(base64Decode(text), bytes) << text;
    }
    // No line breaks however long the input.
    EXPECT_EQ(base64Encode(std::string(300, 'x')).find('\n'), std::string::npos);
}

TEST(SystemCrypto, Base64DecodeRejectsMalformedText) {
    const char* cases[] = {
        "Zg=",       // length not a multiple of four
        "Zg=a",      // digit after padding
        "Z===",      // too much padding
        "=Zg=",      // padding first
        "Zg==Zg==",  // padding inside the text
        "Zm9v====",  // a whole group of padding
        "Zm9v\n",    // line break
        "Zm 9",      // blank
        "Zm9-",      // URL alphabet
    };
    for (const char* text : cases) {
        EXPECT_EQ(base64Decode(text), std::nullopt) << text;
    }
}

// They come from the kernel's generator: the first call sets up no generator
// of the process's own (OpenSSL's holds about 200 KB for each thread asking).
TEST(SystemCrypto, RandomBytesHaveTheAskedLengthAndDifferWithoutAGeneratorKeptInTheProcess) {
    const std::size_t heldBefore = ::mallinfo2().uordblks;
    EXPECT_EQ(randomBytes(0).size(), 0u);
    const std::string a = randomBytes(32);
    const std::string b = randomBytes(32);
    EXPECT_EQ(a.size(), 32u);
    EXPECT_NE(a, b);
    // Three million bytes must come back whole, even if the source hands them out in pieces.
    EXPECT_EQ(randomBytes(3'000'000).size(), 3'000'000u);
    // The large string is gone at the end of its statement, so little more than a, b and whatever
    // randomBytes() kept can count here. 64 KiB leaves room for the two strings but not for a
    // generator of 200 KB.
    EXPECT_LT(::mallinfo2().uordblks, heldBefore + 64 * 1024);
}

// Accepts only the 8-4-4-4-12 form: 36 characters, hyphens at 8, 13, 18 and 23, digits or A to F
// elsewhere. Comparing the two conditions at each index catches a missing hyphen as well as a
// misplaced one.
bool isUpperCaseUUID(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = text[i];
        if (hyphen != (c == '-')) return false;
        if (!hyphen && !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    }
    return true;
}

TEST(SystemUUID, IsRandomVersion4InUpperCaseForm) {
    std::set<std::string> seen;
    for (int i = 0; i < 500; ++i) {
        const std::string id = makeUUID();
        ASSERT_TRUE(isUpperCaseUUID(id)) << id;
        // Index 14 opens the third group and holds the version. Index 19 opens the fourth, whose
        // top two bits are binary 10, which leaves 8, 9, A or B.
        EXPECT_EQ(id[14], '4') << id;
        EXPECT_NE(std::string("89AB").find(id[19]), std::string::npos) << id;
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 500u);
}

TEST(SystemUUID, SourceCanBeReplacedAndRestored) {
    setUUIDSource([] { return std::string("00000000-0000-4000-8000-000000000001"); });
    EXPECT_EQ(makeUUID(), "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(makeUUID(), "00000000-0000-4000-8000-000000000001");
    // A null source brings the random default back; without this, later tests in the process would
    // get the fixed identifier.
    setUUIDSource(nullptr);
    EXPECT_NE(makeUUID(), makeUUID());
}

TEST(SystemKeyedHash, SignsWithTheKeyRecordBytes) {
    // The record's characters are themselves the key: the expected value is hmacSha1 over this
    // text as it stands, with no decoding first.
    const std::string record = "c2lnbmluZy1rZXktcmVjb3JkLW9mLXRoaXJ0eS10d28=";
    const std::string message = "GET\n/api/digital/x";
    std::array<unsigned char, 20> out{};
    // Starts at a wrong length, so a call that left it unset would be noticed.
    std::uint32_t written = 99;
    ASSERT_EQ(KeyedHashComponent::sign(record, reinterpret_cast<const unsigned char*>(message.data()),
                                       static_cast<std::uint32_t>(message.size()), out.data(), &written),
              0);
    EXPECT_EQ(written, 20u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()), out.size()), hmacSha1(record, message));

    // An empty message (even without a buffer) is signed.
    ASSERT_EQ(KeyedHashComponent::sign(record, nullptr, 0, out.data(), &written), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.data()), written), hmacSha1(record, ""));
}

TEST(SystemKeyedHash, RefusesUnusableArgumentsWithoutWriting) {
    const unsigned char msg[] = {'a', 'b'};
    struct Case {
        const char* name;
        std::string record;
        const unsigned char* msg;
        std::uint32_t len;
        bool withOut;
    };
    const Case cases[] = {
        {"empty key record", "", msg, 2, true},
        {"null message with a length", "key", nullptr, 2, true},
        {"no output buffer", "key", msg, 2, false},
    };
    for (const auto& c : cases) {
        std::array<unsigned char, 20> out;
        // A pattern rather than zeros, so that a stray write of zeros would show too.
        out.fill(0x5a);
        std::uint32_t written = 99;
        EXPECT_NE(KeyedHashComponent::sign(c.record, c.msg, c.len, c.withOut ? out.data() : nullptr, &written), 0)
            << c.name;
        // A refusal still sets the count to zero, so a caller that reads it finds no bytes to use.
        EXPECT_EQ(written, 0u) << c.name;
        for (unsigned char b : out) EXPECT_EQ(b, 0x5a) << c.name;
    }
    std::array<unsigned char, 20> out{};
    EXPECT_NE(KeyedHashComponent::sign("key", msg, 2, out.data(), nullptr), 0);
}

} // namespace crypto_tests
} // namespace platform
