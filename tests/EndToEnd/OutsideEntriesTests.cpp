#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/App/AppLogger/CarrierUIApplication.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/Welcome/WelcomeViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/WhatsNew/WhatsNewViewController.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/XRK/XRKNotificationManager.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NotificationBannerView.hpp"
#include "Platform/UI/UserNotificationCenter.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro::testing {
namespace outside_entries_tests {

using platform::UIDriver;

constexpr const char* kSeenCampaign = "spring-upgrade-2026";
constexpr const char* kConfigPath = "/content/app/i18n/veltro/ios/config/en_us.json";

// The application's window against the Sandbox, started cold as the launch
// starts it: the welcome road signs the device in and the tab bar follows.
// Links, notices and quick actions then arrive from outside.
class OutsideEntries : public SandboxEndToEnd {
protected:
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        useLanguage("en-US");
        ConfigManager::setConfigurationDict(nlohmann::json::object());
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();
        auto defaults = platform::UserDefaults::standard();
        Utils::isWhatsNewNeeded();
        // Answered or seen at an earlier launch: the location question and the
        // Sandbox's campaign do not come over the screens.
        defaults->setBool(std::string(UserDefaultsConstants::locationSDKPreference), false);
        defaults->setString(std::string(UserDefaultsConstants::campaignKey), kSeenCampaign);
        XRKNotificationManager::sharedInstance().reset();
        center_ = std::make_shared<platform::FakeUserNotificationCenter>();
        platform::UserNotificationCenter::setCurrent(center_);
    }
    void TearDown() override {
        platform::UserNotificationCenter::setCurrent(nullptr);
        XRKNotificationManager::sharedInstance().reset();
        platform::MarketingAnalytics::shared().setDecoration(std::nullopt);
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        SandboxEndToEnd::TearDown();
    }

    // A new process's window, delegate and root screen, up to the first screen.
    void coldStart() {
        platform::Application::resetShared();
        platform::Application::shared()->addOwnScheme(CarrierUIApplication::kURLScheme);
        RootViewController::setScheduledZOPTrack(true);
        window_ = std::make_shared<platform::Window>();
        delegate_ = std::make_shared<AppDelegate>();
        delegate_->setWindow(window_);
        AppDelegate::setShared(delegate_);
        // Notices reach the application through its delegate.
        delegate_->registerForNotifcations();
        root_ = std::make_shared<RootViewController>();
        window_->setRootViewController(root_);
        window_->makeKeyAndVisible();
        loop_->runUntilIdle();
        ASSERT_TRUE(welcomeShown());
    }
    // A cold start that ends at the tab bar.
    void launch() {
        coldStart();
        ASSERT_TRUE(reach([&] { return static_cast<bool>(tabs()); }));
    }
    // Lets network answers arrive and virtual time pass until `done` holds.
    bool reach(const std::function<bool()>& done) {
        for (int turn = 0; turn < 60; ++turn) {
            if (step(done)) return true;
        }
        return done();
    }
    std::shared_ptr<TabViewController> tabs() const {
        return std::dynamic_pointer_cast<TabViewController>(root_->current());
    }
    bool welcomeShown() const { return static_cast<bool>(std::dynamic_pointer_cast<WelcomeViewController>(root_->current())); }
    // The screen on top of the selected tab.
    std::shared_ptr<platform::ViewController> selectedTop() const {
        auto shown = tabs();
        auto stack = shown ? std::dynamic_pointer_cast<platform::NavigationController>(shown->selectedViewController())
                           : nullptr;
        return stack ? stack->topViewController() : nullptr;
    }
    // The push service delivers the notice while the application is in front;
    // a person taps its banner and the routing runs.
    void tapBanner(const platform::NotificationRequest& notice) {
        center_->receiveRemoteNotification(notice);
        loop_->runUntilIdle();
        ASSERT_TRUE(center_->banner());
        EXPECT_EQ(center_->banner()->identifier(), notice.identifier);
        ASSERT_TRUE(UIDriver::tapButton(center_->banner()->openButton()).ok()) << UIDriver::lastResult().reason();
        loop_->runUntilIdle();
        loop_->advance(1.0);
    }
    std::shared_ptr<WhatsNewViewController> whatsNew() const {
        auto stack = std::dynamic_pointer_cast<platform::NavigationController>(root_->current());
        return stack ? std::dynamic_pointer_cast<WhatsNewViewController>(stack->topViewController()) : nullptr;
    }

