/*
 * Checks the settings that ship with the app and the rules by which a property list becomes a
 * `BuildSettings`. The shipped QA and production lists are read from the app's resources and each
 * value is held to a shape, such as a length and an alphabet, rather than to its literal text. The
 * loading rules are tried on small lists written into a scratch folder under the container root,
 * which those tests share by name, create at the start and remove at the end. The name helpers,
 * `load` and `current` meet in the expectation that the build kind chosen at compile time decides
 * which settings and environment list apply.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {
namespace build_settings_tests {

// `std::all_of` is true for an empty range, so the emptiness check is what makes a blank value
// fail instead of passing every alphabet.
bool allOf(const std::string& text, const std::function<bool(char)>& predicate) {
    return !text.empty() && std::all_of(text.begin(), text.end(), predicate);
}

bool lower(char c) { return c >= 'a' && c <= 'z'; }
bool upper(char c) { return c >= 'A' && c <= 'Z'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool lowerHex(char c) { return digit(c) || (c >= 'a' && c <= 'f'); }
// Tests the alphabet alone: `=` is accepted at any position, so a match does not prove that the
// text decodes.
bool base64(char c) { return lower(c) || upper(c) || digit(c) || c == '+' || c == '/' || c == '='; }

// Accepts the 8-4-4-4-12 layout in lower case: hyphens at indexes 8, 13, 18 and 23, and lower-case
// hex digits at the other 32 places. An identifier written with capitals is refused.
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
        // Must stop the test here, because the lines below dereference the optional.
        ASSERT_TRUE(settings);
        EXPECT_TRUE(settings->dizeId().size() == 11 && allOf(settings->dizeId(), lower));
        EXPECT_TRUE(settings->mccCode().size() == 3 && allOf(settings->mccCode(), digit));
        EXPECT_TRUE(settings->mncCode().size() == 3 && allOf(settings->mncCode(), digit));
        for (const auto* key : {&settings->sessionReplayAppKeyQA(), &settings->sessionReplayAppKeyProduction()}) {
            EXPECT_TRUE(key->size() == 32 && allOf(*key, lowerHex)) << *key;
        }
        // Catches one kind's key pasted into the other's slot, which the shape check above would
        // let through.
        EXPECT_NE(settings->sessionReplayAppKeyQA(), settings->sessionReplayAppKeyProduction());
        EXPECT_TRUE(settings->apiKeyName().size() == 11 && allOf(settings->apiKeyName(), upper));
        EXPECT_TRUE(settings->defaultHMACKey().size() == 172 && allOf(settings->defaultHMACKey(), base64));
        const auto& qa = settings->signingGroup(SigningGroup::QA);
        const auto& production = settings->signingGroup(SigningGroup::production);
        EXPECT_TRUE(qa.muleHMACKey.size() == 17 && allOf(qa.muleHMACKey, lower));
        // QA uses one key for both purposes, while production must hold two different ones, as
        // checked further down.
        EXPECT_EQ(qa.xrkHMACKey, qa.muleHMACKey);
        for (const auto* key : {&production.muleHMACKey, &production.xrkHMACKey}) {
            EXPECT_TRUE(key->size() == 76 && allOf(*key, base64)) << *key;
        }
        EXPECT_NE(production.xrkHMACKey, production.muleHMACKey);
        // Only the length counts here: any 32 bytes pass, since no alphabet is checked for these
        // keys.
        EXPECT_EQ(qa.keyedHashKey.size(), 32u);
        EXPECT_EQ(production.keyedHashKey.size(), 32u);
        EXPECT_NE(qa.keyedHashKey, production.keyedHashKey);
        for (const auto* group : {&qa, &production}) {
            EXPECT_TRUE(group->surveyBrandID.size() == 7 && allOf(group->surveyBrandID, lower));
            for (const auto* id : {&group->surveyDizeID, &group->surveyInterceptID}) {
                // The first underscore must sit at index 2, and the 15 characters after it must be
                // letters or digits, so a second underscore fails. The two characters before it
                // are not checked.
                EXPECT_TRUE(id->size() == 18 && id->find('_') == 2 &&
                            allOf(id->substr(3), [](char c) { return lower(c) || upper(c) || digit(c); }))
                    << *id;
            }
        }
        // The brand is common to both groups, but each group has its own survey and intercept. A
        // production list that carries QA's identifiers fails on the next two lines.
        EXPECT_EQ(qa.surveyBrandID, production.surveyBrandID);
        EXPECT_NE(qa.surveyDizeID, production.surveyDizeID);
        EXPECT_NE(qa.surveyInterceptID, production.surveyInterceptID);
        // Walking the enums rather than a written list means that a newly added group or token
        // type is checked too, and the raw values in the message tell which one failed.
        for (auto group : allCases<ClientKeyGroup>()) {
            const auto& keys = settings->clientKeys(group);
            for (auto type : allCases<AuthTokenType>()) {
                EXPECT_TRUE(isUUID(keys.clientKey(type))) << rawValue(group) << " " << rawValue(type);
            }
        }
        for (auto group : allCases<BusinessChatGroup>()) {
            EXPECT_TRUE(isUUID(settings->businessChatIdentifier(group))) << rawValue(group);
        }
        EXPECT_EQ(settings->blockedHosts().size(), 4u);
        EXPECT_FALSE(settings->keychainService().empty());
        EXPECT_FALSE(settings->keychainGroup().empty());
        // The group names a container folder, so it has to be a plain file name; a name such as
        // `../escape` gets no container.
        EXPECT_TRUE(platform::AppContainer::isPlainFileName(settings->appGroup())) << settings->appGroup();
        EXPECT_TRUE(settings->defaultMDN().size() == 10 && allOf(settings->defaultMDN(), digit));
        // The feedback mail row needs one plain address.
        const auto& feedback = settings->feedbackEmail();
        // A space, `?` or `&` is refused because in a mail link these would break the address or
        // start and separate its query fields.
        EXPECT_TRUE(std::count(feedback.begin(), feedback.end(), '@') == 1 &&
                    feedback.find_first_of(" ?&") == std::string::npos)
            << feedback;
        // Chat eligibility identifiers: three capitals, thirteen digits, one capital.
        const std::string& session = settings->chatSessionId();
        // The size comparison comes first so that `substr` and index 16 stay within the text: 3 +
        // 13 + 1 = 17.
        EXPECT_TRUE(session.size() == 17 && allOf(session.substr(0, 3), upper) &&
                    allOf(session.substr(3, 13), digit) && upper(session[16]))
            << session;
        EXPECT_FALSE(settings->chatLocationInfo().empty());
        EXPECT_FALSE(settings->chatBrandCode().empty());
    }
}

TEST(BuildSettings, CurrentReadsTheFileOfTheBuildKind) {
#if defined(VELTRO_BUILD_KIND_PRODUCTION)
    EXPECT_EQ(BuildSettings::fileName(), "Settings_prod.plist");
#else
    EXPECT_EQ(BuildSettings::fileName(), "Settings_qa.plist");
#endif
    // Loads the same list by hand, giving an independent value to hold against what `current()`
    // serves.
    auto fromFile = BuildSettings::load(*platform::AppContainer::resourcePath(BuildSettings::fileName()));
    ASSERT_TRUE(fromFile);
    EXPECT_EQ(BuildSettings::current().appGroup(), fromFile->appGroup());
    EXPECT_EQ(BuildSettings::current().dizeId(), fromFile->dizeId());
}

// Two levels of failure are kept apart: a file that yields no dictionary gives no settings at all,
// while a bad or absent value inside a dictionary reads as empty and leaves the other values
// usable.
TEST(BuildSettings, UnreadableOrPartialFiles) {
    auto dir = platform::AppContainer::root() / "settings-test";
    std::filesystem::create_directories(dir);
    auto write = [&dir](const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller gets the path and loads it.
        std::ofstream(dir / name) << text;
        return dir / name;
    };
    EXPECT_FALSE(BuildSettings::load(dir / "absent.plist"));
    EXPECT_FALSE(BuildSettings::load(write("garbage.plist", "not a property list")));
    // A well-formed property list is still refused when its root is an array instead of a
    // dictionary.
    EXPECT_FALSE(BuildSettings::load(write("array.plist", "<plist version=\"1.0\"><array/></plist>")));

    auto partial = BuildSettings::load(write(
        "partial.plist",
        "<plist version=\"1.0\"><dict><key>dizeId</key><integer>5</integer>"
        "<key>apiKeyName</key><string>ABCDEFGHIJK</string>"
        "<key>blockedHosts</key><array><string>a.example</string><integer>1</integer></array></dict></plist>"));
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->apiKeyName(), "ABCDEFGHIJK");
    EXPECT_EQ(partial->dizeId(), "") << "a value of another type reads as empty";
    // Keys that the list lacks read as empty through the grouped accessors too, so callers can ask
    // for a group without first checking that it is there.
    EXPECT_EQ(partial->signingGroup(SigningGroup::production).keyedHashKey, "");
    EXPECT_EQ(partial->clientKeys(ClientKeyGroup::RTB1).mag, "");
    EXPECT_EQ(partial->businessChatIdentifier(BusinessChatGroup::D), "");
    // The integer element is dropped on its own; it neither empties the list nor leaves a blank
    // entry in it.
    EXPECT_EQ(partial->blockedHosts(), (std::vector<std::string>{"a.example"}));
    std::filesystem::remove_all(dir);
}

// The environment list to load: the "environmentsFile" setting, else the build kind's list.
TEST(BuildSettings, EnvironmentsFileName) {
    auto dir = platform::AppContainer::root() / "settings-test";
    std::filesystem::create_directories(dir);
    auto load = [&dir](const std::string& body) {
        // Opening the stream truncates `s.plist`, so each call replaces the previous body and no
        // key carries over from one case to the next.
        std::ofstream(dir / "s.plist") << "<plist version=\"1.0\"><dict>" << body << "</dict></plist>";
        return BuildSettings::load(dir / "s.plist");
    };
#if defined(VELTRO_BUILD_KIND_PRODUCTION)
    const std::string kindDefault = "Environments_prod.plist";
#else
    const std::string kindDefault = "Environments_qa.plist";
#endif
    EXPECT_EQ(load("<key>environmentsFile</key><string>Environments_carrier.plist</string>")->environmentsFileName(),
              "Environments_carrier.plist");
    // An absent key, an empty string and a value of another type all lead to the build kind's
    // list.
    EXPECT_EQ(load("")->environmentsFileName(), kindDefault);
    EXPECT_EQ(load("<key>environmentsFile</key><string></string>")->environmentsFileName(), kindDefault);
    EXPECT_EQ(load("<key>environmentsFile</key><integer>1</integer>")->environmentsFileName(), kindDefault);
    EXPECT_EQ(BuildSettings::current().environmentsFileName(), kindDefault) << "the shipped settings name none";
    std::filesystem::remove_all(dir);
}

// The store locator's point without the user's place: both shipped kinds
// name one; a point that is not two numbers within the earth's ranges is none.
TEST(BuildSettings, StoreLocatorFallbackPoint) {
    for (const char* name : {"Settings_qa.plist", "Settings_prod.plist"}) {
        SCOPED_TRACE(name);
        auto settings = BuildSettings::load(*platform::AppContainer::resourcePath(name));
        ASSERT_TRUE(settings && settings->storeLocatorFallback());
    }
    auto dir = platform::AppContainer::root() / "settings-test";
    std::filesystem::create_directories(dir);
    auto load = [&dir](const std::string& point) {
        std::ofstream(dir / "s.plist") << "<plist version=\"1.0\"><dict><key>storeLocatorFallback</key><dict>" << point
                                        << "</dict></dict></plist>";
        return BuildSettings::load(dir / "s.plist");
    };
    // `read` holds the coordinates expected from the fragment, or nothing when the fragment must
    // be rejected.
    struct Case {
        const char* point;
        std::optional<std::pair<double, double>> read;
    };
    // Integers are accepted and widened, so 40 and -80 read as 40.0 and -80.0. The rejected cases
    // are a latitude of 91, which is beyond 90, a latitude given as text, and a point without a
    // longitude.
    const std::vector<Case> cases{
        {"<key>latitude</key><real>41.5</real><key>longitude</key><real>-87.25</real>", std::pair{41.5, -87.25}},
        {"<key>latitude</key><integer>40</integer><key>longitude</key><integer>-80</integer>", std::pair{40.0, -80.0}},
        {"<key>latitude</key><real>91</real><key>longitude</key><real>0</real>", std::nullopt},
        {"<key>latitude</key><string>41</string><key>longitude</key><real>-87</real>", std::nullopt},
        {"<key>latitude</key><real>41</real>", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        auto settings = load(c.point);
        // The settings themselves must load even when the point is rejected; a bad point is not a
        // bad file.
        ASSERT_TRUE(settings);
        const auto& point = settings->storeLocatorFallback();
        // Presence is asserted before the values, so inside the branch below `c.read` is known to
        // hold a pair.
        ASSERT_EQ(point.has_value(), c.read.has_value());
        if (point) {
            EXPECT_DOUBLE_EQ(point->latitude, c.read->first);
            EXPECT_DOUBLE_EQ(point->longitude, c.read->second);
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace build_settings_tests
} // namespace veltro
