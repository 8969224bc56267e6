/*
 * Runs the application's launch from a cold start to the tab bar against the Sandbox, and checks
 * which screens come, in which order, and which requests the server sees. SetUp() clears the
 * process-wide state, a test arranges the Sandbox and the stored answers, and launch() then starts
 * the delegate. From there reach() and settle() move virtual time, while onTop(), requests() and
 * launchClickReports() read the outcome. What shapes the road has to be in place before launch(),
 * because the road starts asking at once. Waits report failure only through their return value, so
 * the tests assert on it.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"
#include "tests/support/TestPaths.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/App/ScreenSteps.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/PlaceholderScreen.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "KZQLocationSDK/KZQLocation.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/SystemLog.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Platform/UI/Window.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"

namespace veltro::testing {
namespace application_road_tests {

using platform::UIDriver;

// Keys of the Sandbox's request counters, a method and a path. requests() looks them up literally,
// and a key that matches nothing counts as 0.
constexpr const char* kConfig = "GET /content/app/i18n/veltro/ios/config/en_us.json";
// The device sign-in is counted as a GET of the root path.
constexpr const char* kMagSignIn = "GET /";

// The application as the program starts it (CarrierUIApplication and its
// delegate's launch), against the Sandbox, from a cold start: no session, no
// configuration, nothing answered yet.
class ApplicationRoad : public SandboxEndToEnd {
protected:
    // The base runs first, since the copies below go into resources_.
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        useLanguage("en-US");
        // The launch loads the environment list of the QA build; the texts and images are the shipped ones.
        std::filesystem::copy_file(resources_ / "Environments_e2e.plist", resources_ / "Environments_qa.plist");
        const std::filesystem::path shipped = VELTRO_SHIPPED_RESOURCES;
        // copy_file without options throws when the target exists, so these copies count on a
        // resource folder that does not hold the files yet.
        for (const char* file : {"Localizable_en.json", "Localizable_es.json", "LocalizableAccessibility_en.json"}) {
            std::filesystem::copy_file(shipped / file, resources_ / file);
        }
        std::filesystem::copy(shipped / "Images", resources_ / "Images", std::filesystem::copy_options::recursive);
        // reach() reads an empty dictionary as "no configuration yet". One left by an earlier test
        // would hide a sign-in that came too early.
        ConfigManager::setConfigurationDict(nlohmann::json::object());
        // The shared application, the notification center and the storyboards are static and
        // outlive a fixture, so each test starts them over.
        platform::Application::resetShared();
        platform::UserNotificationCenter::setCurrent(nullptr);
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        RootViewController::setScheduledZOPTrack(true);
        // The Sandbox's campaign counts as seen: no campaign screen comes over the road.
        platform::UserDefaults::standard()->setString(std::string(UserDefaultsConstants::campaignKey),
                                                      "spring-upgrade-2026");
    }
    // The static references go before the base's teardown. The fixture's own pointers to the
    // delegate and the window last until the fixture is destroyed.
    void TearDown() override {
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        SandboxEndToEnd::TearDown();
    }

    // The location question and the what's-new page were answered at an earlier launch.
    static void answeredEarlier() {
        // A stored false is an answer too, a refusal, and keeps the question from coming up. A
        // test that wants an agreement writes its own value after this call.
        platform::UserDefaults::standard()->setBool(std::string(UserDefaultsConstants::locationSDKPreference), false);
        // Called for its side effect, the result is dropped: having asked once, the launch that
        // follows no longer finds the page needed.
        Utils::isWhatsNewNeeded();
    }

    // Each call builds a new delegate, window and ScreenSteps, so a test may launch several times.
    // The final runUntilIdle() runs what is ready, which leaves the welcome screen on top for the
    // tests that look for it first.
    void launch(std::optional<std::string> entry = std::nullopt) {
        delegate_ = std::make_shared<AppDelegate>();
        delegate_->setOutputIsTerminal([] { return true; });  // the test's output stays with the runner
        CarrierUIApplication::start(delegate_, entry);
        // Taken after start(), because the delegate was given no window before it.
        window_ = delegate_->window();
        steps_ = std::make_shared<ScreenSteps>(window_);
        loop_->runUntilIdle();
    }

    // Lets answers arrive and virtual time pass until `done` holds; notes
    // whether the device sign-in reached the Sandbox before the application
    // had its configuration.
    bool reach(const std::function<bool()>& done) {
        // Wraps the condition so that the order of sign-in and configuration is sampled each time
        // the condition is asked. The flag is only ever set here, so one early sighting is enough
        // to keep it.
        auto watched = [&] {
            if (requests(kMagSignIn) > 0 && ConfigManager::configurationDict().empty()) signInBeforeConfiguration_ = true;
            return done();
        };
        // settle() takes four steps as a second, so 80 turns give up after about 20 seconds of
        // virtual time. Giving up records no failure by itself.
        for (int turn = 0; turn < 80; ++turn) {
            if (step(watched)) return true;
        }
        // The last step may have brought the answer that makes the condition hold, so it is asked
        // once more.
        return watched();
    }
    // A second of virtual time for late answers (a click report on its way) to
    // land; an answer on its way is waited for.
    void settle() {
        // The condition never holds, so no step can end early on it. Checks that something did not
        // happen need this time to pass first.
        for (int turn = 0; turn < 4; ++turn) {
            step([] { return false; });
        }
    }
    template <typename Screen>
    std::shared_ptr<Screen> onTop() const {
        // Null when another kind of screen is on top. steps_ exists only after launch().
        return std::dynamic_pointer_cast<Screen>(steps_->screenOnTop());
    }
    template <typename Screen>
    std::shared_ptr<Screen> reachScreen() {
        std::shared_ptr<Screen> screen;
        // The assignment inside the condition is intended: it keeps the screen that ended the
        // wait. After a wait that gave up it has stored null, which the caller asserts on.
        reach([&] { return static_cast<bool>(screen = onTop<Screen>()); });
        return screen;
    }
    // Null until the tab bar exists, which the tests use as the sign that the road has not reached
    // its end.
    std::shared_ptr<TabViewController> tabs() const { return delegate_ ? delegate_->getTabController() : nullptr; }
    int requests(const char* key) const {
        // Kept in a local because the iterator below points into it. Counts add up over the
        // Sandbox's life, so a test interested in new requests compares with an earlier count.
        const auto counters = sandbox_->counters();
        const auto found = counters.find(key);
        return found == counters.end() ? 0 : found->second;
    }
    // Launch entries ("launcher", "start") among the click reports the Sandbox received.
    int launchClickReports() const {
        int launches = 0;
        for (const auto& document : sandbox::clickReportsReceived(*sandbox_)) {
            // Reads the first zone of each report; a report without "apps" gives an empty array
            // and adds nothing.
            for (const auto& entry : document["zones"][0]["report"].value("apps", nlohmann::json::array())) {
                if (entry.value("id", "") == "launcher" && entry.value("action", "") == "start") ++launches;
            }
        }
        return launches;
    }
    // The ASSERT leaves this helper only, not the test that called it; the failure stays recorded
    // and the test runs on to its next check.
    void goOn() { ASSERT_TRUE(UIDriver::tapText(window_, "Continue").ok()) << UIDriver::lastResult().reason(); }
    // The tab bar shows the Dashboard placeholder on its selected tab.
    bool dashboardShown() const {
        auto bar = tabs();
        // The selected tab alone would not do: a sheet or another screen may lie over it, so the
        // screen on top has to be the Dashboard as well.
        if (!bar || bar->selectedIndex() != TabViewController::INDEX_ACCOUNT) return false;
        return static_cast<bool>(std::dynamic_pointer_cast<DashboardViewController>(steps_->screenOnTop()));
    }

    std::shared_ptr<AppDelegate> delegate_;
    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<ScreenSteps> steps_;
    // Set by reach() and never cleared, so it speaks for the whole test.
    bool signInBeforeConfiguration_ = false;
};

TEST_F(ApplicationRoad, AColdStartGoesThroughTheOneTimeScreensToTheDashboardWithOneLaunchReport) {
    // A slow configuration answer: a sign-in that did not wait for it would reach the Sandbox first.
    sandbox::Fault slow;
    slow.method = "GET";
    slow.path = "/content/app/i18n/veltro/ios/config/en_us.json";
    slow.delayMs = 400;
    sandbox_->addFault(slow);
    // What the debug log says on the way (the console in a debug run, else the system log).
    std::vector<std::string> logged;
    // The same function serves both sinks, so the lines are caught whichever of the two the build
    // logs to.
    const auto keep = [&logged](std::string_view line) { logged.emplace_back(line); };
    platform::Console::setSink(keep);
    platform::SystemLog::setSink(keep);
    launch();
    ASSERT_TRUE(onTop<WelcomeViewController>());

    auto question = reachScreen<LocationPreferenceViewController>();
    ASSERT_TRUE(question) << "a non-government account is asked about location sharing";
    // One request although the answer was delayed: waiting for the configuration does not ask for
    // it twice.
    EXPECT_EQ(requests(kConfig), 1);
    EXPECT_FALSE(signInBeforeConfiguration_) << "the configuration comes before the device sign-in";
    EXPECT_EQ(requests(kMagSignIn), 1);
    EXPECT_TRUE(SessionRepository::sharedInstance()->getMAGSession().has_value());
    EXPECT_FALSE(tabs());
    goOn();

    ASSERT_TRUE(reachScreen<WhatsNewViewController>()) << "a new release shows what's new";
    EXPECT_FALSE(tabs());
    EXPECT_EQ(launchClickReports(), 0) << "no launch report before the tab bar";
    goOn();

    ASSERT_TRUE(reach([&] { return dashboardShown(); }));
    ASSERT_TRUE(reach([&] { return launchClickReports() > 0; }));
    // Waiting for the first report would not reveal a second. Five more seconds and settle() give
    // a duplicate time to land before the exact count.
    loop_->advance(5);
    settle();
    EXPECT_EQ(launchClickReports(), 1);
    EXPECT_EQ(requests(kMagSignIn), 1);
    // Taken off while the vector they write to still exists. The second run of the road below is
    // therefore not part of the FATAL check.
    platform::Console::setSink(nullptr);
    platform::SystemLog::setSink(nullptr);
    ASSERT_FALSE(logged.empty()) << "a QA build writes its debug log";
    for (const auto& line : logged) EXPECT_EQ(line.find("FATAL"), std::string::npos) << "a normal launch: " << line;

    // Starting the road again (a link of the own scheme) asks neither question again.
    ASSERT_TRUE(CarrierUIApplication::deliver("veltro://app/account"));
    // The first run's Dashboard may still be showing when the link is delivered. Without waiting
    // for the welcome screen, the next wait could end on that old Dashboard.
    ASSERT_TRUE(reach([&] { return static_cast<bool>(onTop<WelcomeViewController>()); }));
    // Either question ends the wait as well, so a wrongly repeated one shows up at once instead of
    // after all the turns; the check below tells which it was.
    ASSERT_TRUE(reach([&] { return dashboardShown() || onTop<LocationPreferenceViewController>() ||
                                   onTop<WhatsNewViewController>(); }));
    EXPECT_TRUE(dashboardShown());
    EXPECT_EQ(launchClickReports(), 1) << "one launch report per run";
}

TEST_F(ApplicationRoad, ANewerRequiredVersionStopsAtTheForcedUpdateScreenWithoutASignIn) {
    answeredEarlier();
    // Far above the application's own version, so the outcome does not hang on the version the
    // build carries.
    sandbox_->setVersionNum("999.0");
    launch();
    auto emergency = reachScreen<EmergencyMessageViewController>();
    ASSERT_TRUE(emergency);
    EXPECT_EQ(emergency->messageType(), EmergencyMessageType::forceUpdate);
    // A count of 0 means something only after a late sign-in had time to arrive.
    loop_->advance(5);
    settle();
    EXPECT_EQ(requests(kConfig), 1);
    EXPECT_EQ(requests(kMagSignIn), 0);
    EXPECT_FALSE(tabs());
}

TEST_F(ApplicationRoad, AMaintenanceAnswerCoversTheRoadUntilTheForegroundStartsItAgain) {
    answeredEarlier();
    sandbox_->setMaintenance(true);
    launch();
    auto emergency = reachScreen<EmergencyMessageViewController>();
    ASSERT_TRUE(emergency);
    EXPECT_EQ(emergency->messageType(), EmergencyMessageType::maintenance);
    EXPECT_FALSE(tabs());

    // Lifted before the return to the foreground, as the road that starts there would meet the
    // same answer again.
    sandbox_->setMaintenance(false);
    auto application = platform::Application::shared();
    application->setState(platform::Application::State::background);
    ASSERT_TRUE(delegate_->taskSwitcherImageView()) << "the background covers the window";
    application->setState(platform::Application::State::active);
    EXPECT_FALSE(delegate_->taskSwitcherImageView());
    ASSERT_TRUE(reach([&] { return dashboardShown(); })) << "back in the foreground the road starts again";
    EXPECT_FALSE(onTop<EmergencyMessageViewController>());
}

// The configuration the launch stored serves for its lifetime (30 minutes in
// the shipped world); a return to the foreground after that reads the content
// server's again, so a switch changed there takes effect without the menu's
// Refresh.
TEST_F(ApplicationRoad, AConfigurationChangedAtTheServerTakesEffectAtAReturnToTheForeground) {
    answeredEarlier();
    launch();
    ASSERT_TRUE(reach([&] { return dashboardShown(); }));
    // One object serves the whole test: its values come from the shared configuration, so it sees
    // the change made later on.
    const ConfigManager config;
    // The switch has to start on, or its turning off below would prove nothing.
    ASSERT_TRUE(config.getBoolValueForKey("quorvel_live"));
    sandbox_->setConfigValue("quorvel_live", "false");
    auto application = platform::Application::shared();
    // No time passes between the two states. The test advances the loop beforehand, so the age of
    // the stored copy is what differs between the two trips.
    const auto awayAndBack = [&] {
        application->setState(platform::Application::State::background);
        application->setState(platform::Application::State::active);
    };
    const int stored = requests(kConfig);

    loop_->advance(60);
    awayAndBack();
    // Lets a request that should not have been sent reach the counter before it is compared.
    settle();
    EXPECT_TRUE(config.getBoolValueForKey("quorvel_live")) << "the stored copy serves within its lifetime";
    EXPECT_EQ(requests(kConfig), stored);

    // With the 60 seconds above, the copy is now at least 1860 seconds old, past its 1800.
    loop_->advance(1800);
    awayAndBack();
    EXPECT_TRUE(reach([&] { return !config.getBoolValueForKey("quorvel_live"); }))
        << "the server's configuration after the stored copy's lifetime";
    EXPECT_EQ(requests(kConfig), stored + 1);
}

TEST_F(ApplicationRoad, AnAccessDeniedAnswerOpensTheSignInScreenModally) {
    answeredEarlier();
    // Has to be set before the launch, whose device sign-in the Sandbox then denies.
    MDNRepository::sharedInstance()->setCurrentMDN("5555550199");
    launch();
    auto signIn = reachScreen<LoginVC>();
    ASSERT_TRUE(signIn);
    auto root = delegate_->rootViewController();
    // The root still holds the welcome screen: the sign-in screen is presented over it and does
    // not take its place.
    auto welcome = std::dynamic_pointer_cast<WelcomeViewController>(root->current());
    ASSERT_TRUE(welcome);
    auto stack = std::dynamic_pointer_cast<platform::NavigationController>(welcome->presentedViewController());
    ASSERT_TRUE(stack) << "presented over the welcome screen";
    EXPECT_EQ(stack->topViewController(), signIn);
    EXPECT_FALSE(tabs());
}

TEST_F(ApplicationRoad, ALinkArrivingDuringWelcomeIsHandledAfterTheTabsShow) {
    answeredEarlier();
    const std::string link = "https://www.veltro.example/myaccount/billing";
    launch();
    ASSERT_TRUE(onTop<WelcomeViewController>());
    // Delivered before the loop turns again, so the welcome screen is still up and no tab exists
    // to take the link.
    ASSERT_TRUE(CarrierUIApplication::deliver(link));
    auto root = delegate_->rootViewController();
    EXPECT_EQ(root->deepLink(), link) << "the link waits";
    bool handledEarly = false;
    // Two endings are allowed, because the router may select the link's tab before the Dashboard
    // is ever seen on top. The flag is sampled on the way, since a link used up too early could
    // not be told from a proper one afterwards.
    ASSERT_TRUE(reach([&] {
        if (!tabs() && !root->deepLink()) handledEarly = true;
        return dashboardShown() || (tabs() && !root->deepLink());
    }));
    EXPECT_FALSE(handledEarly) << "the link waited for the tab bar";
    ASSERT_TRUE(reach([&] { return !root->deepLink(); })) << "handed to the router once the tabs show";
    ASSERT_TRUE(reach([&] { return tabs() && tabs()->selectedIndex() == TabViewController::INDEX_BILLING; }))
        << "the link's tab is selected";
    ASSERT_TRUE(reach([&] { return launchClickReports() > 0; }));
    loop_->advance(3);
    settle();
    // Selecting another tab through the link does not add a second launch report.
    EXPECT_EQ(launchClickReports(), 1);
}

// Sharing runs only where the user agreed and the configuration has the
// framework switched on (the Sandbox's configuration has it on).
TEST_F(ApplicationRoad, AnAgreementFromAnEarlierLaunchStartsTheLocationFrameworkOnceTheTabsShow) {
    std::stringstream fixture;
    fixture << std::ifstream(sandbox_->fixturesDir() / "content/en/content/app/i18n/veltro/ios/config/en_us.json").rdbuf();
    // parse() throws on empty text, so a fixture that cannot be read ends the test here. The
    // parsed copy is reused, with one key changed per case.
    auto config = nlohmann::json::parse(fixture.str());
    struct Case {
        const char* name;
        bool agreed;
        bool switchedOn;
        bool started;
    };
    const Case cases[] = {
        {"agreed, switched on", true, true, true},
        {"agreed, switched off: the agreement is withdrawn", true, false, false},
        {"refused, switched on", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework's instance is shared by the whole process; still running from the case
        // before, it would pass for started.
        kzq::KZQLocation::stop();
        SessionRepository::sharedInstance()->invalidateSession("MAG");  // a cold start each time
        // A configuration stored by the case before would serve within its lifetime, and this
        // case's answer would not be read.
        DiskCache().clean();
        ConfigManager::setConfigurationDict(nlohmann::json::object());
        sandbox_->clearFaults();
        // The switch travels as text, "true" or "false", not as a JSON boolean.
        config["veltroLocationSDKstatus"] = c.switchedOn ? "true" : "false";
        // A fault with status 200 and a body replaces the answer instead of breaking it.
        // clearFaults() above removed the previous case's.
        sandbox::Fault answer;
        answer.method = "GET";
        answer.path = "/content/app/i18n/veltro/ios/config/en_us.json";
        answer.status = 200;
        answer.body = config.dump();
        sandbox_->addFault(answer);
        answeredEarlier();
        // Has to follow answeredEarlier(), which stores a refusal under the same key.
        platform::UserDefaults::standard()->setBool(std::string(UserDefaultsConstants::locationSDKPreference), c.agreed);
        launch();
        ASSERT_TRUE(reach([&] { return dashboardShown(); }));
        if (c.started) {
            // Waited for only where a start is expected; for the other cases settle() gives an
            // unwanted start its time to show.
            ASSERT_TRUE(reach([] { return kzq::KZQLocation::sharedInstance()->started(); }));
        }
        settle();
        EXPECT_EQ(kzq::KZQLocation::sharedInstance()->started(), c.started);
        // In the second case true was stored and the switch is off: true && false is false, so the
        // agreement must be gone after the launch.
        EXPECT_EQ(platform::UserDefaults::standard()->boolForKey("LocationSDKPreference"), c.agreed && c.switchedOn);
        if (c.started) {
            EXPECT_EQ(platform::UserDefaults::standard()->stringForKey("baseURL"), sandbox_->baseUrl());
        }
    }
    // Leaves the shared framework stopped for the tests that follow in this process.
    kzq::KZQLocation::stop();
}

} // namespace application_road_tests
} // namespace veltro::testing