    std::shared_ptr<platform::Window> window_;
    std::shared_ptr<AppDelegate> delegate_;
    std::shared_ptr<RootViewController> root_;
    std::shared_ptr<platform::FakeUserNotificationCenter> center_;
};

// A push notice of the carrier's push service: the payload the tap hands back.
platform::NotificationRequest pushNotice(const std::string& id, const char* kind, const std::string& link,
                                         const std::string& title) {
    const nlohmann::json payload = {
        {"aps", {{"alert", {{"title", title}, {"body", "Tap to see it"}}}}},
        {"actionItem", {{"actionType", kind}, {"actionUrl", link}}}};
    return {id, {title, "", "Tap to see it", payload.dump()}, 0, false};
}

// How many launch reports of the type the marketing service was handed.
int launchReports(const std::string& type) {
    const std::string key(AnalyticsConstants::VolitileVariables::APP_LAUNCH_TYPE);
    int count = 0;
    for (const auto& event : platform::MarketingAnalytics::shared().events()) {
        const auto found = event.data.find(key);
        if (event.kind == "state" && found != event.data.end() && found->second == type) ++count;
    }
    return count;
}

// Notices the push service delivers while the tab bar shows are opened from
// their banner: an internal link is routed in the tab bar shown (a tab, or the
// sign-in screen on the tab a person is on).
TEST_F(OutsideEntries, AnInternalPushTapOpensTheTabOrScreenOfItsLink) {
    launch();
    struct Case {
        const char* link;
        int tab;
        bool signIn;
    };
    const Case cases[] = {
        {"https://www.veltro.example/billing?ecid=41", TabViewController::INDEX_BILLING, false},
        {"https://www.veltro.example/previoususage", TabViewController::INDEX_USAGE, false},
        {"https://www.veltro.example/login", TabViewController::INDEX_USAGE, true},
    };
    const auto shown = tabs();
    int notices = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        tapBanner(pushNotice("push-" + std::to_string(++notices), "internal", c.link, "Your bill is ready"));
        EXPECT_EQ(tabs(), shown) << "routed at once, not back through the welcome screen";
        EXPECT_EQ(shown->selectedIndex(), c.tab);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<LoginVC>(selectedTop())), c.signIn);
    }
    EXPECT_EQ(launchReports(AppDelegate::kLaunchPush), 3) << "each opened notice is a push launch";
}

// Opened from the list of notices while the application is in the
// background, an internal link goes back through the welcome screen and its
// tab is selected once the tab bar shows again.
TEST_F(OutsideEntries, AnInternalPushTapFromTheBackgroundIsHandledAfterTheWelcomeRoad) {
    launch();
    const auto before = tabs();
    const std::string link = "https://www.veltro.example/support";
    platform::Application::shared()->setState(platform::Application::State::background);
    center_->receiveRemoteNotification(pushNotice("later", "internal", link, "Your agent answered"));
    EXPECT_FALSE(center_->banner()) << "no banner in the background";
    ASSERT_TRUE(center_->openNotification("later"));
    platform::Application::shared()->setState(platform::Application::State::active);
    EXPECT_EQ(root_->deepLink(), std::optional<std::string>(link));
    loop_->advance(RootViewController::kTransitionDuration);
    ASSERT_TRUE(welcomeShown());
    ASSERT_TRUE(reach([&] { return tabs() && !root_->deepLink(); }));
    EXPECT_NE(tabs(), before);
    EXPECT_EQ(tabs()->selectedIndex(), TabViewController::INDEX_SUPPORT);
}

