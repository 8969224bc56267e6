/*
 * Sends push payloads through XRKNotificationManager and checks where each one leads: an internal
 * link to a tab, a web link to an in-app page on the account tab, an external link out through the
 * application, and a call nowhere. The manager is a shared instance, so the fixture resets it
 * before and after each test and restores the QA and debug modes it found. `handle` delivers a
 * payload, lets a possible welcome transition finish and returns what the success callback
 * received. The XRKLinks consumer shows separately which links were reported to analytics.
 */
#include "CorvanaApp/Carrier/Presentation/XRK/XRKNotificationManager.hpp"

#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/BuildFlags.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/MarketingAnalytics.hpp"
#include "Platform/System/SystemLog.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace xrk_notification_manager_tests {

using veltro::TabViewController;
using veltro::XRKNotificationManager;

// Keeps the reported links in order. A link that is merely held for later must not appear here, so
// an empty list is a result of its own.
class XRKLinks : public veltro::testing::ScreenAnalytics {
public:
    void trackDeepLink(const std::string& link) override { links.push_back(link); }
    std::vector<std::string> links;
};

// A bare named screen, used as the registered welcome scene and as a second level on a tab's
// stack.
class XRKScene : public veltro::AppBaseViewController {
public:
    explicit XRKScene(std::string name) : name(std::move(name)) {}
    std::string name;
};

// Builds a well-formed payload, with "actionItem" beside "aps" and not inside it. The action type
// is taken as JSON so that a test can pass a number, and without a url the "actionUrl" key is left
// out rather than set to null.
nlohmann::json payload(const nlohmann::json& actionType, const std::optional<std::string>& url,
                       const std::string& title = "Your bill is ready") {
    nlohmann::json item = {{"actionType", actionType}};
    if (url) item["actionUrl"] = *url;
    return {{"aps", {{"alert", {{"title", title}, {"body", "Tap to see it"}}}, {"badge", 1}}}, {"actionItem", item}};
}

class XRKNotificationManagerTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        manager().reset();
        links = std::make_shared<XRKLinks>();
        veltro::AnalyticsDataManager::sharedInstance().addConsumer(links);
        platform::Storyboard::registerScene(
            "Welcome", "Welcome", [] { return std::make_shared<XRKScene>("Welcome"); }, true);
        // Active is the starting state for each test, because an internal link is routed at once
        // only while the application is active.
        platform::Application::shared()->setState(platform::Application::State::active);
        // Read after the base set-up, so TearDown puts back the modes as that set-up left them.
        qaMode = veltro::VeltroCommon::shared()->isQAMode();
        debugMode = veltro::VeltroCommon::shared()->isDebugMode();
    }
    void TearDown() override {
        manager().reset();
        // The decoration sits in a shared object and would otherwise be added to the carrier links
        // of later tests.
        platform::MarketingAnalytics::shared().setDecoration(std::nullopt);
        veltro::VeltroCommon::shared()->setIsQAMode(qaMode);
        veltro::VeltroCommon::shared()->setIsDebugMode(debugMode);
        ScreenTest::TearDown();
    }
    static XRKNotificationManager& manager() { return XRKNotificationManager::sharedInstance(); }
    // An index outside the tabs throws; a tab that holds no navigation controller gives null.
    std::shared_ptr<platform::NavigationController> stack(int index) const {
        return std::dynamic_pointer_cast<platform::NavigationController>(tabs->viewControllers().at(index));
    }
    // Handles the payload; answers how often `success` ran and with what.
    std::vector<std::optional<std::string>> handle(const nlohmann::json& body) {
        // Two results are easily confused: an empty list means success never ran, while a list
        // holding one nullopt means it ran for a link without an ecid.
        std::vector<std::optional<std::string>> ecids;
        manager().handlePushNotification(body, [&ecids](std::optional<std::string> ecid) { ecids.push_back(ecid); });
        loop->advance(veltro::RootViewController::kTransitionDuration);  // a link sent back through the welcome screen
        return ecids;
    }

    std::shared_ptr<XRKLinks> links;
    bool qaMode = false;
    bool debugMode = false;
};

TEST_F(XRKNotificationManagerTest, AnInternalLinkIsRoutedAtOnceWhileActiveWithAUsableSession) {
    const std::string link = "https://www.veltro.example/billing/?ecid=77";
    // The ecid is read from the link's query, "?ecid=77" giving "77", and the link still finds its
    // tab by its path.
    EXPECT_EQ(handle(payload("internal", link)), std::vector<std::optional<std::string>>{"77"});
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);
    EXPECT_EQ(delegate->getTabController(), tabs);
    EXPECT_EQ(links->links, std::vector<std::string>{link});
    EXPECT_EQ(manager().title(), "Your bill is ready");
    EXPECT_EQ(manager().body(), "Tap to see it");
    EXPECT_EQ(manager().actionType(), "internal");
    EXPECT_EQ(manager().actionUrl(), link);
}

