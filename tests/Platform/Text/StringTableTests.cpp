#include "Platform/Text/StringTable.hpp"

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/AtomicFile.hpp"

#include "tests/Platform/System/ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace string_table_tests {

// Each "%@" takes the next value; one past the last value stays as written,
// and a value that holds "%@" is not read again as a format.
TEST(TextStringTable, FormatFillsEachPlaceholderInTurnWithTheValuesGiven) {
    const std::filesystem::path resources = std::filesystem::path(std::getenv("VELTRO_HOME")) / "strings";
    ASSERT_TRUE(AppContainer::ensureDirectory(resources));
    ASSERT_TRUE(AtomicFile::write(resources / "Localizable_en.json", R"({"Limit": "%@: %@ of %@"})"));
    test::ScopedEnvironment env;
    env.set("VELTRO_RESOURCES", resources.string());
    const struct {
        const char* key;
        std::vector<std::string> values;
        const char* said;
    } cases[] = {
        {"Limit", {"Limit", "$1.00", "$2.00"}, "Limit: $1.00 of $2.00"},
        {"Limit", {"Limit", "%@"}, "Limit: %@ of %@"},
        {"Limit", {}, "%@: %@ of %@"},
        {"Page (1-%@)", {"3"}, "Page (1-3)"},  // a missing key is its own text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        EXPECT_EQ(StringTable::format(c.key, c.values), c.said);
    }
}

} // namespace string_table_tests
