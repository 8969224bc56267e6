#include <gtest/gtest.h>
#include "tests/support/TestPaths.hpp"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace veltro::testing {
namespace shipped_resources_tests {

// A text table that names a key twice keeps only one of its texts, silently:
// screens that share the key then show the other screen's text.
TEST(ShippedResources, EachTextTableNamesEachKeyOnce) {
    const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with("Localizable") && name.ends_with(".json")) tables.push_back(entry.path());
    }
    ASSERT_FALSE(tables.empty()) << shipped;
    for (const auto& table : tables) {
        SCOPED_TRACE(table.filename().string());
        std::ifstream in(table);
        std::stringstream text;
        text << in.rdbuf();
        std::map<std::string, int> seen;
        const auto parsed = nlohmann::json::parse(
            text.str(),
            [&seen](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
                if (event == nlohmann::json::parse_event_t::key && depth == 1) ++seen[parsed.get<std::string>()];
                return true;
            },
            false);
        ASSERT_FALSE(parsed.is_discarded());
        for (const auto& [key, count] : seen) EXPECT_EQ(count, 1) << key;
    }
}

} // namespace shipped_resources_tests
} // namespace veltro::testing
