/*
 * Assembles the application headless for a test and gives the test ways to feed it and look at it.
 * SetUp resets the shared state, registers the storyboards and links window, root, tabs and
 * delegate before it drains the loop. A test scripts the servers' answers first, then pushes a
 * screen on the selected tab's stack, and reads the result through the top screen, the shown
 * alert, the recorded events or the requests the fake server received. The screens answer on the
 * run loop, so what they show is read after the loop ran dry.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConsumer.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabLandingViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/MailComposer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace veltro::testing {

// Every analytics event the application sends, in order.
class ScreenAnalytics : public AnalyticsConsumer {
public:
    struct Event {
        std::string kind;  // "page" or "action"
        std::string name;
        AnalyticsDictionary data;
    };
    void trackPage(const std::string& pageName, const AnalyticsDictionary& pageData) override {
        events.push_back({"page", pageName, pageData});
    }
    void trackAction(const std::string& actionName, const AnalyticsDictionary& actionData) override {
        events.push_back({"action", actionName, actionData});
    }
    // Deep links leave no entry in the events, so a test cannot look for them there.
    void trackDeepLink(const std::string&) override {}
    // Pages and actions share this one list, so their order relative to each other is kept: a page
    // followed by a tap on it reads "page", "action".
    std::vector<Event> events;
};

// The application as a person meets it, headless: a window whose root shows
// the tab bar of five tabs (each a navigation stack on a landing screen), the
// application delegate, the registered storyboards, a device session of
// account kAccount (kind "I-R"), a scripted gateway and content server, and
// the analytics events recorded.
class ScreenTest : public rizirara::testing::DomainTest {
protected:
    static constexpr const char* kAccount = "100000001";

    void SetUp() override {
        DomainTest::SetUp();
        // Emptied before any screen loads: an answer left in a cache by an earlier test could
        // otherwise stand in for the one this test scripts.
        forgetCachedAnswers();
        useAccount(kAccount);
        // Fixed values keep whatever the application derives from version, system, hardware or
        // language the same on every machine that runs the tests.
        changeDevice([](platform::DeviceInfo& info) {
            info.infoDictionary["CFBundleShortVersionString"] = "5.10.0";
            info.systemVersion = "12.4.1";
            info.hardwareMachine = "iPhone11,2";
            info.preferredLanguages = {"en-US"};
        });
        platform::Application::resetShared();
        platform::MailComposer::reset();
        // The registry is shared by all tests in the process, so it is emptied before it is filled
        // again.
        platform::Storyboard::unregisterAll();
        AppStoryboards::registerAll();

        window = std::make_shared<platform::Window>();
        root = std::make_shared<RootViewController>();
        tabs = std::make_shared<TabViewController>();
        // The maker captures nothing and builds five new stacks with new landing screens at each
        // call, so rebuilt tabs share no screen with the old ones. It is set before
        // resetAllControllers, which needs it to fill the tab bar.
        tabs->setTabsMaker([] {
            std::vector<std::shared_ptr<platform::ViewController>> stacks;
            for (int i = 0; i < 5; ++i) {
                stacks.push_back(platform::NavigationController::make(std::make_shared<TabLandingViewController>()));
            }
            return stacks;
        });
        tabs->resetAllControllers();
        window->setRootViewController(root);
        // The tab bar is in place before the window shows: no welcome road runs.
        root->switchToViewController(tabs);
        window->makeKeyAndVisible();
        delegate = std::make_shared<AppDelegate>();
        // The delegate gets its window before it becomes the shared one, so code that reaches it
        // through the shared delegate finds the window there.
        delegate->setWindow(window);
        AppDelegate::setShared(delegate);
        analytics = std::make_shared<ScreenAnalytics>();
        // The consumer joins before the loop is drained, so events sent by work still queued from
        // the steps above are recorded too. A test that counts events should not assume that the
        // list starts empty.
        AnalyticsDataManager::sharedInstance().addConsumer(analytics);
        loop->runUntilIdle();
    }

    void TearDown() override {
        // The shared delegate and the storyboard registry outlive the fixture, so both are emptied
        // here, ahead of the base class's own teardown.
        AppDelegate::setShared(nullptr);
        platform::Storyboard::unregisterAll();
        DomainTest::TearDown();
    }

    // Puts the application's own images (SVG) of these names among the test's resources.
    void useBundledImages(const std::vector<std::string>& names) {
        // The variable points at the test's own resources. It is taken away while the
        // application's image directory is looked up, and set back to the test's directory
        // straight after, so the order of these three lines matters.
        unsetenv("VELTRO_RESOURCES");
        const auto bundled = platform::AppContainer::resourcesDirectory() / "Images";
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
        std::filesystem::create_directories(resources / "Images");
        for (const auto& name : names) {
            // Overwriting lets a test name the same image twice. A name without an SVG file makes
            // copy_file throw, which fails the test.
            std::filesystem::copy_file(bundled / (name + ".svg"), resources / "Images" / (name + ".svg"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    static void useAccount(const std::string& account) {
        // The account goes into the shared session repository, so a test may call this again to
        // change accounts. The eligibility address goes on naming kAccount whatever is set here.
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, std::nullopt, "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }

    // The navigation stack of the selected tab.
    std::shared_ptr<platform::NavigationController> selectedStack() const {
        // Null when the selected tab is not a navigation stack. The methods push and topScreen
        // rely on it being one, as the tabs made in SetUp are.
        return std::dynamic_pointer_cast<platform::NavigationController>(tabs->selectedViewController());
    }
    // Pushes a screen on the selected tab and lets it appear.
    template <typename Screen>
    std::shared_ptr<Screen> push(const std::shared_ptr<Screen>& screen) {
        // Pushed without animation, then drained, so the work the push queued is done before the
        // test looks at the screen.
        selectedStack()->pushViewController(screen, false);
        loop->runUntilIdle();
        return screen;
    }
    // Looks at the selected tab's stack alone: an alert or sheet presented over it is not seen
    // here, but is by topMost.
    std::shared_ptr<platform::ViewController> topScreen() const { return selectedStack()->topViewController(); }
    // The class of a screen, for a failure's message; `none` for no screen.
    static const char* kindOf(const std::shared_ptr<platform::ViewController>& screen, const char* none = "none") {
        if (!screen) return none;
        // Applied to a reference to a polymorphic object, typeid gives the object's own class and
        // not ViewController. The name's spelling depends on the implementation, so it suits
        // messages and not comparisons.
        const platform::ViewController& shown = *screen;
        return typeid(shown).name();
    }
    // The screen a person sees on top: through presentations, the root's
    // shown child, the selected tab and the top of a navigation stack.
    std::shared_ptr<platform::ViewController> topMost() const {
        // Presented screens lie over the root in the window, the last one on top.
        std::shared_ptr<platform::ViewController> top = root;
        // Goes from the last subview to the first and skips views that no controller owns. When
        // none has an owner, the descent starts at the root.
        const auto& layers = window->subviews();
        for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
            if (auto owner = (*layer)->owningViewController()) {
                top = owner;
                break;
            }
        }
        // Each turn goes one level down until nothing further is shown: after SetUp that is root,
        // tab bar, selected stack, landing screen. Presentations are asked first, because a screen
        // presented by a container covers the container's own content. An empty container ends the
        // descent and is itself returned.
        while (true) {
            if (auto presented = top->presentedViewController()) {
                top = presented;
            } else if (auto nav = std::dynamic_pointer_cast<platform::NavigationController>(top);
                       nav && nav->topViewController()) {
                top = nav->topViewController();
            } else if (auto tabBar = std::dynamic_pointer_cast<platform::TabBarController>(top);
                       tabBar && tabBar->selectedViewController()) {
                top = tabBar->selectedViewController();
            } else if (auto shell = std::dynamic_pointer_cast<RootViewController>(top);
                       shell && shell->currentViewController()) {
                top = shell->currentViewController();
            } else {
                return top;
            }
        }
    }
    // What is shown on top, when it is an alert or action sheet.
    std::shared_ptr<platform::AlertController> shownAlert() const {
        return std::dynamic_pointer_cast<platform::AlertController>(topMost());
    }
    std::vector<std::string> alertTitles(const std::shared_ptr<platform::AlertController>& alert) const {
        std::vector<std::string> titles;
        // No alert gives an empty list, so the result of shownAlert can be passed in unchecked.
        if (alert) {
            for (const auto& action : alert->actions()) titles.push_back(action->title());
        }
        return titles;
    }

    // --- Scripted answers of the carrier's servers ---
    std::string eligibilityURL() const {
        return gateway(std::string("/api/digital/treatment/v1/accounts/") + kAccount + "/treatment-eligibility");
    }
    void answerChatEligibility(bool eligible) {
        // Scripted by prefix, so a request that carries something after this path, such as a
        // query, gets the answer too.
        fake->scriptPrefix(eligibilityURL(),
                           rizirara::testing::Answer::respond(200, nlohmann::json{{"chat_treatment", eligible}}.dump()));
    }
    std::string cartSummaryURL() const { return gateway("/api/digital/inappupgrade/carts/CURRENT/summary"); }
    void answerCartSummary(int accessories) {
        // Only the accessory count varies: with 2, the cart holds two accessories and no lines,
        // and with 0 all four counts are zero though the cart still has its id.
        fake->script(cartSummaryURL(),
                     rizirara::testing::Answer::respond(
                         200, nlohmann::json{{"id", "CART-1"},
                                             {"itemsCount",
                                              {{"newlineCount", 0},
                                               {"changePlanLineCount", 0},
                                               {"upgradeLineCount", 0},
                                               {"accessoryCount", accessories}}},
                                             {"shoppingZipCode", "98101"},
                                             {"remainingLineLimit", 2}}
                                  .dump()));
    }
    static nlohmann::json row(const std::string& id, const std::string& title, const std::string& actionType,
                              const std::string& actionUri) {
        return {{"id", id}, {"title", title}, {"actionType", actionType}, {"actionUri", actionUri}};
    }
    std::string actionListURLPrefix() const { return content("/etc/appcontent.actions.veltro."); }
    // The action list: one tab with one section of these rows.
    void answerActionList(const std::vector<nlohmann::json>& rows) {
        // In nlohmann/json a braced list made up of name and value pairs becomes an object, any
        // other list an array. The additional braces after "tabs" and "sections" therefore make
        // each of them an array of one object, and dropping them would change the document's
        // shape.
        nlohmann::json document = {
            {"tabs", {{{"id", "account"}, {"title", "Account"}, {"sections", {{{"title", "S"}, {"items", rows}}}}}}}};
        fake->scriptPrefix(actionListURLPrefix(), rizirara::testing::Answer::respond(200, document.dump()));
    }
    std::string exclusionsURL() const { return content("/etc/appcontent.atstpermissions.json"); }
    void answerExclusions(const std::vector<std::string>& campaignExclusions) {
        nlohmann::json list = nlohmann::json::array();
        // The document is an array of one object that holds both lists. The first list stays
        // empty, so a test varies the campaign exclusions alone.
        list.push_back({{"ATST-Lists",
                         {{"getreadyexclusionatst", nlohmann::json::array()},
                          {"genericcampaignexclusionatst", campaignExclusions}}}});
        fake->script(exclusionsURL(), rizirara::testing::Answer::respond(200, list.dump()));
    }
    std::string campaignURL() const {
        return content("/content/app/veltro/en_us/genericCampaign/_jcr_content.getPageData.json");
    }
    void answerCampaign(const std::string& key) {
        fake->script(campaignURL(), rizirara::testing::Answer::respond(
                                        200, nlohmann::json{{"components", {{{"key", key}, {"button", "Go"}}}}}.dump()));
    }
    // Later loads go to the servers again.
    static void forgetCachedAnswers() {
        // A test that changes a scripted answer midway needs this before the next load, or the
        // screen may go on showing the earlier answer.
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        veltro::MemoryCache::clearLoginCache();
        veltro::MemoryCache::clearMagCache();
    }
    int requestsTo(const std::string& urlPrefix) const {
        int count = 0;
        // A match at position 0 means that the address starts with the prefix, and each match adds
        // 1. Longer addresses count as well: a prefix ending in "/summary" also matches
        // "/summary?x=1". To see new requests only, compare with a count taken earlier.
        for (const auto& request : fake->requests()) count += request.url.rfind(urlPrefix, 0) == 0;
        return count;
    }

    // GoogleTest makes a new fixture object for each test, so these start out null and are usable
    // only once SetUp has run.
    std::shared_ptr<platform::Window> window;
    std::shared_ptr<RootViewController> root;
    std::shared_ptr<TabViewController> tabs;
    std::shared_ptr<AppDelegate> delegate;
    std::shared_ptr<ScreenAnalytics> analytics;
};

} // namespace veltro::testing
