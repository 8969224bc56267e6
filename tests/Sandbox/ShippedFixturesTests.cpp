#include <gtest/gtest.h>

#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace shipped_fixtures_tests {

// The shipped fixture folder and the build settings' keys: the launch road's
// calls answer for every test account that can sign in.
class SandboxShippedFixtures : public sandboxtest::SandboxServerFixture {
protected:
    void SetUp() override {
        SandboxServerFixture::SetUp();
        options.fixturesDir = sandbox::SandboxOptions::defaultFixturesDir();
        options.keys.reset();
    }

    void expectAccountDocuments(const std::string& token, const std::string& accountId) {
        for (const std::string& target : {std::string("/api/digital/usr/users"), "/api/digital/accounts/" + accountId,
                                         "/api/digital/sub/accounts/" + accountId + "/subscriptions"}) {
            auto res = signedGet(target, token);
            ASSERT_TRUE(res) << target;
            EXPECT_EQ(res->status, 200) << target << " " << res->body;
            EXPECT_FALSE(nlohmann::json::parse(res->body, nullptr, false).is_discarded()) << target;
        }
    }
};

TEST_F(SandboxShippedFixtures, DeviceSessionOfTheDefaultLine) {
    const std::string mdn = veltro::BuildSettings::current().defaultMDN();
    const auto* device = server().accounts()->device(mdn);
    ASSERT_NE(device, nullptr) << "no device for the default MDN " << mdn;
    expectAccountDocuments(magToken(mdn), device->accountId);
}

TEST_F(SandboxShippedFixtures, EveryUserThatMaySignInReadsItsAccount) {
    const auto population = server().accounts();
    ASSERT_FALSE(population->users().empty());
    for (const auto& user : population->users()) {
        if (user.locked) continue;
        SCOPED_TRACE(user.username);
        const auto session = login(user.username, user.password);
        ASSERT_TRUE(session.contains("access_token"));
        expectAccountDocuments(session["access_token"], user.primaryAccountId);
    }
}

TEST_F(SandboxShippedFixtures, LaunchDocumentsInBothLanguages) {
    for (const std::string& target : {std::string("/content/app/i18n/veltro/ios/config/en_us.json"),
                                     std::string("/es/content/app/i18n/veltro/ios/config/es_us.json"),
                                     std::string("/content/app/i18n/veltro/ios/en_us.json"),
                                     std::string("/es/content/app/i18n/veltro/ios/es_us.json")}) {
        auto res = get(target);
        ASSERT_TRUE(res) << target;
        EXPECT_EQ(res->status, 200) << target;
        EXPECT_TRUE(nlohmann::json::parse(res->body, nullptr, false).is_object()) << target;
    }
}

// The content server's pictures: PNG files of content/images and nothing else.
TEST_F(SandboxShippedFixtures, ContentPicturesAreServedAsPNG) {
    for (const char* name : {"phone.png", "tablet.png", "promo-banner.png"}) {
        auto res = get(std::string("/content/dam/veltro/images/") + name);
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 200) << name;
        EXPECT_EQ(res->get_header_value("Content-Type").rfind("image/png", 0), 0u) << name;
        EXPECT_EQ(res->body.rfind(std::string("\x89PNG\r\n\x1A\n", 8), 0), 0u) << name;
    }
    for (const char* name : {"missing.png", "..%2Faccounts.json", "phone.txt", ".png"}) {
        auto res = get(std::string("/content/dam/veltro/images/") + name);
        ASSERT_TRUE(res) << name;
        EXPECT_EQ(res->status, 404) << name;
    }
}

} // namespace shipped_fixtures_tests