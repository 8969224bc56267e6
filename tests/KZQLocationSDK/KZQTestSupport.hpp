#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/System/AudioSession.hpp"
#include "Platform/System/Battery.hpp"
#include "Platform/System/CallCenter.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/FakeAudioSession.hpp"
#include "Platform/System/FakeBattery.hpp"
#include "Platform/System/FakeCallCenter.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/FakeURLSchemeProbe.hpp"
#include "Platform/System/FakeWiFiNetworks.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"

namespace kzqtest {

// Virtual time, a scripted transport and scriptable device services for one
// test; the framework's user-defaults keys are cleared before and after.
class KZQTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        transport = std::make_shared<platform::FakeTransport>();
        platform::HttpTransport::setShared(transport);
        reachability = std::make_shared<platform::FakeReachability>();
        platform::Reachability::setShared(reachability);
        location = std::make_shared<platform::FakeLocationProvider>();
        platform::LocationProvider::setShared(location);
        battery = std::make_shared<platform::FakeBattery>();
        platform::Battery::setShared(battery);
        wifi = std::make_shared<platform::FakeWiFiNetworks>();
        platform::WiFiNetworks::setShared(wifi);
        calls = std::make_shared<platform::FakeCallCenter>();
        platform::CallCenter::setShared(calls);
        audio = std::make_shared<platform::FakeAudioSession>();
        platform::AudioSession::setShared(audio);
        schemes = std::make_shared<platform::FakeURLSchemeProbe>();
        platform::URLSchemeProbe::setShared(schemes);
        clearFrameworkDefaults();
        kzq::KZQLLogger::setDebugMode(false);
        kzq::KZQLLogger::setLogLevel(kzq::KZQLLogLevelInfo);
    }

    void TearDown() override {
        platform::SystemLog::setSink(nullptr);
        kzq::KZQLLogger::setDebugMode(false);
        kzq::KZQLLogger::setLogLevel(kzq::KZQLLogLevelInfo);
        loop->runUntilIdle();
        clearFrameworkDefaults();
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
        platform::LocationProvider::setShared(nullptr);
        platform::Battery::setShared(nullptr);
        platform::WiFiNetworks::setShared(nullptr);
        platform::CallCenter::setShared(nullptr);
        platform::AudioSession::setShared(nullptr);
        platform::URLSchemeProbe::setShared(nullptr);
        platform::DeviceInfo::reset();
    }

    static void clearFrameworkDefaults() {
        auto defaults = platform::UserDefaults::standard();
        for (const auto& [key, value] : defaults->dictionaryRepresentation()) {
            if (key.rfind("KZQ", 0) == 0 || key == "baseURL" || key == "appSubscriberId") {
                defaults->removeObject(key);
            }
        }
    }

    // Messages logged from now on (the history keeps the last 250).
    class LogWatch {
    public:
        LogWatch() : start_(kzq::KZQLLogger::logEntries()) {}
        std::vector<kzq::KZQLLogEntry> entries() const {
            auto all = kzq::KZQLLogger::logEntries();
            // Skip what was there when the watch began (its tail may have scrolled out).
            std::size_t skip = 0;
            if (!start_.empty()) {
                for (std::size_t i = all.size(); i-- > 0;) {
                    if (all[i].message == start_.back().message && all[i].date == start_.back().date) {
                        skip = i + 1;
                        break;
                    }
                }
            }
            return {all.begin() + static_cast<long>(skip), all.end()};
        }
        std::string text() const {
            std::string joined;
            for (const auto& entry : entries()) joined += entry.message + "\n";
            return joined;
        }
        int count(const std::string& fragment, int level = -1) const {
            int n = 0;
            for (const auto& entry : entries()) {
                if (entry.message.find(fragment) != std::string::npos &&
                    (level < 0 || entry.level == static_cast<unsigned>(level))) {
                    ++n;
                }
            }
            return n;
        }

    private:
        std::vector<kzq::KZQLLogEntry> start_;
    };

    static platform::TimePoint at(double unixSeconds) {
        return platform::TimePoint(std::chrono::microseconds(static_cast<long long>(unixSeconds * 1e6)));
    }
    static double nowSeconds() {
        return std::chrono::duration<double>(platform::Clock::current()->now().time_since_epoch()).count();
    }
    // A fix taken `ageSeconds` ago with that accuracy.
    static platform::Location fix(double latitude, double longitude, double accuracy, double ageSeconds = 0) {
        platform::Location l;
        l.latitude = latitude;
        l.longitude = longitude;
        l.altitude = 12.5;
        l.horizontalAccuracy = accuracy;
        l.timestamp = at(nowSeconds() - ageSeconds);
        return l;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::FakeTransport> transport;
    std::shared_ptr<platform::FakeReachability> reachability;
    std::shared_ptr<platform::FakeLocationProvider> location;
    std::shared_ptr<platform::FakeBattery> battery;
    std::shared_ptr<platform::FakeWiFiNetworks> wifi;
    std::shared_ptr<platform::FakeCallCenter> calls;
    std::shared_ptr<platform::FakeAudioSession> audio;
    std::shared_ptr<platform::FakeURLSchemeProbe> schemes;
};

using Answer = platform::FakeTransport::Answer;

} // namespace kzqtest
