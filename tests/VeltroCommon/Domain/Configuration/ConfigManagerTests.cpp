/*
 * Checks how ConfigManager turns a JSON document into text, switch and number answers. Tests
 * install a document through the static setter and read it back through a manager that holds no
 * document of its own. That state belongs to the process, so what one test installs stays until it
 * is replaced or cleared. The tables pair a key with its expected answer; a missing key or a value
 * of the wrong kind gives an empty text, false or 0.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"

namespace veltro {
namespace config_manager_tests {

TEST(ConfigManager, DoubleValuesReadOnlyNumericTexts) {
    // 5 and true are stored as JSON values, not as texts, so they read as 0 like an absent key,
    // while "3600" in quotes reads as 3600.
    ConfigManager::setConfigurationDict({
        {"hour", "3600"},
        {"fraction", "1.5"},
        {"negative", "-2"},
        {"plus", "+4"},
        {"exponent", "1e3"},
        {"number", 5},
        {"bool", true},
        {"empty", ""},
        {"letters", "abc"},
        {"trailing", "12s"},
        {"spaces", " 5"},
        {"comma", "1,5"},
        {"nan", "nan"},
        {"infinity", "inf"},
        {"overflow", "1e400"},
        {"hex", "0x10"},
        {"doubleSign", "+-1"},
    });
    // The whole text must be one finite decimal number. "1e3" gives 1000 and "+4" gives 4, but
    // "12s" gives 0 and not 12, and "1e400" gives 0 because it is beyond the range of a double.
    const std::pair<const char*, double> cases[] = {
        {"hour", 3600},   {"fraction", 1.5}, {"negative", -2}, {"plus", 4},      {"exponent", 1000},
        {"number", 0},    {"bool", 0},       {"empty", 0},     {"letters", 0},   {"trailing", 0},
        {"spaces", 0},    {"comma", 0},      {"nan", 0},       {"infinity", 0},  {"overflow", 0},
        {"hex", 0},       {"doubleSign", 0}, {"absent", 0},
    };
    ConfigManager manager;
    for (const auto& [key, expected] : cases) {
        EXPECT_EQ(manager.getDoubleValueForKey(key), expected) << key;
    }
}

TEST(ConfigManager, GettersReadOnlyTextsWithFixedAnswersForMissingKeys) {
    ConfigManager::setConfigurationDict({
        {"shop_url", " \thttps://shop.example/a b\t "},
        {"newline", "\nline\n"},
        {"number", 3600},
        {"null", nullptr},
        {"array", nlohmann::json::array({"true"})},
        {"object", {{"a", "true"}}},
        {"bool", true},
        {"on", "true"},
        {"capital", "True"},
        {"caps", "TRUE"},
        {"one", "1"},
        {"yes", "yes"},
        {"padded", "true "},
        {"leading", " true"},
        {"empty", ""},
        {"exponent", "2.5e1"},
        {"word", "ten"},
        {"spaced", " 5"},
    });
    // Each key goes through all three getters, so a row also shows what a text gives where it does
    // not fit: "true" is a switch but the number 0, and "1" is the number 1 but no switch.
    struct Case {
        const char* key;
        const char* text;
        bool flag;
        double number;
    };
    // Only the exact lower-case "true" turns a switch on. The number getter reads the untrimmed
    // text, so " 5" comes back as the text "5" but as the number 0.
    const Case cases[] = {
        {"shop_url", "https://shop.example/a b", false, 0},
        {"SHOP_URL", "", false, 0},  // keys are case-sensitive
        {"newline", "\nline\n", false, 0},  // line breaks are not trimmed
        {"number", "", false, 0},
        {"null", "", false, 0},
        {"array", "", false, 0},
        {"object", "", false, 0},
        {"bool", "", false, 0},
        {"on", "true", true, 0},
        {"capital", "True", false, 0},
        {"caps", "TRUE", false, 0},
        {"one", "1", false, 1},
        {"yes", "yes", false, 0},
        {"padded", "true", false, 0},  // the text getter trims, the switch does not
        {"leading", "true", false, 0},
        {"empty", "", false, 0},
        {"exponent", "2.5e1", false, 25},
        {"word", "ten", false, 0},
        {"spaced", "5", false, 0},
        {"absent", "", false, 0},
    };
    ConfigManager manager;
    for (const auto& c : cases) {
        EXPECT_EQ(manager.getStringValueForKey(c.key), c.text) << c.key;
        EXPECT_EQ(manager.getBoolValueForKey(c.key), c.flag) << c.key;
        EXPECT_EQ(manager.getDoubleValueForKey(c.key), c.number) << c.key;
    }
}

TEST(ConfigManager, NothingLoadedGivesTheMissingKeyAnswers) {
    ConfigManager manager;
    EXPECT_EQ(manager.getStringValueForKey(WebURLKeys::Shop), "");
    EXPECT_FALSE(manager.getBoolValueForKey(ConstantsKeys::quorvelLive));
    EXPECT_EQ(manager.getDoubleValueForKey(ConstantsKeys::CreditCardMaxPaymentAmount), 0);
}

TEST(ConfigManager, DocumentIsProcessWideAndClearable) {
    // Holds only in a process where no document has been set yet.
    EXPECT_TRUE(ConfigManager::configurationDict().empty());
    ConfigManager::setConfigurationDict({{std::string(ConstantsKeys::MuleDiskCacheExpiryTime), "60"}});
    // A new temporary manager sees the value, since the document is kept by the class and not by
    // the instance that reads it.
    EXPECT_EQ(ConfigManager().getDoubleValueForKey(ConstantsKeys::MuleDiskCacheExpiryTime), 60);
    ConfigManager::clearConfigurationDict();
    EXPECT_EQ(ConfigManager().getDoubleValueForKey(ConstantsKeys::MuleDiskCacheExpiryTime), 0);
    // An array has no keys to look up, so it is not kept as the document; what is read back is
    // still an object.
    ConfigManager::setConfigurationDict(nlohmann::json::array({1, 2}));
    EXPECT_TRUE(ConfigManager::configurationDict().is_object());
}

} // namespace config_manager_tests
} // namespace veltro
