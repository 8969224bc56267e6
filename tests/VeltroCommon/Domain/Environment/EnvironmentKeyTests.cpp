#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "VeltroCommon/Domain/Environment/AuthToken.hpp"
#include "VeltroCommon/Domain/Environment/Environment.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentKey.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {
namespace environment_key_tests {

struct KeyCase {
    EnvironmentKey key;
    const char* text;
    SigningGroup signing;
    ClientKeyGroup clientKeys;
    BusinessChatGroup businessChat;
};

constexpr KeyCase kKeys[] = {
    {EnvironmentKey::dev1, "DEV1", SigningGroup::QA, ClientKeyGroup::development, BusinessChatGroup::A},
    {EnvironmentKey::dev2, "DEV2", SigningGroup::QA, ClientKeyGroup::development, BusinessChatGroup::A},
    {EnvironmentKey::st1, "ST1", SigningGroup::QA, ClientKeyGroup::development, BusinessChatGroup::B},
    {EnvironmentKey::st2, "ST2", SigningGroup::QA, ClientKeyGroup::development, BusinessChatGroup::B},
    {EnvironmentKey::rtb1, "RTB1", SigningGroup::QA, ClientKeyGroup::RTB1, BusinessChatGroup::B},
    {EnvironmentKey::astage, "ASTAGE", SigningGroup::production, ClientKeyGroup::production, BusinessChatGroup::C},
    {EnvironmentKey::qaprod, "QAPROD", SigningGroup::production, ClientKeyGroup::production, BusinessChatGroup::D},
    {EnvironmentKey::prod, "PROD", SigningGroup::production, ClientKeyGroup::production, BusinessChatGroup::D},
    {EnvironmentKey::stage, "STAGE", SigningGroup::production, ClientKeyGroup::production, BusinessChatGroup::C},
};

// Every key answers the values of its own three groups, as the build settings hold them.
TEST(EnvironmentKey, EachKeyAnswersTheValuesOfItsGroups) {
    const auto& settings = BuildSettings::current();
    ASSERT_EQ(std::size(kKeys), allCases<EnvironmentKey>().size());
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        const auto& c = kKeys[i];
        SCOPED_TRACE(c.text);
        EXPECT_EQ(allCases<EnvironmentKey>()[i], c.key) << "declaration order";
        EXPECT_EQ(rawValue(c.key), c.text);
        EXPECT_EQ(fromRawValue<EnvironmentKey>(std::string_view(c.text)), c.key);
        EXPECT_EQ(c.key.signingGroup(), c.signing);
        EXPECT_EQ(c.key.clientKeyGroup(), c.clientKeys);
        EXPECT_EQ(c.key.businessChatGroup(), c.businessChat);

        const auto& signing = settings.signingGroup(c.signing);
        EXPECT_EQ(c.key.getMuleHMACKey(), signing.muleHMACKey);
        EXPECT_EQ(c.key.getXrkHMACKey(), signing.xrkHMACKey);
        EXPECT_EQ(c.key.getKeyedHashKey(), signing.keyedHashKey);
        EXPECT_EQ(c.key.getSurveyID(),
                  (SurveyID{signing.surveyDizeID, signing.surveyInterceptID, signing.surveyBrandID}));
        EXPECT_EQ(c.key.getBusinessChatIdentifier(), settings.businessChatIdentifier(c.businessChat));

        const auto& clientKeys = settings.clientKeys(c.clientKeys);
        const auto list = c.key.getAuthTokenList();
        EXPECT_EQ(list, (std::vector<nlohmann::json>{
                            {{"authTokenType", "Login"}, {"clientKey", clientKeys.login}},
                            {{"authTokenType", "Mag"}, {"clientKey", clientKeys.mag}},
                            {{"authTokenType", "Biometrics"}, {"clientKey", clientKeys.biometrics}},
                        }));
        Environment environment("e", c.key, "E", {});
        ASSERT_EQ(environment.authTokenList.size(), 3u);
        EXPECT_EQ(environment.getAuthToken(AuthTokenType::Mag)->clientKey, clientKeys.mag);
        EXPECT_EQ(environment.getAuthToken(AuthTokenType::Biometrics)->clientKey, clientKeys.biometrics);
    }
}