TEST_F(XRKNotificationManagerTest, AnInternalLinkWaitsAtTheRootWhenInactiveOrWithoutSession) {
    const std::string link = "https://www.veltro.example/usage";
    platform::Application::shared()->setState(platform::Application::State::background);
    handle(payload("internal", link));
    // The link is parked at the root, and the tabs are gone because the application goes back
    // through the welcome screen. Nothing is reported to analytics at this point, since the link
    // has not been followed.
    EXPECT_EQ(root->deepLink(), link);
    EXPECT_EQ(delegate->getTabController(), nullptr);  // back through the welcome screen
    EXPECT_TRUE(links->links.empty());

    // Puts the tabs and the active state back, so that in the second half the ended session is the
    // only reason for the link to wait.
    root->switchToViewController(tabs);
    platform::Application::shared()->setState(platform::Application::State::active);
    endAllSessions();
    const std::string other = "https://www.veltro.example/support";
    handle(payload("internal", other));
    EXPECT_EQ(root->deepLink(), other);
}

TEST_F(XRKNotificationManagerTest, PayloadsWithoutTheirRequiredMembersChangeNothing) {
    // An accepted payload first gives the manager known values, and the move to the usage tab
    // makes any wrong routing visible. The checks after the loop expect exactly this state.
    handle(payload("internal", "https://www.veltro.example/plans"));
    tabs->setUsageTabIndex();
    auto stringAlert = payload("webview", "https://www.example.com/a");
    stringAlert["aps"]["alert"] = "Your bill is ready";
    auto insideAps = payload("webview", "https://www.example.com/a");
    insideAps["aps"]["actionItem"] = insideAps["actionItem"];
    insideAps.erase("actionItem");
    auto noAps = payload("webview", "https://www.example.com/a");
    noAps.erase("aps");
    auto noType = payload("webview", "https://www.example.com/a");
    noType["actionItem"].erase("actionType");
    // The type must be a string in exact case, so "Internal" and 5 are turned away. The others
    // lack the type, have a plain string as alert, carry the action item inside "aps", have no
    // "aps", or are not objects at all.
    const std::vector<nlohmann::json> turnedAway{
        payload("Internal", "https://www.veltro.example/billing"), payload("", "https://www.veltro.example/billing"),
        payload(5, "https://www.veltro.example/billing"), noType, stringAlert, insideAps, noAps,
        nlohmann::json::array(), nlohmann::json("text")};
    for (const auto& body : turnedAway) {
        SCOPED_TRACE(body.dump());
        EXPECT_TRUE(handle(body).empty());
    }
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_USAGE);
    EXPECT_EQ(manager().actionUrl(), "https://www.veltro.example/plans");
    EXPECT_EQ(manager().action(), rizirara::AemActionTypes::Internal);
    EXPECT_EQ(manager().title(), "Your bill is ready");
    // The text entry point answers false for JSON that is cut short and also for valid JSON that
    // is not an object.
    EXPECT_FALSE(manager().handlePushPayloadText("{\"aps\": "));
    EXPECT_FALSE(manager().handlePushPayloadText("[1]"));
}

TEST_F(XRKNotificationManagerTest, AWebLinkOpensTheInAppPageOnTheAccountTabWithTheAlertTitle) {
    // Gives the billing stack two levels, so that the later count of 1 shows it was taken back to
    // its root although the page opens on another tab.
    stack(TabViewController::INDEX_BILLING)->pushViewController(std::make_shared<XRKScene>("deep"), false);
    tabs->setBillingTabIndex();
    const std::string link = "https://www.veltro.example/offers?ECID=abc";
    // The query key is written "ECID" here and is still found, so its case does not matter.
    EXPECT_EQ(handle(payload("webview", link, "New offers")), std::vector<std::optional<std::string>>{"abc"});
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_ACCOUNT);
    EXPECT_EQ(stack(TabViewController::INDEX_BILLING)->viewControllers().size(), 1u);
    auto page = std::dynamic_pointer_cast<veltro::WebViewController>(
        stack(TabViewController::INDEX_ACCOUNT)->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->url(), link);
    EXPECT_EQ(page->pageTitle(), "New offers");
    EXPECT_EQ(links->links, std::vector<std::string>{link});
}

