/*
 * Runs an AppDelegate through its launch inside a test and lets the test ask what came of it.
 * SetUp puts process-wide state (device info, notification centre, biometrics, scenes, output
 * sinks) in place but launches nothing, so a test can first write cache files or set an account
 * and then call launch(). Afterwards the query helpers read the recorded analytics, the fake
 * gateway's requests and the captured output lines. TearDown drops the shared delegate, the
 * notification centre, the scenes and the simulated biometrics before the base fixture goes.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/VeltroScreenHooks.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {

// The welcome screen as far as the shell sees it: the root's first child.
class WelcomeStandIn : public platform::ViewController {};

// The application's delegate over a scripted gateway and content server, with
// the analytics events recorded and a stand-in welcome screen.
class AppLaunchTest : public rizirara::testing::DomainTest {
public:
    static constexpr const char* kVersion = "6.2.0";

protected:
    void SetUp() override {
        DomainTest::SetUp();
        // The launch loads the environment list of its build kind: both name the test servers.
        for (const char* list : {"Environments_qa.plist", "Environments_prod.plist"}) {
            // copy_file without options throws when its target exists, so the resources folder
            // must not hold either list yet.
            std::filesystem::copy_file(resources / "Environments_domain.plist", resources / list);
        }
        changeDevice([](platform::DeviceInfo& info) {
            info.infoDictionary["CFBundleShortVersionString"] = kVersion;
            info.identifierForVendor = "0A1B2C3D-1111-2222-3333-444455556666";
            info.preferredLanguages = {"en-US"};
        });
        // launch() sets its delegate on the shared application, so each test resets it first.
        platform::Application::resetShared();
        notices = std::make_shared<platform::FakeUserNotificationCenter>();
        platform::UserNotificationCenter::setCurrent(notices);
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
        platform::Storyboard::unregisterAll();
        platform::Storyboard::registerScene(
            "Welcome", "Welcome", [] { return std::make_shared<WelcomeStandIn>(); }, true);
        analytics = std::make_shared<ScreenAnalytics>();
        AnalyticsDataManager::sharedInstance().addConsumer(analytics);
        // Building a std::string from the view keeps the line after the caller's buffer is gone.
        platform::Console::setSink([lines = consoleLines_](std::string_view line) { lines->emplace_back(line); });
        platform::SystemLog::setSink([lines = systemLogLines_](std::string_view line) { lines->emplace_back(line); });
    }

    void TearDown() override {
        AppDelegate::setShared(nullptr);
        platform::UserNotificationCenter::setCurrent(nullptr);
        platform::Storyboard::unregisterAll();
        platform::BiometricDevice::reset();
        DomainTest::TearDown();
    }

    // Launches and drains the loop, so work queued by the launch is done on return; set up
    // anything the launch should find before calling.
    std::shared_ptr<AppDelegate> launch(BuildKind kind = BuildKind::qa, AppDelegate::LaunchOptions options = {}) {
        // As the program's start does, the application answers the base's hooks.
        VeltroScreenHooks::install();
        auto delegate = std::make_shared<AppDelegate>(kind);
        delegate->setOutputIsTerminal([] { return true; });
        // The delegate is reachable as the shared one before didFinishLaunching runs, so code
        // called during the launch can look it up.
        AppDelegate::setShared(delegate);
        platform::Application::shared()->setDelegate(delegate);
        // EXPECT, since ASSERT cannot be used in a function that returns a value; the delegate
        // comes back even when the launch answers false.
        EXPECT_TRUE(delegate->didFinishLaunching(options));
        loop->runUntilIdle();
        return delegate;
    }

    // The page events named `page`, in order.
    std::vector<ScreenAnalytics::Event> pages(const std::string& page) const {
        std::vector<ScreenAnalytics::Event> found;
        for (const auto& event : analytics->events) {
            // The name matches by substring: "Home" finds "Home" and "Home Details" alike.
            if (event.kind == "page" && event.name.find(page) != std::string::npos) found.push_back(event);
        }
        return found;
    }
    std::vector<ScreenAnalytics::Event> launchReports() const {
        std::vector<ScreenAnalytics::Event> found;
        for (const auto& event : analytics->events) {
            // Picked by the data key, whatever the page is called.
            if (event.kind == "page" && event.data.contains("app.appLaunchType")) found.push_back(event);
        }
        return found;
    }

    static std::filesystem::path cacheFolder() { return FileUtils::getDirectoryPath().value(); }
    static void writeCacheFile(const std::string& name) {
        // An ofstream creates no folders, and opening the file would fail silently without this.
        std::filesystem::create_directories(cacheFolder());
        std::ofstream(cacheFolder() / name) << "{}";
    }
    static bool cacheFileExists(const std::string& name) { return std::filesystem::exists(cacheFolder() / name); }
    static std::shared_ptr<platform::UserDefaults> defaults() { return platform::UserDefaults::standard(); }
    // `government` has three states: true, false, or nullopt for an account that does not say.
    static void setDeviceAccount(std::optional<bool> government) {
        SessionRepository::sharedInstance()->setMagAccountData(
            AccountData("100000001", std::string("L1"), "I", "R", 1, AccountRoleType::account_owner,
                        AccountRoleType::account_owner, std::string("5555550100"), std::string("990000005550100"),
                        government, std::nullopt));
    }
    // Counts repeats too, and matches any part of the URL: "/cart" also counts a request to
    // "/cart/items".
    std::size_t requestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : fake->requests()) {
            if (request.url.find(path) != std::string::npos) ++count;
        }
        return count;
    }
    // Looks in both outputs line by line, so text split over two captured lines is not found.
    bool logged(const std::string& text) const {
        for (const auto* lines : {&console, &systemLog}) {
            for (const auto& line : *lines) {
                if (line.find(text) != std::string::npos) return true;
            }
        }
        return false;
    }

    std::shared_ptr<platform::FakeUserNotificationCenter> notices;
    std::shared_ptr<ScreenAnalytics> analytics;
    // The sinks share the captured lines, so neither holds the fixture.
    std::shared_ptr<std::vector<std::string>> consoleLines_ = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> systemLogLines_ = std::make_shared<std::vector<std::string>>();
    // These references bind to the vectors above, so the pointers must stay declared first and
    // must not be reseated, or tests would read a different vector than the sinks fill.
    std::vector<std::string>& console = *consoleLines_;
    std::vector<std::string>& systemLog = *systemLogLines_;
};

} // namespace veltro::testing
