/*
 * Checks when `showDebugMessage` writes, where the text goes and how it is composed and split. A
 * message passes the QA flag at the call, waits on the main queue, and then reaches the console in
 * debug mode or the system log otherwise. `LogCapture` stands at both ends, so a test must drain
 * it before it looks at the captured lines. Long system-log text is cut into pieces by counting
 * whole characters, not bytes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace debug_log_tests {

using testing::LogCapture;

TEST(DebugLog, WritesNothingOutsideQAMode) {
    LogCapture log(/*qaMode=*/false);
    VeltroCommon::shared()->setIsDebugMode(false);
    showDebugMessage("plain");
    showDebugMessage("with error", PlatformError{"Domain", 7, "failed"}, "File.cpp", "f()", 12);
    VeltroCommon::shared()->setIsDebugMode(true);
    showDebugMessage("console");
    // Delivery is deferred, so without this drain the two lists would be empty even if the
    // messages had been accepted.
    log.drain();
    EXPECT_TRUE(log.systemLog.empty());
    EXPECT_TRUE(log.console.empty());
}

TEST(DebugLog, WritesLaterOnTheMainQueueInCallOrder) {
    LogCapture log;
    showDebugMessage("first");
    showDebugMessage("second");
    EXPECT_TRUE(log.systemLog.empty()) << "nothing is written inside the call";
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"first", "second"}));
}

// "written" is still waiting when QA mode goes off, yet it is delivered; the flag is not consulted
// again when the queue runs.
TEST(DebugLog, FlagsAreReadAtTheTimeOfTheCall) {
    LogCapture log;
    showDebugMessage("written");
    VeltroCommon::shared()->setIsQAMode(false);
    showDebugMessage("dropped");
    EXPECT_EQ(log.drain(), (std::vector<std::string>{"written"}));
}

struct ComposeCase {
    const char* name;
    std::string message;
    std::optional<PlatformError> error;
    std::string file;
    std::string function;
    int line;
    std::string expected;
};

// GoogleTest finds this by argument lookup and shows the case name in failures instead of dumping
// the struct.
void PrintTo(const ComposeCase& c, std::ostream* os) { *os << c.name; }

class DebugLogCompose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(DebugLogCompose, BothOutputsShowTheComposedText) {
    const auto& c = GetParam();
    {
        // The block ends this capture before the next one is built. Its destructor clears the
        // global sinks, so if it ran later it would cut off the second capture.
        LogCapture log;
        VeltroCommon::shared()->setIsDebugMode(true);
        showDebugMessage(c.message, c.error, c.file, c.function, c.line);
        log.drain();
        // Exactly one line is expected even for an empty message, unlike the system log, which
        // then gets no entry.
        ASSERT_EQ(log.console.size(), 1u);
        EXPECT_EQ(log.console[0], c.expected);
        EXPECT_TRUE(log.systemLog.empty());
    }
    LogCapture log;
    VeltroCommon::shared()->setIsDebugMode(false);
    showDebugMessage(c.message, c.error, c.file, c.function, c.line);
    log.drain();
    EXPECT_TRUE(log.console.empty());
    // An empty text makes no system-log entry.
    EXPECT_EQ(log.systemLog, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DebugLogCompose,
    ::testing::Values(
        ComposeCase{"MessageOnly", "hello", std::nullopt, "", "", 0, "hello"},
        ComposeCase{"SinglePercentSign", "%", std::nullopt, "", "", 0, "%"},
        ComposeCase{"PercentSignsAndBraces", "100% {x} \\n %@ %s", std::nullopt, "", "", 0, "100% {x} \\n %@ %s"},
        ComposeCase{"EmptyMessage", "", std::nullopt, "", "", 0, ""},
        ComposeCase{"WithError", "load", PlatformError{"Net", -1001, "timed out"}, "", "", 0,
                    "Message: load\n Error: timed out"},
        ComposeCase{"WithErrorAndLocation", "load", PlatformError{"Net", -1001, "timed out"}, "/src/A.cpp",
                    "load(from:)", 42, "Message: load\n Error: timed outLocation: /src/A.cpp load(from:) 42\n "},
        ComposeCase{"LineOnly", "m", std::nullopt, "", "", 7, "mLocation:   7\n "},
        ComposeCase{"FileOnly", "m", std::nullopt, "F.cpp", "", 0, "mLocation: F.cpp  0\n "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DebugLog, SystemLogGetsPiecesOfAThousandCharacters) {
    struct Case {
        std::size_t length;
        std::vector<std::size_t> pieces;
    };
    for (const Case& c : {Case{2500, {1000, 1000, 500}}, Case{1000, {1000}}, Case{1001, {1000, 1}}, Case{0, {}}}) {
        LogCapture log;
        showDebugMessage(std::string(c.length, 'x'));
        const auto& entries = log.drain();
        std::vector<std::size_t> sizes;
        for (const auto& entry : entries) {
            // Byte size equals character count here because the text is plain ASCII.
            sizes.push_back(entry.size());
        }
        EXPECT_EQ(sizes, c.pieces) << "length " << c.length;
    }
}

TEST(DebugLog, SystemLogPiecesNeverCutACharacter) {
    LogCapture log;
    const std::string accented = "e\xCC\x81";                           // e + combining acute
    const std::string family = "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // woman ZWJ girl
    // The 999 letters and the accented one make 1000 characters, though they take 1002 bytes, so
    // the accent's bytes must stay in the first piece. The 11-byte joined emoji then opens the
    // second piece whole.
    std::string text = std::string(999, 'a') + accented + family + "z";
    showDebugMessage(text);
    const auto& entries = log.drain();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0], std::string(999, 'a') + accented);
    EXPECT_EQ(entries[1], family + "z");
}

TEST(DebugLog, SplitByLength) {
    struct Case {
        std::string text;
        int length;
        std::vector<std::string> expected;
    };
    const std::string flag = "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8";  // regional indicators U S
    // A length of zero or less means no splitting, and an empty text gives no pieces rather than
    // one empty piece. A flag is 8 bytes but one character, so two flags fit a length of 2 in one
    // piece.
    for (const auto& c : {
             Case{"abc", 0, {"abc"}},
             Case{"abc", -3, {"abc"}},
             Case{"abc", 2, {"ab", "c"}},
             Case{"abc", 3, {"abc"}},
             Case{"", 2, {}},
             Case{flag + flag + "a", 1, {flag, flag, "a"}},
             // More bytes than the length, no more characters.
             Case{flag + flag, 2, {flag + flag}},
             Case{flag + "a" + flag, 2, {flag + "a", flag}},
         }) {
        EXPECT_EQ(splitByLength(c.text, c.length), c.expected) << c.text << " / " << c.length;
    }
}

} // namespace debug_log_tests
} // namespace veltro
