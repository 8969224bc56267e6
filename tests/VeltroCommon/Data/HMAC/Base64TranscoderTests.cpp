#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/HMAC/Base64Transcoder.hpp"

namespace veltro {
namespace base64_transcoder_tests {

std::string encode(const std::string& input) {
    std::string out(EstimateBas64EncodedDataSize(input.size()), '\0');
    std::size_t size = out.size();
    EXPECT_TRUE(Base64EncodeData(input.data(), input.size(), out.data(), &size));
    EXPECT_EQ(size, out.size());
    return out;
}

std::string decode(const std::string& input) {
    std::string out(EstimateBas64DecodedDataSize(input.size()), '\0');
    std::size_t size = out.size();
    EXPECT_TRUE(Base64DecodeData(input.data(), input.size(), out.data(), &size));
    out.resize(size);
    return out;
}

std::string bytes(std::size_t n) {
    std::string data(n, '\0');
    for (std::size_t i = 0; i < n; ++i) {
        data[i] = static_cast<char>((i * 37 + 11) & 0xFF);
    }
    return data;
}

TEST(Base64TranscoderTest, EncodedSizeCountsLineBreaks) {
    struct Case {
        std::size_t input;
        std::size_t expected;
    };
    const std::vector<Case> cases{
        {0, 0}, {1, 4}, {2, 4}, {3, 4}, {20, 28},
        {51, 68},
        {52, 74},    // 18 groups: one full line of 72 and its CR LF
        {54, 74},
        {55, 78},    // a break, then 4 characters
        {108, 148},  // two full lines, each with its break
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EstimateBas64EncodedDataSize(c.input), c.expected) << c.input;
    }
    EXPECT_EQ(EstimateBas64DecodedDataSize(0), 0u);
    EXPECT_EQ(EstimateBas64DecodedDataSize(1), 3u);
    EXPECT_EQ(EstimateBas64DecodedDataSize(4), 3u);
    EXPECT_EQ(EstimateBas64DecodedDataSize(5), 6u);
}

TEST(Base64TranscoderTest, EncodesStandardVectors) {
    const std::vector<std::pair<std::string, std::string>> vectors{
        {"", ""},           {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {std::string("\xfb\xff\xfe", 3), "+//+"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(encode(plain), encoded) << plain;
        EXPECT_EQ(decode(encoded), plain) << encoded;
    }
}

TEST(Base64TranscoderTest, BreaksLinesAfterEvery72Characters) {
    const std::string oneLine = encode(bytes(54));
    ASSERT_EQ(oneLine.size(), 74u);
    EXPECT_EQ(oneLine.substr(72), "\r\n");
    EXPECT_EQ(oneLine.find_first_of("\r\n"), 72u);

    const std::string twoLines = encode(bytes(55));
    ASSERT_EQ(twoLines.size(), 78u);
    EXPECT_EQ(twoLines.substr(72, 2), "\r\n");
    EXPECT_EQ(twoLines.substr(74), encode(bytes(55)).substr(74));
    EXPECT_EQ(twoLines.find_first_of("\r\n", 74), std::string::npos);
    EXPECT_EQ(twoLines.back(), '=');

    const std::string full = encode(bytes(108));
    EXPECT_EQ(full.substr(72, 2), "\r\n");
    EXPECT_EQ(full.substr(146, 2), "\r\n");

    // A signature-sized input never breaks.
    EXPECT_EQ(encode(bytes(20)).find_first_of("\r\n"), std::string::npos);
}

TEST(Base64TranscoderTest, RoundTripsAcrossLineBreaks) {
    for (std::size_t n : {1u, 2u, 3u, 53u, 54u, 55u, 200u, 1000u}) {
        const std::string data = bytes(n);
        EXPECT_EQ(decode(encode(data)), data) << n;
    }
}

TEST(Base64TranscoderTest, EncodeRefusesTooSmallBufferWithoutWriting) {
    const std::string input = bytes(20);
    std::string out(27, '#');
    std::size_t size = out.size();
    EXPECT_FALSE(Base64EncodeData(input.data(), input.size(), out.data(), &size));
    EXPECT_EQ(size, 27u);
    EXPECT_EQ(out, std::string(27, '#'));

    // A larger buffer than needed: the size becomes the estimate, the rest is untouched.
    std::string roomy(32, '#');
    size = roomy.size();
    EXPECT_TRUE(Base64EncodeData(input.data(), input.size(), roomy.data(), &size));
    EXPECT_EQ(size, 28u);
    EXPECT_EQ(roomy.substr(28), "####");
}

TEST(Base64TranscoderTest, DecodeSkipsWhiteSpaceAndForeignCharactersAndStopsAtPadding) {
    struct Case {
        std::string input;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"Zm9v\r\nYmFy", "foobar"},
        {" Zm 9v\tYm\vFy\f", "foobar"},
        {"Zm9v*YmFy!", "foobar"},
        {"Zg==Zm9v", "f"},                       // nothing after the first "="
        {"Zm8", "fo"},                           // three sextets, no padding
        {"Zg", "f"},                             // two sextets
        {"Z", ""},                               // one sextet makes no byte
        {std::string("Zm\0" "9v", 5), "foo"},     // the zero character is skipped
        {"Zm\xc3\xa9" "9v\xff", "foo"},          // bytes above 0x7F are skipped
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(decode(c.input), c.expected) << c.input;
    }
}

TEST(Base64TranscoderTest, DecodeFillsOutputAndRefusesTooSmallBuffer) {
    const std::string input = "Zm9vYg==";  // estimate 6
    std::string out(5, '#');
    std::size_t size = out.size();
    EXPECT_FALSE(Base64DecodeData(input.data(), input.size(), out.data(), &size));
    EXPECT_EQ(out, ".....");

    std::string exact(8, '#');
    size = 6;
    EXPECT_TRUE(Base64DecodeData(input.data(), input.size(), exact.data(), &size));
    EXPECT_EQ(size, 4u);
    EXPECT_EQ(exact, "foob..##");
}

TEST(Base64TranscoderTest, DecodeTableClassifiesEveryCharacter) {
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(kBase64DecodeTable[static_cast<unsigned char>(kBase64EncodeTable[i])], i);
    }
    EXPECT_EQ(kBase64DecodeTable[static_cast<unsigned char>('=')], -1);
    for (char c : {'\t', '\n', '\v', '\f', '\r', ' '}) {
        EXPECT_EQ(kBase64DecodeTable[static_cast<unsigned char>(c)], -2) << int(c);
    }
    EXPECT_EQ(kBase64DecodeTable[0], -5);
    for (char c : {'-', '_', '.', '*', '\x7f', '\x01'}) {
        EXPECT_EQ(kBase64DecodeTable[static_cast<unsigned char>(c)], -3) << int(c);
    }
}

} // namespace base64_transcoder_tests
} // namespace veltro
