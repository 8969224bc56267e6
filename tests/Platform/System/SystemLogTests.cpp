#include "Platform/System/SystemLog.hpp"

#include "ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Conversion specifiers that would read or write through missing arguments if
// a message were ever used as a format.
const std::string kHostile = "100%s done %n%n %x %p%%";

TEST(SystemLogOutput, SinksReceiveMessagesVerbatimUntilRestored) {
    std::vector<std::string> logged;
    std::vector<std::string> printed;
    SystemLog::setSink([&](std::string_view m) { logged.emplace_back(m); });
    Console::setSink([&](std::string_view m) { printed.emplace_back(m); });

    SystemLog::write(kHostile);
    SystemLog::write("");
    Console::writeLine(kHostile);
    SystemLog::setSink(nullptr);
    Console::setSink(nullptr);

    testing::internal::CaptureStdout();
    Console::writeLine("to stdout");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to stdout\n");
    EXPECT_EQ(logged, (std::vector<std::string>{kHostile, ""}));
    EXPECT_EQ(printed, (std::vector<std::string>{kHostile}));
}

TEST(SystemLogOutput, StandardErrorModeWritesOneVerbatimLinePerEntry) {
    test::ScopedEnvironment env;
    env.set("VELTRO_LOG_STDERR", "1");
    testing::internal::CaptureStderr();
    SystemLog::write(kHostile);
    SystemLog::write("second");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kHostile + "\nsecond\n");
}

TEST(SystemLogOutput, SystemLogTakesHostileTextAsData) {
    test::ScopedEnvironment env;
    env.set("VELTRO_LOG_STDERR", std::nullopt);
    // Would write through a bad pointer ("%n") or read garbage if formatted.
    SystemLog::write(kHostile);
    SystemLog::write(std::string(5000, '%'));
    SUCCEED();
}

} // namespace
} // namespace platform