TEST_F(XRKNotificationManagerTest, AWebLinkWithoutAlertTextsOpensUntitledAndWithoutTabsIsOnlyReported) {
    auto untitled = payload("webview", "https://www.veltro.example/help");
    // An alert object without texts is accepted and leaves the title empty, unlike an alert that
    // is a plain string, which turns the whole payload away.
    untitled["aps"]["alert"] = nlohmann::json::object();
    handle(untitled);
    auto page = std::dynamic_pointer_cast<veltro::WebViewController>(
        stack(TabViewController::INDEX_ACCOUNT)->topViewController());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->pageTitle(), std::nullopt);
    EXPECT_EQ(manager().title(), std::nullopt);

    // Before the tab bar a web or outside link is reported and not opened.
    root->loadInitialViewController();
    // The tabs are released only once the transition has run its time, which the next check
    // depends on.
    loop->advance(veltro::RootViewController::kTransitionDuration);
    ASSERT_EQ(delegate->getTabController(), nullptr);
    handle(payload("external", "https://www.example.com/later"));
    EXPECT_EQ(links->links.back(), "https://www.example.com/later");
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
}

TEST_F(XRKNotificationManagerTest, AnExternalLinkOpensOutsideAndOnlyTheCarriersOwnCarryVisitorIds) {
    platform::MarketingAnalytics::shared().setDecoration("mc=VISITOR42");
    handle(payload("external", "https://shop.example.com/deal"));
    handle(payload("external", "https://www.veltro.example/deal"));
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_ACCOUNT);
    EXPECT_EQ(platform::Application::shared()->openedURLs(),
              (std::vector<std::string>{"https://shop.example.com/deal", "https://www.veltro.example/deal?mc=VISITOR42"}));
}

TEST_F(XRKNotificationManagerTest, AnExternalLinkOfTheApplicationsOwnSchemeNeverLeavesIt) {
    // The link names no action the application knows. It must neither be handed to the system nor
    // be parked at the root, which would restart the application at the welcome screen.
    handle(payload("external", "veltro://app/nowhere"));
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
    EXPECT_EQ(root->current(), tabs) << "no new start at the welcome screen";
    EXPECT_EQ(root->deepLink(), std::nullopt);

    handle(payload("external", "veltro://app/billing"));
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING) << "a link that names an action is routed";
}

TEST_F(XRKNotificationManagerTest, ACallIsNotRoutedButItsLinksEcidIsHandedOn) {
    // Both modes are switched on so that the manager's console lines reach the sink; the fixture
    // restores them afterwards.
    veltro::VeltroCommon::shared()->setIsQAMode(true);
    veltro::VeltroCommon::shared()->setIsDebugMode(true);
    std::vector<std::string> lines;
    platform::Console::setSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // The ecid is looked for in a phone link too, and success runs with it although nothing is
    // opened. Without an ecid success still runs, with nullopt.
    EXPECT_EQ(handle(payload("call", "tel:5555550100?ecid=5")), std::vector<std::optional<std::string>>{"5"});
    EXPECT_EQ(handle(payload("call", "tel:5555550100")), std::vector<std::optional<std::string>>{std::nullopt});
    EXPECT_TRUE(handle(payload("internal", std::nullopt)).empty());
    // The sink writes to a local vector by reference, so it has to be removed before the test
    // returns.
    platform::Console::setSink(nullptr);
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
    // Three payloads were handled, but the line is expected exactly twice.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Invalid Notification Action Sent"), 2);
}

TEST_F(XRKNotificationManagerTest, AProductionBuildLogsNoPayloadAndNoLink) {
    const std::string link = "https://www.veltro.example/billing/?ecid=SECRET-ECID";
    std::vector<std::string> written;
    platform::Console::setSink([&written](std::string_view line) { written.emplace_back(line); });
    // Both outputs feed one list, so a line written to either of them counts.
    platform::SystemLog::setSink([&written](std::string_view line) { written.emplace_back(line); });
    struct BuildCase {
        veltro::BuildKind kind;
        bool logged;
    };
    // The QA row is the counter-check: it must find the marker, which shows that the sinks would
    // have caught it in the production row.
    for (const auto& c : {BuildCase{veltro::BuildKind::production, false}, BuildCase{veltro::BuildKind::qa, true}}) {
        // Cleared before the build is configured, so lines written during the configuration count
        // as well.
        written.clear();
        veltro::BuildFlags::configureFramework(c.kind, false);
        handle(payload("internal", link));
        handle(payload("call", "tel:5555550100"));
        const bool mentionsLink =
            std::any_of(written.begin(), written.end(), [](const auto& l) { return l.find("SECRET-ECID") != l.npos; });
        EXPECT_EQ(mentionsLink, c.logged) << static_cast<int>(c.kind);
        if (!c.logged) {
            // Stricter than the marker search: a production build may write no line at all, which
            // also covers the call payload, whose link has no marker.
            EXPECT_TRUE(written.empty());
        }
    }
    platform::Console::setSink(nullptr);
    platform::SystemLog::setSink(nullptr);
}

} // namespace xrk_notification_manager_tests
