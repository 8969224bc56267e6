#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro::testing {

// Sets the device's locale, preferred languages and time zone, and captures
// the debug log (QA and debug mode on, so every message reaches the console).
class DeviceSettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        loop_ = platform::TestRunLoop::install();
        wasQAMode_ = VeltroCommon::shared()->isQAMode();
        wasDebugMode_ = VeltroCommon::shared()->isDebugMode();
        VeltroCommon::shared()->setIsQAMode(true);
        VeltroCommon::shared()->setIsDebugMode(true);
        platform::Console::setSink([this](std::string_view line) { lines_.emplace_back(line); });
        setDevice("en_US", "UTC");
    }

    void TearDown() override {
        platform::Console::setSink(nullptr);
        platform::DeviceInfo::reset();
        VeltroCommon::shared()->setIsQAMode(wasQAMode_);
        VeltroCommon::shared()->setIsDebugMode(wasDebugMode_);
    }

    void setDevice(const std::string& locale, const std::string& timeZone,
                   std::vector<std::string> preferredLanguages = {"en-US"}) {
        platform::DeviceInfo info = platform::DeviceInfo::current();
        info.localeIdentifier = locale;
        info.preferredLanguages = std::move(preferredLanguages);
        platform::DeviceInfo::setCurrent(info);
        loop_->clock()->setTimeZoneId(timeZone);
    }

    // Debug messages written so far (they are written on the main queue).
    std::vector<std::string> debugLines() {
        loop_->runUntilIdle();
        return lines_;
    }

    void clearDebugLines() {
        loop_->runUntilIdle();
        lines_.clear();
    }

    std::shared_ptr<platform::TestRunLoop> loop_;
    std::vector<std::string> lines_;
    bool wasQAMode_ = false;
    bool wasDebugMode_ = false;
};

} // namespace veltro::testing
