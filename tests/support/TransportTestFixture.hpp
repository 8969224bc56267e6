/*
 * Swaps the process-wide transport and reachability for fakes before each test and clears them
 * afterwards, so a test drives network answers itself. The fixture keeps its own pointers to the
 * same fakes, through which a test scripts what the code under test meets via the shared ones. A
 * derived fixture that overrides SetUp() or TearDown() must call these.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/SystemLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace transporttest {

// Virtual time, a scripted transport and a settable reachability for one test.
class TransportTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        fake = std::make_shared<platform::FakeTransport>();
        platform::HttpTransport::setShared(fake);
        reachability = std::make_shared<platform::FakeReachability>();
        platform::Reachability::setShared(reachability);
    }

    void TearDown() override {
        // Requests a test leaves in flight would keep their callers alive.
        fake->dropAll();
        // The sink set by captureDebugLog() holds `this`, so it must go before the fixture is
        // destroyed.
        platform::Console::setSink(nullptr);
        platform::SystemLog::setSink(nullptr);
        veltro::VeltroCommon::shared()->setIsQAMode(false);
        veltro::VeltroCommon::shared()->setIsDebugMode(false);
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
    }

    // QA and debug mode on; every debug message lands in `log`.
    void captureDebugLog() {
        veltro::VeltroCommon::shared()->setIsQAMode(true);
        veltro::VeltroCommon::shared()->setIsDebugMode(true);
        // Each view is copied into a string of its own, so `log` stays valid after the call
        // returns.
        platform::Console::setSink([this](std::string_view line) { log.emplace_back(line); });
    }

    // Ends every entry with a newline, the last too: "a" and "b" give "a\nb\n", an empty log gives
    // "".
    std::string joinedLog() const {
        std::string all;
        for (const auto& line : log) {
            all += line;
            all += '\n';
        }
        return all;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::FakeTransport> fake;
    std::shared_ptr<platform::FakeReachability> reachability;
    std::vector<std::string> log;
};

using Answer = platform::FakeTransport::Answer;

} // namespace transporttest
