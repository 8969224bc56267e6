#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include "KZQLocationSDK/KZQDataType.hpp"
#include "KZQLocationSDK/KZQVersion.hpp"
#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQUtils.hpp"

namespace kzqtest {
namespace kzq_vocabulary_tests {

using kzq::KZQDataType;

TEST(KZQDataTypeNames, ReadAndWrittenIgnoringCaseAndBlanks) {
    EXPECT_EQ(kzq::kzqDataTypeFromString("  DEVICEANDUSER \t"), KZQDataType::deviceAndUser);
    EXPECT_EQ(kzq::kzqDataTypeFromString("LOCATIONDATA"), KZQDataType::locationData);
    EXPECT_EQ(kzq::kzqDataTypeFromString("userActivities"), KZQDataType::userActivities);
    EXPECT_EQ(kzq::kzqDataTypeFromString("unknown"), KZQDataType::unknown);
    EXPECT_EQ(kzq::kzqDataTypeToString(static_cast<KZQDataType>(7)), "unknown");
    EXPECT_EQ(kzq::kzqDataTypeToString(KZQDataType::userActivities), "userActivities");
}

TEST(KZQVersionText, ShortVersionAndBuildNumber) {
    EXPECT_EQ(kzq::sdkVersion(), "1.0 (1)");
}

TEST(KZQUtilsFormatDate, SecondsAndTheFormattedDate) {
    platform::TestRunLoop::install(0, "UTC");
    const auto date = platform::TimePoint(std::chrono::seconds(90));
    EXPECT_EQ(kzq::KZQUtils::formatDate(date, false), "90 (1970-01-01 00:01:30 +0000)");
    EXPECT_EQ(kzq::KZQUtils::formatDate(date, true), "90\n(1970-01-01 00:01:30 +0000)");
    EXPECT_EQ(kzq::KZQUtils::formatDate(std::nullopt, true), "(null)");
    EXPECT_EQ(kzq::KZQUtils::formatDate(std::nullopt, false), "(null)");
}

TEST(KZQFormatLeadingNumbers, ReadLikeThePhonesStringToNumber) {
    struct Case {
        const char* text;
        double number;
        long long integer;
    };
    const Case cases[] = {
        {"30", 30, 30},          {"  0.5", 0.5, 0},     {"12abc", 12, 12},  {"abc", 0, 0},
        {"", 0, 0},              {"-5", -5, -5},        {"+7.25s", 7.25, 7}, {"1e3", 1000, 1},
        {"\t\n 42 ", 42, 42},    {"nan", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(kzq::KZQFormat::leadingDouble(c.text), c.number) << c.text;
        EXPECT_EQ(kzq::KZQFormat::leadingInteger(c.text), c.integer) << c.text;
    }
}

TEST(KZQFormatNumbers, FixedShortestAndWholeSeconds) {
    EXPECT_EQ(kzq::KZQFormat::fixed(51.5), "51.500000");
    EXPECT_EQ(kzq::KZQFormat::fixed(900, 1), "900.0");
    EXPECT_EQ(kzq::KZQFormat::number(30), "30");
    EXPECT_EQ(kzq::KZQFormat::number(0.5), "0.5");
    EXPECT_EQ(kzq::KZQFormat::wholeSeconds(platform::TimePoint(std::chrono::milliseconds(1900))), 1);
}

} // namespace kzq_vocabulary_tests
} // namespace kzqtest
