#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {
namespace {

bool allOf(const std::string& text, const std::function<bool(char)>& predicate) {
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}

bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool lowerHex(char c) { return digit(c) || (c >= 'a' && c <= 'f'); }
bool base64(char c) { return lower(c) || upper(c) || digit(c) || c == '+' || c == '/' || c == '='; }

bool isUUID(const std::string& text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !lowerHex(text[i])) {
            return false;
        }
    }
    return true;
}

// Both build kinds' settings files hold every value in the form its users expect.
TEST(BuildSettings, ResourceFilesHoldEveryValueInItsForm) {
    for (const char* name : {"Settings_qa.plist", "Settings_prod.plist"}) {
        SCOPED_TRACE(name);
        auto file = platform::AppContainer::resourcePath(name);
        ASSERT_TRUE(file);
        auto settings = BuildSettings::load(*file);
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->dizeId().size() == 11 && allOf(settings->dizeId(), lower));
        EXPECT_TRUE(settings->mccCode().size() == 3 && allOf(settings->mccCode(), digit));
        EXPECT_TRUE(settings->mncCode().size() == 3 && allOf(settings->mncCode(), digit));
        for (const auto* key : {&settings->sessionReplayAppKeyQA(), &settings->sessionReplayAppKeyProduction()}) {
            EXPECT_TRUE(key->size() == 32 && allOf(*key, lowerHex)) << *key;
        }
        EXPECT_NE(settings->sessionReplayAppKeyQA(), settings->sessionReplayAppKeyProduction());
        EXPECT_TRUE(settings->apiKeyName().size() == 11 && allOf(settings->apiKeyName(), upper));
        EXPECT_TRUE(settings->defaultHMACKey().size() == 172 && allOf(settings->defaultHMACKey(), base64));
        const auto& test = settings->group(EnvironmentGroup::test);
        const auto& production = settings->group(EnvironmentGroup::production);
        EXPECT_TRUE(test.muleHMACKey.size() == 17 && allOf(test.muleHMACKey, lower));
        EXPECT_TRUE(production.muleHMACKey.size() == 76 && allOf(production.muleHMACKey, base64));
        EXPECT_EQ(test.keyedHashKey.size(), 32u);
        EXPECT_EQ(production.keyedHashKey.size(), 32u);
        EXPECT_NE(test.keyedHashKey, production.keyedHashKey);
        EXPECT_TRUE(isUUID(test.businessChatIdentifier));
        EXPECT_TRUE(isUUID(production.businessChatIdentifier));
        EXPECT_NE(test.businessChatIdentifier, production.businessChatIdentifier);
        EXPECT_EQ(settings->blockedHosts().size(), 4u);
        EXPECT_FALSE(settings->keychainService().empty());
        EXPECT_FALSE(settings->keychainGroup().empty());
        EXPECT_TRUE(platform::AppContainer::isPlainFileName(settings->appGroup())) << settings->appGroup();
        EXPECT_TRUE(settings->defaultMDN().size() == 10 && allOf(settings->defaultMDN(), digit));
    }
}

TEST(BuildSettings, CurrentReadsTheFileOfTheBuildKind) {
#if defined(VELTRO_BUILD_KIND_PRODUCTION)
    EXPECT_EQ(BuildSettings::fileName(), "Settings_prod.plist");
#else
    EXPECT_EQ(BuildSettings::fileName(), "Settings_qa.plist");
#endif
    auto fromFile = BuildSettings::load(*platform::AppContainer::resourcePath(BuildSettings::fileName()));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(BuildSettings::current().appGroup(), fromFile->appGroup());
    EXPECT_EQ(BuildSettings::current().dizeId(), fromFile->dizeId());
}

TEST(BuildSettings, UnreadableOrPartialFiles) {
    auto dir = platform::AppContainer::root() / "settings-test";
    std::filesystem::create_directories(dir);
    auto write = [&dir](const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    EXPECT_FALSE(BuildSettings::load(dir / "absent.plist"));
    EXPECT_FALSE(BuildSettings::load(write("garbage.plist", "not a property list")));
    EXPECT_FALSE(BuildSettings::load(write("array.plist", "<plist version=\"1.0\"><array/></plist>")));

    auto partial = BuildSettings::load(write(
        "partial.plist",
        "<plist version=\"1.0\"><dict><key>dizeId</key><integer>5</integer>"
        "<key>apiKeyName</key><string>ABCDEFGHIJK</string>"
        "<key>blockedHosts</key><array><string>a.example</string><integer>1</integer></array></dict></plist>"));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->apiKeyName(), "ABCDEFGHIJK");
    EXPECT_EQ(partial->dizeId(), "") << "a value of another type reads as empty";
    EXPECT_EQ(partial->group(EnvironmentGroup::production).keyedHashKey, "");
    EXPECT_EQ(partial->blockedHosts(), (std::vector<std::string>{"a.example"}));
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace veltro
