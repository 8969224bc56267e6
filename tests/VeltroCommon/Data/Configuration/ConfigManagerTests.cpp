/*
 * Checks how configuration values are read as numbers and how long the document behind them lives.
 * The document belongs to the class and not to an object: it is set and cleared through static
 * calls, and any ConfigManager made afterwards reads it.
 */
#include <gtest/gtest.h>

#include "VeltroCommon/Data/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Data/Configuration/ConstantsKeys.hpp"

namespace veltro {
namespace {

TEST(ConfigManager, DoubleValuesReadOnlyNumericTexts) {
    // The JSON number 5 and the JSON true stand among the texts because a value must be a string
    // to be read.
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
    // The whole text must be a finite decimal number: "1e3" gives 1000, while "12s" gives 0 and
    // not 12, and "1e400" is too large for a double. An absent key also gives 0, so callers cannot
    // tell it from a stored zero.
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

TEST(ConfigManager, DocumentIsProcessWideAndClearable) {
    EXPECT_TRUE(ConfigManager::configurationDict().empty());
    ConfigManager::setConfigurationDict({{std::string(ConstantsKeys::MuleDiskCacheExpiryTime), "60"}});
    EXPECT_EQ(ConfigManager().getDoubleValueForKey(ConstantsKeys::MuleDiskCacheExpiryTime), 60);
    ConfigManager::clearConfigurationDict();
    EXPECT_EQ(ConfigManager().getDoubleValueForKey(ConstantsKeys::MuleDiskCacheExpiryTime), 0);
    // An array is not kept as the document; what is read back must still be an object.
    ConfigManager::setConfigurationDict(nlohmann::json::array({1, 2}));
    EXPECT_TRUE(ConfigManager::configurationDict().is_object());
}

} // namespace
} // namespace veltro
