#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/System/AppContainer.hpp"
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
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

namespace kzqtest {

// The content server the tests start the framework with, and its configuration document.
inline constexpr const char* kBase = "https://content.veltro.example";
inline constexpr const char* kDocumentURL =
    "https://content.veltro.example/content/app/i18n/veltro/any/ios-prod/en_us.json";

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

    // Messages logged while the watch lives (it turns debug mode on and
    // keeps the printed lines out of the system log).
    class LogWatch {
    public:
        LogWatch() {
            kzq::KZQLLogger::setLogLevel(kzq::KZQLLogLevelInfo);
            platform::SystemLog::setSink([](std::string_view) {});
            token_ = platform::NotificationCenter::defaultCenter()->addObserver(
                kzq::KZQLLoggerNewEntryNotificationKey, [this](const platform::Notification& n) {
                    std::lock_guard lock(mutex_);
                    const auto& entry = n.userInfo[kzq::KZQLLoggerNewEntryUserInfoKey];
                    entries_.push_back({entry["level"].get<unsigned>(), entry["message"].get<std::string>()});
                });
            kzq::KZQLLogger::setDebugMode(true);
        }
        ~LogWatch() {
            kzq::KZQLLogger::setDebugMode(false);
            platform::NotificationCenter::defaultCenter()->removeObserver(token_);
            platform::SystemLog::setSink(nullptr);
        }
        LogWatch(const LogWatch&) = delete;
        LogWatch& operator=(const LogWatch&) = delete;

        std::string text() const {
            std::lock_guard lock(mutex_);
            std::string joined;
            for (const auto& [level, message] : entries_) joined += message + "\n";
            return joined;
        }
        int count(const std::string& fragment, int level = -1) const {
            std::lock_guard lock(mutex_);
            int n = 0;
            for (const auto& [entryLevel, message] : entries_) {
                if (message.find(fragment) != std::string::npos &&
                    (level < 0 || entryLevel == static_cast<unsigned>(level))) {
                    ++n;
                }
            }
            return n;
        }

    private:
        mutable std::mutex mutex_;
        std::vector<std::pair<unsigned, std::string>> entries_;
        platform::NotificationCenter::Token token_ = 0;
    };

    // A user-defaults store of its own, empty.
    static std::shared_ptr<platform::UserDefaults> freshDefaults(const std::string& name) {
        static int n = 0;
        return std::make_shared<platform::UserDefaults>(platform::AppContainer::root() /
                                                        (name + "-" + std::to_string(++n) + ".plist"));
    }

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
