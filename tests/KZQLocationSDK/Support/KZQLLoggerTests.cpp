#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/UI/NotificationCenter.hpp"

namespace kzqtest {
namespace kzql_logger_tests {

using kzq::KZQLLogger;

class KZQLLoggerTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        platform::SystemLog::setSink([this](std::string_view line) { printed.emplace_back(line); });
        token = platform::NotificationCenter::defaultCenter()->addObserver(
            kzq::KZQLLoggerNewEntryNotificationKey,
            [this](const platform::Notification& n) { announced.push_back(n.userInfo["entry"]["message"]); });
    }
    void TearDown() override {
        platform::NotificationCenter::defaultCenter()->removeObserver(token);
        KZQTest::TearDown();
    }

    std::vector<std::string> printed;
    std::vector<std::string> announced;
    platform::NotificationCenter::Token token = 0;
};

TEST_F(KZQLLoggerTest, HistoryKeepsTheLatest250OldestFirst) {
    // Lines made whole and lines written from pieces over the oldest entry,
    // taking turns; later ones shorter than the entries they replace.
    for (int i = 0; i < 260; ++i) {
        const std::string number = std::to_string(i < 250 ? i + 1000 : i);
        if (i % 2 == 0) {
            kzq::KZQLLog("message " + number);
        } else {
            kzq::KZQLLogDPieces({"message ", number});
        }
    }
    auto entries = KZQLLogger::logEntries();
    ASSERT_EQ(entries.size(), 250u);
    for (int i = 10; i < 260; ++i) {
        const auto& entry = entries[static_cast<std::size_t>(i - 10)];
        EXPECT_EQ(entry.message, "message " + std::to_string(i < 250 ? i + 1000 : i));
        EXPECT_EQ(entry.level, i % 2 == 0 ? kzq::KZQLLogLevelInfo : kzq::KZQLLogLevelDebug);
    }
    auto logs = KZQLLogger::sharedInstance().getLogs();
    EXPECT_EQ(std::count(logs.begin(), logs.end(), '\n'), 250);
    EXPECT_EQ(logs.rfind("message 259\n"), logs.size() - std::string("message 259\n").size());
}

TEST_F(KZQLLoggerTest, OutsideDebugModeNothingIsPrintedOrAnnouncedButHistoryGrows) {
    kzq::KZQLLogE("quiet failure");
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(announced.empty());
    auto entries = KZQLLogger::logEntries();
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().message, "quiet failure");
    EXPECT_EQ(entries.back().level, kzq::KZQLLogLevelError);
}

TEST_F(KZQLLoggerTest, ThresholdDecidesWhatIsPrinted) {
    struct Case {
        unsigned threshold;
        std::vector<bool> printedForLevel;  // DEBUG, INFO, WARN, ERROR
    };
    const Case cases[] = {
        {0, {true, false, true, true}},
        {1, {true, true, true, true}},
        {2, {false, false, true, true}},
        {3, {false, false, false, true}},
        {9, {true, true, true, true}},
    };
    KZQLLogger::setDebugMode(true);
    for (const auto& c : cases) {
        KZQLLogger::setLogLevel(c.threshold);
        for (unsigned level = 0; level < 4; ++level) {
            printed.clear();
            announced.clear();
            kzq::LogWithLevel(level, "entry");
            const bool expected = c.printedForLevel[level];
            EXPECT_EQ(printed.size(), expected ? 1u : 0u) << "threshold " << c.threshold << " level " << level;
            EXPECT_EQ(announced.size(), expected ? 1u : 0u) << "threshold " << c.threshold << " level " << level;
        }
    }
    KZQLLogger::setLogLevel(0);
    printed.clear();
    kzq::KZQLLogD("shown");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], "lsdk [DEBUG] shown");
}

TEST_F(KZQLLoggerTest, SwitchingDebugModeLogsItsOwnLine) {
    KZQLLogger::setDebugMode(true);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0], "lsdk [DEBUG] KZQLLogger debugMode: 1");
    printed.clear();
    KZQLLogger::setDebugMode(false);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(KZQLLogger::logEntries().back().message, "KZQLLogger debugMode: 0");
}

TEST_F(KZQLLoggerTest, LevelNames) {
    EXPECT_EQ(KZQLLogger::stringWithLogLevel(2), "WARN");
    EXPECT_EQ(KZQLLogger::stringWithLogLevel(7), std::nullopt);
    EXPECT_EQ(KZQLLogger::sharedInstance().getPrefixForLevel(7), "INFO");
}

TEST_F(KZQLLoggerTest, LogsTextCarriesDateLevelAndMessage) {
    kzq::KZQLLogW("last words");
    auto text = KZQLLogger::logsText();
    // The run loop's clock starts at 2019-02-12 19:33:20 UTC.
    EXPECT_NE(text.find("2019-02-12 19:33:20.000 +0000 [WARN]: last words\n"), std::string::npos) << text;
}

} // namespace kzql_logger_tests
} // namespace kzqtest
