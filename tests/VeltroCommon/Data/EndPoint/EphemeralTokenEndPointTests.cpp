/*
 * Checks that the token endpoint uses the tokenizer server's link in both languages, falls back to
 * the bare path without one, and compares and hashes as equal when created twice.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VeltroCommon/Data/EndPoint/EphemeralTokenEndPoint.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace ephemeral_token_end_point_tests {

class EphemeralTokenEndPointTest : public testing::EndPointTestEnvironment {};

TEST_F(EphemeralTokenEndPointTest, TokenizerLinkInBothLanguages) {
    loadBilingualEnvironment();
    // Hides the fixture's Language within this test, because that one carries the gateway link and
    // this endpoint needs the tokenizer link.
    struct Language {
        const char* tag;
        const char* base;
    };
    for (const auto& language : {Language{"en-US", "https://ephemeraltokenizer.example"},
                                 Language{"es-US", "https://es-ephemeraltokenizer.example/es"}}) {
        setLanguages({language.tag});
        const EndPointProtocol& endpoint = EphemeralTokenEndPoint::getEphemeralToken();
        EXPECT_EQ(endpoint.endpointString(),
                  std::string(language.base) + "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens");
        EXPECT_EQ(endpoint.method(), HttpMethod::POST);
    }

    auto a = EphemeralTokenEndPoint::getEphemeralToken();
    auto b = EphemeralTokenEndPoint::getEphemeralToken();
    EXPECT_EQ(a, b);
    // Equal endpoints must have equal hashes, or unordered containers would not find them again.
    EXPECT_EQ(std::hash<EphemeralTokenEndPoint>{}(a), std::hash<EphemeralTokenEndPoint>{}(b));
}

// The list does have a Mule link, which must not be used in place of the tokenizer link.
TEST_F(EphemeralTokenEndPointTest, WithoutATokenizerLinkThePathStandsAlone) {
    loadEnvironments({environment("bare", "ST1", link("Mule", "https://mule.example"))});
    EXPECT_EQ(EphemeralTokenEndPoint::getEphemeralToken().endpointString(),
              "/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens");
}

} // namespace ephemeral_token_end_point_tests
} // namespace veltro
