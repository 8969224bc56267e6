/*
 * Checks how the device's preferred languages become the app's language code and its analytics
 * code, and how raw codes map to PossibleLanguages. The fixture swaps the process-wide device
 * facts and puts them back after each test, so tests using it must set languages through it. The
 * tests cover the choice itself, the refresh of the kept language after a change, and an override
 * in a subclass.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Shared/Utilities/Language.hpp"

namespace veltro {
namespace language_tests {

class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { platform::DeviceInfo::reset(); }

    // Starts from the current facts and replaces the languages alone, so the other device facts
    // keep their values.
    static void setPreferredLanguages(std::vector<std::string> languages) {
        platform::DeviceInfo info = platform::DeviceInfo::current();
        info.preferredLanguages = std::move(languages);
        platform::DeviceInfo::setCurrent(info);
    }
};

TEST_F(LanguageTest, OnlyTheFirstPreferredLanguageDecides) {
    struct Case {
        std::vector<std::string> preferred;
        std::string language;
        std::string analytics;
    };
    // With {"en-US", "es-US"} the answer is en_us although Spanish comes second, and an empty list
    // also falls back to English.
    const std::vector<Case> cases = {
        {{"es-MX"}, "es_us", "ES"},
        {{"es"}, "es_us", "ES"},
        {{"es-ES", "en-US"}, "es_us", "ES"},
        {{"es-419"}, "es_us", "ES"},
        {{"en-US", "es-US"}, "en_us", "EN"},
        {{"fr-FR"}, "en_us", "EN"},
        {{"ES-MX"}, "en_us", "EN"},   // the prefix test is case-sensitive
        {{}, "en_us", "EN"},
    };
    // One object serves all the cases, so it has to look at the device languages on each call and
    // not when it is built.
    const Language language;
    for (const auto& c : cases) {
        setPreferredLanguages(c.preferred);
        EXPECT_EQ(language.getPreferredLanguage(), c.language) << ::testing::PrintToString(c.preferred);
        EXPECT_EQ(language.setAnalyticsLanguage(), c.analytics) << ::testing::PrintToString(c.preferred);
    }
    EXPECT_EQ(language.defaultLanguage, PossibleLanguages::English);
}

// What the device's languages gave is kept until they change: a change by
// either road (a new value, back to the system's) is seen at the next call.
TEST_F(LanguageTest, TheKeptLanguageFollowsEveryChangeOfTheDeviceLanguages) {
    // Repeating the round also covers the step from the system's languages back to a set value,
    // which one pass would miss.
    for (int round = 0; round < 3; ++round) {
        setPreferredLanguages({"es-MX"});
        EXPECT_EQ(Language::currentPreferredLanguage(), "es_us");
        EXPECT_EQ(Language::currentPreferredLanguage(), "es_us");
        setPreferredLanguages({"en-US"});
        EXPECT_EQ(Language::currentPreferredLanguage(), "en_us");
        setPreferredLanguages({"es-419"});
        EXPECT_EQ(Language::currentPreferredLanguage(), "es_us");
        platform::DeviceInfo::reset();
        // After the reset the answer depends on the machine running the test, so the expected code
        // is worked out from its first language.
        EXPECT_EQ(Language::currentPreferredLanguage(),
                  platform::DeviceInfo::currentFirstLanguageStartsWith("es") ? "es_us" : "en_us");
    }
}

TEST_F(LanguageTest, AnalyticsLanguageFollowsAnOverriddenPreferredLanguage) {
    struct Spanish : Language {
        std::string getPreferredLanguage() const override { return "es_us"; }
    };
    // The device says English, so "ES" can come only from the override: setAnalyticsLanguage has
    // to go through the virtual getPreferredLanguage.
    setPreferredLanguages({"en-US"});
    EXPECT_EQ(Spanish().setAnalyticsLanguage(), "ES");
}

TEST_F(LanguageTest, PossibleLanguagesFromRawValueIsExact) {
    struct Case {
        std::string raw;
        std::optional<PossibleLanguages> expected;
    };
    // Case and separator both count: "ES_US" and "es-us" give no value, and neither does the bare
    // prefix "es".
    const std::vector<Case> cases = {
        {"en_us", PossibleLanguages::English},
        {"es_us", PossibleLanguages::Spanish},
        {"ES_US", std::nullopt},
        {"es-us", std::nullopt},
        {"es", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fromRawValue<PossibleLanguages>(std::string_view(c.raw)), c.expected) << c.raw;
    }
    EXPECT_EQ(rawValue(PossibleLanguages::English), "en_us");
    EXPECT_EQ(rawValue(PossibleLanguages::Spanish), "es_us");
}

} // namespace language_tests
} // namespace veltro