// A tap while the welcome road runs again (the device is signed in, the
// application in front, no tab bar yet) is not lost: its link is handled
// once the tab bar shows.
TEST_F(OutsideEntries, AnInternalPushTapDuringTheWelcomeRoadIsHandledOnceTheTabsShow) {
    launch();
    root_->loadInitialViewController();
    loop_->advance(RootViewController::kTransitionDuration);
    ASSERT_TRUE(welcomeShown());
    const std::string link = "https://www.veltro.example/usage";
    tapBanner(pushNotice("during", "internal", link, "Your usage"));
    ASSERT_TRUE(reach([&] { return tabs() && !root_->deepLink(); }));
    EXPECT_EQ(tabs()->selectedIndex(), TabViewController::INDEX_USAGE);
}

// A web-view payload opens the in-app page on the Account tab with the
// notice's title; an external one leaves the application, and only links to
// the carrier's own sites carry the analytics visitor ids.
TEST_F(OutsideEntries, WebViewAndExternalPushTapsOpenTheInAppPageOrGoOutside) {
    platform::MarketingAnalytics::shared().setDecoration("mc=VISITOR42");
    launch();
    tabs()->setBillingTabIndex();
    const std::string page = "https://www.veltro.example/offers?ecid=7";
    tapBanner(pushNotice("offers", "webview", page, "New offers"));
    ASSERT_TRUE(reach([&] { return static_cast<bool>(std::dynamic_pointer_cast<WebViewController>(selectedTop())); }));
    EXPECT_EQ(tabs()->selectedIndex(), TabViewController::INDEX_ACCOUNT);
    auto web = std::dynamic_pointer_cast<WebViewController>(selectedTop());
    EXPECT_EQ(web->url(), std::optional<std::string>(page));
    EXPECT_EQ(web->pageTitle(), std::optional<std::string>("New offers"));
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());

    tapBanner(pushNotice("elsewhere", "external", "https://shop.example.com/deal?id=3", "A partner's deal"));
    tapBanner(pushNotice("ours", "external", "https://www.veltro.example/deal", "Our deal"));
    EXPECT_EQ(platform::Application::shared()->openedURLs(),
              (std::vector<std::string>{"https://shop.example.com/deal?id=3",
                                        "https://www.veltro.example/deal?mc=VISITOR42"}));
}

// A home-screen quick action handed to the delegate while the tab bar shows
// is reported as such, goes back through the welcome screen and selects the
// tab of its link once the tab bar shows again.
TEST_F(OutsideEntries, AQuickActionGoesBackThroughWelcomeAndSelectsItsTab) {
    const std::map<std::string, int> tabOf{{"paybill", TabViewController::INDEX_BILLING},
                                           {"usage", TabViewController::INDEX_USAGE},
                                           {"support", TabViewController::INDEX_SUPPORT},
                                           {"findstore", TabViewController::INDEX_SUPPORT}};
    launch();
    ASSERT_EQ(CarrierUIApplication::quickActions().size(), tabOf.size());
    for (const auto& action : CarrierUIApplication::quickActions()) {
        SCOPED_TRACE(action.type);
        ASSERT_TRUE(tabOf.contains(action.name));
        auto before = tabs();
        ASSERT_TRUE(before);
        before->setShopTabIndex();
        const int reported = launchReports(AppDelegate::kLaunch3DTouch);

        delegate_->performActionFor(action.type);
        EXPECT_EQ(launchReports(AppDelegate::kLaunch3DTouch), reported + 1);
        loop_->advance(RootViewController::kTransitionDuration);
        ASSERT_TRUE(welcomeShown());
        ASSERT_TRUE(reach([&] { return tabs() && !root_->deepLink(); }));
        EXPECT_NE(tabs(), before);
        EXPECT_EQ(tabs()->selectedIndex(), tabOf.at(action.name));
    }
}

