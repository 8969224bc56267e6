#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Text/NumberParser.hpp"

namespace number_parser_tests {

using platform::NumberParser;

TEST(NumberParserTest, ReadsOnlyAWholePlainDecimalInTheLocalesNotation) {
    struct Case {
        std::string locale;
        std::string text;
        std::optional<double> expected;
    };
    const std::vector<Case> cases = {
        {"en_US_POSIX", "1.5", 1.5},
        {"en_US_POSIX", "-2.25", -2.25},
        {"en_US_POSIX", "0", 0.0},
        {"en_US_POSIX", ".5", 0.5},
        {"en_US_POSIX", "1,5", std::nullopt},      // comma is not the decimal separator
        {"en_US_POSIX", "1,234", std::nullopt},    // no grouping
        {"en_US_POSIX", "1.2.3", std::nullopt},    // trailing text
        {"en_US_POSIX", "5 ", std::nullopt},
        {"en_US_POSIX", " 5", std::nullopt},
        {"en_US_POSIX", "$5", std::nullopt},       // no currency
        {"en_US_POSIX", "", std::nullopt},
        {"en_US_POSIX", "abc", std::nullopt},
        {"en_US_POSIX", "NaN", std::nullopt},
        {"en_US_POSIX", "\xE2\x88\x9E", std::nullopt},  // infinity sign
        {"en_US", "12.75", 12.75},
        {"de_DE", "1,5", 1.5},
        {"de_DE", "1.5", std::nullopt},            // "." groups in German; not a plain decimal
        {"fr_FR", "2,5", 2.5},
        // Each locale keeps its own notation, whichever was read before.
        {"en_US_POSIX", "1,5", std::nullopt},
        {"de_DE", "1,5", 1.5},
        {"en_US_POSIX", "1.5", 1.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberParser::parseDecimal(c.text, c.locale), c.expected) << c.locale << " [" << c.text << "]";
    }
    // A worker thread reads numbers as the main thread does.
    std::optional<double> onWorker;
    std::optional<double> germanOnWorker;
    std::thread worker([&] {
        onWorker = NumberParser::parseDecimal("41.94", "en_US_POSIX");
        germanOnWorker = NumberParser::parseDecimal("41.94", "de_DE");
    });
    worker.join();
    EXPECT_EQ(onWorker, 41.94);
    EXPECT_EQ(germanOnWorker, std::nullopt);
}

} // namespace number_parser_tests