// The shipped values keep the groups apart, so a look-up into the wrong group shows.
TEST(EnvironmentKey, GroupsHoldDistinctValues) {
    const auto& qa = BuildSettings::current().signingGroup(SigningGroup::QA);
    const auto& production = BuildSettings::current().signingGroup(SigningGroup::production);
    EXPECT_EQ(EnvironmentKey::MULE_QA_HMAC_KEY(), qa.muleHMACKey);
    EXPECT_EQ(EnvironmentKey::XRK_QA_HMAC_KEY(), EnvironmentKey::MULE_QA_HMAC_KEY());
    EXPECT_NE(EnvironmentKey::MULE_PROD_HMAC_KEY(), EnvironmentKey::MULE_QA_HMAC_KEY());
    EXPECT_NE(EnvironmentKey::XRK_PROD_HMAC_KEY(), EnvironmentKey::MULE_PROD_HMAC_KEY());
    EXPECT_EQ(EnvironmentKey::SurveyBrandID_QA(), EnvironmentKey::SurveyBrandID_PROD());
    EXPECT_NE(EnvironmentKey::SurveyDizeID_QA(), EnvironmentKey::SurveyDizeID_PROD());
    EXPECT_NE(EnvironmentKey::SurveyInterceptID_QA(), EnvironmentKey::SurveyInterceptID_PROD());
    EXPECT_NE(qa.keyedHashKey, production.keyedHashKey);
    EXPECT_FALSE(qa.keyedHashKey.empty());

    std::set<std::string> clientKeys;
    for (auto group : allCases<ClientKeyGroup>()) {
        const auto& keys = BuildSettings::current().clientKeys(group);
        clientKeys.insert({keys.login, keys.mag, keys.biometrics});
    }
    EXPECT_EQ(clientKeys.size(), 9u);
    std::set<std::string> chats;
    for (auto group : allCases<BusinessChatGroup>()) {
        chats.insert(BuildSettings::current().businessChatIdentifier(group));
    }
    EXPECT_EQ(chats.size(), 4u);
}

TEST(EnvironmentKey, TextReadersMatchExactly) {
    for (const char* text : {"Prod", "prod", "", "DEV 1", "RTB1 "}) {
        EXPECT_FALSE(fromRawValue<EnvironmentKey>(std::string_view(text))) << text;
    }
    EXPECT_EQ(fromRawValue<AuthTokenType>(std::string_view("Biometrics")), AuthTokenType::Biometrics);
    EXPECT_FALSE(fromRawValue<AuthTokenType>(std::string_view("login")));

    struct Case {
        const char* name;
        nlohmann::json data;
        bool reads;
    };
    for (const auto& c : {
             Case{"complete", {{"authTokenType", "Login"}, {"clientKey", "k"}}, true},
             Case{"extra entries", {{"authTokenType", "Mag"}, {"clientKey", "k"}, {"x", 1}}, true},
             Case{"unknown kind", {{"authTokenType", "MAG"}, {"clientKey", "k"}}, false},
             Case{"kind not a text", {{"authTokenType", 1}, {"clientKey", "k"}}, false},
             Case{"key not a text", {{"authTokenType", "Login"}, {"clientKey", 5}}, false},
             Case{"no key", {{"authTokenType", "Login"}}, false},
             Case{"not an object", nlohmann::json::array({"Login", "k"}), false},
         }) {
        EXPECT_EQ(AuthToken::fromData(c.data).has_value(), c.reads) << c.name;
    }
    auto token = AuthToken::fromData({{"authTokenType", "Mag"}, {"clientKey", "abc"}});
    ASSERT_TRUE(token);
    EXPECT_EQ(token->authTokenType, AuthTokenType::Mag);
    EXPECT_EQ(token->clientKey, "abc");
}

} // namespace environment_key_tests
} // namespace veltro