// A link opened while the tab bar shows: the application goes back through
// the welcome screen and, once a new tab bar shows, selects the link's tab.
TEST_F(OutsideEntries, ATabLinkWhileTheTabsShowGoesBackThroughWelcomeAndSelectsItsTab) {
    struct Case {
        const char* link;
        int tab;
    };
    const Case cases[] = {
        {"https://www.veltro.example/billing", TabViewController::INDEX_BILLING},
        {"https://www.veltro.example/usage/", TabViewController::INDEX_USAGE},
        {"https://www.veltro.example/myveltro/support", TabViewController::INDEX_SUPPORT},
        {"https://www.veltro.example/shop?ecid=31", TabViewController::INDEX_SHOP},
        // Back from another tab to the first one.
        {"https://www.veltro.example/account", TabViewController::INDEX_ACCOUNT},
    };
    launch();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        auto before = tabs();
        ASSERT_TRUE(before);
        // The tab a person is on is not the link's (none is the Account tab's).
        before->setUsageTabIndex();
        if (c.tab == TabViewController::INDEX_USAGE) before->setShopTabIndex();
        const int shownBefore = before->selectedIndex();

        root_->loadInitialViewController(std::string(c.link));
        EXPECT_EQ(root_->deepLink(), std::optional<std::string>(c.link));
        loop_->advance(RootViewController::kTransitionDuration);
        ASSERT_TRUE(welcomeShown()) << "back through the welcome screen";
        EXPECT_EQ(before->selectedIndex(), shownBefore) << "nothing was routed in the old tab bar";

        ASSERT_TRUE(reach([&] { return tabs() && !root_->deepLink(); }));
        EXPECT_NE(tabs(), before);
        EXPECT_EQ(tabs()->selectedIndex(), c.tab);
        EXPECT_EQ(tabs()->defaultTabIndex(), c.tab);
    }
}

// A link that arrives while the welcome road still runs waits for the tab
// bar; the road of the first welcome screen leads nowhere, so the tab bar
// that shows is the one the link's tab is selected on, and it stays.
TEST_F(OutsideEntries, ALinkArrivingDuringWelcomeIsHandledOnceTheTabsShow) {
    coldStart();
    // The first road is under way: its configuration download has reached the Sandbox.
    ASSERT_TRUE(reach([&] { return sandbox_->requestCount("GET", kConfigPath) > 0; }));
    ASSERT_TRUE(welcomeShown());
    root_->loadInitialViewController(std::string("https://www.veltro.example/usage"));
    ASSERT_TRUE(reach([&] { return tabs() && !root_->deepLink(); }));
    const auto shown = tabs();
    EXPECT_EQ(shown->selectedIndex(), TabViewController::INDEX_USAGE);
    // Time for a late answer of the first road.
    loop_->advance(5);
    EXPECT_EQ(tabs(), shown);
    EXPECT_EQ(shown->selectedIndex(), TabViewController::INDEX_USAGE);
}

// The what's-new screen comes before the tab bar at the first cold start of a
// what's-new version, not at the next one, and again once the version changed.
TEST_F(OutsideEntries, WhatsNewIsShownOncePerVersionAcrossColdStarts) {
    auto defaults = platform::UserDefaults::standard();
    const std::string key(UserDefaultsConstants::whatNewVersion);
    auto startAndSee = [&] {
        coldStart();
        EXPECT_TRUE(reach([&] { return tabs() || whatsNew(); }));
        if (!whatsNew()) return false;
        EXPECT_TRUE(UIDriver::tapText(window_, getLocalizedString("Continue")).ok()) << UIDriver::lastResult().reason();
        EXPECT_TRUE(reach([&] { return static_cast<bool>(tabs()); }));
        return true;
    };
    struct Step {
        const char* name;
        std::optional<std::string> storedBefore;  // none: leave what the last start stored
        bool shown;
    };
    const Step steps[] = {
        {"first start after the install", std::string(), true},
        {"second start", std::nullopt, false},
        {"first start after an update", std::string("6.14.0"), true},
        {"second start after the update", std::nullopt, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.storedBefore && step.storedBefore->empty()) defaults->removeObject(key);
        if (step.storedBefore && !step.storedBefore->empty()) defaults->setString(key, *step.storedBefore);
        EXPECT_EQ(startAndSee(), step.shown);
        ASSERT_TRUE(tabs());
        // The seen version is on disk for the next process.
        ASSERT_TRUE(defaults->synchronize());
        EXPECT_EQ(platform::UserDefaults(defaults->file()).stringForKey(key), std::optional<std::string>(whatsNewVersion));
    }
}

} // namespace outside_entries_tests
} // namespace veltro::testing
