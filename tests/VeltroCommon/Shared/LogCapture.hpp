#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro::testing {

// Installs a TestRunLoop and captures the system log and the console.
// QA mode is switched on unless told otherwise.
class LogCapture {
public:
    explicit LogCapture(bool qaMode = true, double startUnixSeconds = 1'550'000'000.0,
                        const char* timeZoneId = "UTC")
        : loop(platform::TestRunLoop::install(startUnixSeconds, timeZoneId)) {
        platform::SystemLog::setSink([this](std::string_view entry) { systemLog.emplace_back(entry); });
        platform::Console::setSink([this](std::string_view line) { console.emplace_back(line); });
        VeltroCommon::shared()->setIsQAMode(qaMode);
    }

    ~LogCapture() {
        platform::SystemLog::setSink(nullptr);
        platform::Console::setSink(nullptr);
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Runs the main queue and returns every system-log entry so far.
    const std::vector<std::string>& drain() {
        loop->runUntilIdle();
        return systemLog;
    }

    // Runs the main queue; true when a system-log entry or console line contains `text`.
    bool contains(const std::string& text) {
        drain();
        for (const auto* lines : {&systemLog, &console}) {
            for (const auto& line : *lines) {
                if (line.find(text) != std::string::npos) return true;
            }
        }
        return false;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::vector<std::string> systemLog;
    std::vector<std::string> console;
};

} // namespace veltro::testing
