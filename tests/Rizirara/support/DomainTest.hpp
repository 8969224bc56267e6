#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/Interest.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/support/TransportTestFixture.hpp"

namespace rizirara::testing {

using transporttest::Answer;

// Virtual time, a scripted transport, an environment whose gateway is
// kGateway and whose content server is kContent, and a device session.
class DomainTest : public transporttest::TransportTest {
protected:
    static constexpr const char* kGateway = "https://gateway.example";
    static constexpr const char* kContent = "https://content.example";
    // Seconds an entry of the gateway and of the content server stays in the disk cache.
    static constexpr int kGatewayLifetime = 600;
    static constexpr int kContentLifetime = 900;

    void SetUp() override {
        TransportTest::SetUp();
        // Cache lifetimes come from the configuration, read once per run. Each
        // has its own value, so a test can tell which one an entry got.
        veltro::ConfigManager::setConfigurationDict({{"aem_disk_cache_expiry_time", std::to_string(kContentLifetime)},
                                                     {"mule_disk_cache_expiry_time", std::to_string(kGatewayLifetime)},
                                                     {"sales_aem_disk_cache_expiry_time", "450"},
                                                     {"sales_mule_disk_cache_expiry_time", "300"}});
        // Read the bundled build settings before the resources move.
        const auto& settings = veltro::BuildSettings::current();
        ASSERT_FALSE(settings.appGroup().empty());
        // As the launch sets it up: the app group holds the cache folder.
        veltro::VeltroCommon::shared()->setGroups(settings.keychainService(), settings.keychainGroup(),
                                                  settings.appGroup());
        // Tests of one program share the app's folder: each starts without
        // cached answers and with empty standard user defaults.
        veltro::DiskCache().clean();
        auto defaults = platform::UserDefaults::standard();
        for (const auto& [key, value] : defaults->dictionaryRepresentation()) {
            defaults->removeObject(key);
        }
        std::filesystem::remove_all(SubmitQueue::storeFolder());
        SubmitQueue::sharedInstance()->reloadStoredQueue();
        resources = platform::AppContainer::root() / "domain-resources";
        std::filesystem::create_directories(resources);
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::string links;
        for (const char* kind : {"Mule", "Webview", "MagAuth", "XRK", "ZOP", "TouchComm", "EphemeralTokenizer"}) {
            links += std::string("<dict><key>apiType</key><string>") + kind +
                     "</string><key>baseUrl</key><string>" + kGateway + "</string></dict>";
        }
        links += std::string("<dict><key>apiType</key><string>AEM</string><key>baseUrl</key><string>") + kContent +
                 "</string></dict>";
        std::ofstream(resources / "Environments_domain.plist")
            << "<plist version=\"1.0\"><dict><key>environments</key><array><dict><key>id</key><string>domain"
               "</string><key>key</key><string>ST1</string><key>label</key><string>domain</string><key>apiList"
               "</key><array>"
            << links << "</array></dict></array></dict></plist>";
        auto environments = veltro::EnvironmentRepository::sharedInstance();
        environments->setEnvironments("Environments_domain.plist");
        environments->setCurrentEnvironment("domain");
        startDeviceSession();
    }

    void TearDown() override {
        unsetenv("VELTRO_RESOURCES");
        platform::DeviceInfo::reset();
        TransportTest::TearDown();
    }

    static platform::TimePoint farFuture() {
        return platform::Clock::current()->now() + std::chrono::hours(24 * 365);
    }
    static void startDeviceSession() {
        veltro::SessionRepository::sharedInstance()->setMAGSession(veltro::OAuthEntity("mag-token", farFuture()));
    }
    // A sign-in session: gateway cache entries are now kept under "LOGIN".
    static void signIn(const std::string& token = "login-token") {
        veltro::SessionRepository::sharedInstance()->setLoginSession(veltro::OAuthEntity(token, farFuture()));
    }
    static void endAllSessions() {
        veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN");
        veltro::SessionRepository::sharedInstance()->invalidateSession("MAG");
    }

    // Runs `call` as a screen's load runs its work (the screen's interest
    // current), lets what it sent wait on its held answers, and then the
    // screen stops waiting (a person left it, or its load began anew) before
    // those answers are released and told.
    void screenStopsWaitingDuring(const std::function<void(const std::shared_ptr<platform::Interest>& screen)>& call) {
        auto screen = std::make_shared<platform::Interest>();
        {
            platform::Interest::Scope whose(screen);
            call(screen);
        }
        loop->runUntilIdle();
        screen->end();
        fake->releaseAll();
        loop->runUntilIdle();
    }

    // A status block that counts its calls and runs the work at once.
    ShowStatusBlock countingStatusBlock() {
        return [this](std::function<void()> work) {
            ++statusBlockCalls;
            work();
        };
    }

    std::string gateway(const std::string& path) const { return std::string(kGateway) + path; }
    std::string content(const std::string& path) const { return std::string(kContent) + path; }

    // Changes the device facts the requests and cache keys are made from.
    static void changeDevice(const std::function<void(platform::DeviceInfo&)>& change) {
        platform::DeviceInfo info = platform::DeviceInfo::current();
        change(info);
        platform::DeviceInfo::setCurrent(info);
    }
    // A device whose first preferred language is Spanish ("es_us") or English.
    static void speakSpanish(bool spanish = true) {
        changeDevice([spanish](platform::DeviceInfo& info) {
            info.preferredLanguages = {spanish ? "es-MX" : "en-US"};
        });
    }

    std::filesystem::path resources;
    int statusBlockCalls = 0;
};

} // namespace rizirara::testing
