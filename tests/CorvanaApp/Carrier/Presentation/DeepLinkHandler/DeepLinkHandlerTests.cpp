/*
 * Follows a deep link from its text to the screen it ends on. getActionURI turns the link into an
 * action id, getRequiredTabIndexForStoryboard gives that id's tab, and handleDeepLinking reports
 * the link and carries it out by selecting a tab, running a row or starting a flow on the top
 * screen. The answers depend on process-wide state (the account sessions, the chat session, the
 * registered storyboards), which has to be set up before the handler is asked. Tabs move at once,
 * but screens may be pushed later, so tests run the loop before looking at a stack.
 */
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"

#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkURL.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/LoginHelper.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "tests/CorvanaApp/support/ChatEngagementAnswer.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

#include <optional>
#include <string>
#include <vector>

namespace deep_link_handler_tests {

using veltro::DeepLinkHandler;
using veltro::TabViewController;

// Has no trailing slash, so paths are given with a leading one; used alone it is a link with a
// host but no path word.
constexpr const char* kSite = "https://www.veltro.example";

// Every deep link handed to analytics.
class DeepLinkAnalytics : public veltro::testing::ScreenAnalytics {
public:
    // Keeps the links in order and with repeats, so a test can tell a link reported twice from one
    // reported once.
    void trackDeepLink(const std::string& link) override { links.push_back(link); }
    std::vector<std::string> links;
};

// A screen of a storyboard that the application does not hold yet.
class DeepLinkScene : public veltro::AppBaseViewController {
public:
    explicit DeepLinkScene(std::string name) : name(std::move(name)) {}
    // The storyboard name is part of the class name, so scenes standing for different storyboards
    // do not pass for the same class.
    std::string className() const override { return "DeepLinkScene." + name; }
    std::string name;
};

// A tab's first screen that offers the sign-in help flows.
class HelpingLanding : public veltro::TabLandingViewController {
public:
    // Each override records a word instead of opening its flow, which lets a test check both which
    // flow started and in what order.
    void showForgotUsername() override { started.push_back("username"); }
    void showForgotPassword() override { started.push_back("password"); }
    void showCreateProfile() override { started.push_back("profile"); }
    std::vector<std::string> started;
};

// A presenter that records which landing page it was asked to select.
class RecordingPresenter : public veltro::AppBasePresenter {
public:
    void setBillingLandingPage() override {
        calls.push_back("billing");
        // The base call stays, so recording does not replace the effect: the test that uses this
        // presenter also expects the tab to move.
        AppBasePresenter::setBillingLandingPage();
    }
    std::vector<std::string> calls;
};

class DeepLinkHandlerTest : public veltro::testing::ScreenTest {
protected:
    void SetUp() override {
        // Goes first, because the tabs, the loop and the scripted answers used below come from the
        // base fixture.
        ScreenTest::SetUp();
        links = std::make_shared<DeepLinkAnalytics>();
        veltro::AnalyticsDataManager::sharedInstance().addConsumer(links);
        for (const char* name : {"MakePayment", "PlansAndServices", "ZidizadeExperience", "PreviousPlan"}) {
            // The factory runs later, when the scene is asked for; it captures a pointer to a
            // string literal, which stays valid for the whole run.
            platform::Storyboard::registerScene(
                name, name, [name] { return std::make_shared<DeepLinkScene>(name); }, true);
        }
        // By default the action list has no rows, so an id finds one only in a test that scripts
        // it.
        answerActionList({});
    }

    static std::string site(const std::string& path) { return kSite + path; }
    // No role means no account data at all: the MAG session is dropped and the device session
    // started again, instead of storing data with some neutral role.
    static void useRole(std::optional<veltro::AccountRoleType> role) {
        auto sessions = veltro::SessionRepository::sharedInstance();
        if (!role) {
            sessions->invalidateSession("MAG");
            startDeviceSession();
            return;
        }
        // The role fills both role arguments, so the outcome does not hang on which of the two is
        // read.
        sessions->setMagAccountData(veltro::AccountData(kAccount, std::nullopt, "I", "R", 1, *role, *role,
                                                        std::nullopt, std::nullopt, std::nullopt, std::nullopt));
    }
    // An index outside the tabs throws from at(), and a tab whose controller is not a navigation
    // controller gives null.
    std::shared_ptr<platform::NavigationController> stack(int index) const {
        return std::dynamic_pointer_cast<platform::NavigationController>(tabs->viewControllers().at(index));
    }
    // Gives an empty string when the top screen is not a DeepLinkScene, so a wrong screen fails
    // the comparison instead of dereferencing null.
    std::string topSceneOf(int index) const {
        auto scene = std::dynamic_pointer_cast<DeepLinkScene>(stack(index)->topViewController());
        return scene ? scene->name : "";
    }
    // Replaces the first screen of a tab.
    template <typename Screen>
    std::shared_ptr<Screen> landOn(int index, std::shared_ptr<Screen> screen) {
        // Replaces the tab's whole stack, not just its root, and lets the loop settle before the
        // test goes on.
        stack(index)->setViewControllers({screen}, false);
        loop->runUntilIdle();
        return screen;
    }

    std::shared_ptr<DeepLinkAnalytics> links;
};

// --- The path table, and the tab of each id -------------------------------------------

struct LinkCase {
    std::string link;
    std::optional<std::string> actionId;
    int tab;
};

TEST_F(DeepLinkHandlerTest, LinksGiveTheirActionIdByTheLastPathWordAndEachIdItsTab) {
    using T = TabViewController;
    // This link is its own action id: it comes back whole, query included, which is how the
    // parameters can later reach the screen.
    const std::string zidizade = site("/app/zidizade?line=2&ecid=9");
    const std::vector<LinkCase> cases{
        {site("/billing/"), "BILLING_TAB", T::INDEX_BILLING},
        {site("/BILLING"), "BILLING_TAB", T::INDEX_BILLING},
        {site("/account/"), "ACCOUNT_TAB", T::INDEX_ACCOUNT},
        {site("/usage"), "USAGE_TAB", T::INDEX_USAGE},
        {site("/support/"), "SUPPORT_TAB", T::INDEX_SUPPORT},
        {site("/app/shop/"), "SHOP_TAB", T::INDEX_SHOP},
        {"veltro://open/billing?x=1", "BILLING_TAB", T::INDEX_BILLING},
        {zidizade, zidizade, T::INDEX_ACCOUNT},
        {site("/previoususage"), "PREVIOUS_USAGE", T::INDEX_USAGE},
        {site("/addpayment"), "PAYMENT_METHOD_ADD", T::INDEX_BILLING},
        {site("/plans"), "PLANS_SERVICES", T::INDEX_ACCOUNT},
        {site("/profile"), "PROFILE", T::INDEX_ACCOUNT},
        {site("/paybill/"), "MakePayment", T::INDEX_BILLING},
        {site("/autopay"), "BILLING_TAB", T::INDEX_BILLING},
        {site("/payments"), "PAYMENT_ACTIVITY", T::INDEX_BILLING},
        {site("/login"), "LOGIN", T::INDEX_ACCOUNT},
        {site("/appupgrade"), "UPGRADE", T::INDEX_ACCOUNT},
        {site("/x/upg_ios/"), "UPGRADE", T::INDEX_ACCOUNT},
        {site("/findstore"), "FIND_STORE", T::INDEX_SUPPORT},
        {site("/chatpage"), "ChatSurvey", T::INDEX_ACCOUNT},
        {site("/ForgotPassword"), "forgotpassword", T::INDEX_ACCOUNT},
        {site("/forgotusername"), "forgotusername", T::INDEX_ACCOUNT},
        {site("/createprofile"), "createprofile", T::INDEX_ACCOUNT},
        // No action id: no host, no path word, an unknown word.
        {kSite, std::nullopt, T::INDEX_ACCOUNT},
        {site("/"), std::nullopt, T::INDEX_ACCOUNT},
        {"ACCOUNT_TAB", std::nullopt, T::INDEX_ACCOUNT},
        {"veltro://billing", std::nullopt, T::INDEX_ACCOUNT},
        {site("/billing/statement"), std::nullopt, T::INDEX_ACCOUNT},
        {"not a link", std::nullopt, T::INDEX_ACCOUNT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const auto id = DeepLinkHandler::getActionURI(c.link);
        EXPECT_EQ(id, c.actionId);
        // A missing id is looked up as an empty string, which gives the Account tab.
        EXPECT_EQ(DeepLinkHandler::getRequiredTabIndexForStoryboard(id.value_or("")), c.tab);
    }
    // These two ids are asked for directly because no link in the table yields them; "CHATPAGE"
    // needs a running chat, and without one the chat link gives "ChatSurvey", whose tab is a
    // different one.
    EXPECT_EQ(DeepLinkHandler::getRequiredTabIndexForStoryboard("REPORT_ISSUE"), T::INDEX_SUPPORT);
    EXPECT_EQ(DeepLinkHandler::getRequiredTabIndexForStoryboard("CHATPAGE"), T::INDEX_SUPPORT);
}

TEST_F(DeepLinkHandlerTest, PaymentAndProfileWordsFallBackToTheirTabForDeviceUsersAndWithoutAccountData) {
    using veltro::AccountRoleType;
    struct RoleCase {
        std::optional<AccountRoleType> role;
        std::vector<std::string> expected;  // paybill, addpayment, profile, payments, autopay
    };
    // Missing account data is treated like a device user. The payment words then fall back to
    // Billing and "/profile" to Account, while "/autopay" leads to Billing for every role and so
    // shows no difference.
    const std::vector<RoleCase> cases{
        {AccountRoleType::account_owner, {"MakePayment", "PAYMENT_METHOD_ADD", "PROFILE", "PAYMENT_ACTIVITY", "BILLING_TAB"}},
        {AccountRoleType::account_authorized,
         {"MakePayment", "PAYMENT_METHOD_ADD", "PROFILE", "PAYMENT_ACTIVITY", "BILLING_TAB"}},
        {AccountRoleType::device_user, {"BILLING_TAB", "BILLING_TAB", "ACCOUNT_TAB", "BILLING_TAB", "BILLING_TAB"}},
        {std::nullopt, {"BILLING_TAB", "BILLING_TAB", "ACCOUNT_TAB", "BILLING_TAB", "BILLING_TAB"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role ? static_cast<int>(*c.role) : -1);
        useRole(c.role);
        std::vector<std::string> got;
        for (const char* word : {"/paybill", "/addpayment", "/profile", "/payments", "/autopay"}) {
            // The dash marks a link without an id, which keeps the five answers lined up with the
            // expected list.
            got.push_back(DeepLinkHandler::getActionURI(site(word)).value_or("-"));
        }
        EXPECT_EQ(got, c.expected);
    }
}

// The phone is the owner's (its device session's role), and the person
// signed in on it is a line's user: the links that pay with the account's own
// methods lead them to the Billing tab, whose express pay is theirs; signed
// in as the owner they lead to Make a payment.
TEST_F(DeepLinkHandlerTest, ThePersonSignedInDecidesThePaymentWordsNotThePhonesOwner) {
    using veltro::AccountRoleType;
    useRole(AccountRoleType::account_owner);
    auto sessions = veltro::SessionRepository::sharedInstance();
    // The expiry is counted from the platform's clock, so the login session is current in both
    // rounds.
    sessions->setLoginSession(veltro::OAuthEntity("login-token", platform::Clock::current()->now() + std::chrono::hours(24)));
    for (const auto& [role, paybill] : {std::pair{AccountRoleType::device_user, "BILLING_TAB"},
                                        std::pair{AccountRoleType::account_owner, "MakePayment"}}) {
        SCOPED_TRACE(paybill);
        // Only the login's account data changes between rounds; the device session stays the
        // owner's, so a different answer can only come from the person signed in.
        sessions->setLoginAccountData(veltro::AccountData(kAccount, std::nullopt, "I", "R", 1, role, role,
                                                          std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        EXPECT_EQ(DeepLinkHandler::getActionURI(site("/paybill")), paybill);
        EXPECT_EQ(DeepLinkHandler::getActionURI(site("/addpayment")),
                  role == AccountRoleType::device_user ? "BILLING_TAB" : "PAYMENT_METHOD_ADD");
    }
}

// The chat page opens only on a chat that is under way; once the chat has
// ended the same link asks for the survey, which the Account tab runs.
TEST_F(DeepLinkHandlerTest, TheChatLinkOpensTheChatWhileOneRunsAndTheSurveyOtherwise) {
    fake->script(gateway(std::string("/api/digital/treatment/v1/accounts/") + kAccount + "/chat-engagement"),
                 rizirara::testing::Answer::respond(200, veltro::testing::chatEngagementAnswer()));
    rizirara::ChatInteractorImpl chat;
    // The chat session is the process's own: it ends with the test however the test ends.
    struct EndChat {
        // A new interactor reaches the same session, so this one can end it. The destructor also
        // runs when an ASSERT below returns early; a chat left alive would turn "ChatSurvey" into
        // "CHATPAGE" for later tests.
        ~EndChat() { rizirara::ChatInteractorImpl().killChatSession(); }
    } endChat;
    // The last argument runs the work it receives at once instead of handing it to another queue;
    // the loop below then delivers the scripted answer.
    chat.makeChatEngagementRequest(
        "5555550123", "12", "I need help", [](auto) {}, [](auto) {}, [](std::function<void()> work) { work(); });
    loop->runUntilIdle();
    ASSERT_TRUE(chat.isChatSessionAlive());
    const auto live = DeepLinkHandler::getActionURI(site("/chatpage"));
    EXPECT_EQ(live, "CHATPAGE");
    EXPECT_EQ(DeepLinkHandler::getRequiredTabIndexForStoryboard(live.value_or("")), TabViewController::INDEX_SUPPORT);

    chat.killChatSession();
    const auto ended = DeepLinkHandler::getActionURI(site("/chatpage"));
    EXPECT_EQ(ended, "ChatSurvey");
    EXPECT_EQ(DeepLinkHandler::getRequiredTabIndexForStoryboard(ended.value_or("")), TabViewController::INDEX_ACCOUNT);
}

TEST_F(DeepLinkHandlerTest, OnlyUpgradeRowsBuiltFromAnIdAskForStepUpSignIn) {
    // Ids are compared exactly, unlike the words of a link: "UPGRADE" asks for the step-up,
    // "upgrade" does not.
    EXPECT_EQ(DeepLinkHandler::getAuthType("UPGRADE"), veltro::SecurityType::login_2fa_intercept);
    for (const char* id : {"upgrade", "MakePayment", "PROFILE", ""}) {
        EXPECT_EQ(DeepLinkHandler::getAuthType(id), veltro::SecurityType::no_login) << id;
    }
}

// --- Routing --------------------------------------------------------------------------

TEST_F(DeepLinkHandlerTest, ATabLinkSelectsItsTabKeepsItsStackAndIsReported) {
    auto pushed = std::make_shared<DeepLinkScene>("pushed");
    // A screen is put on the Billing stack first, so the test can tell selecting the tab from
    // resetting it to its first screen.
    stack(TabViewController::INDEX_BILLING)->pushViewController(pushed, false);
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/billing/")));
    loop->runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);
    EXPECT_EQ(tabs->lastIndex(), TabViewController::INDEX_BILLING);
    EXPECT_EQ(stack(TabViewController::INDEX_BILLING)->topViewController(), pushed);
    // The link is reported as it came in, not as the action id it was turned into.
    EXPECT_EQ(links->links, std::vector<std::string>{site("/billing/")});

    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/app/shop/")));
    // Read without running the loop: a tab link has moved the tab by the time handleDeepLinking
    // returns.
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_SHOP);
}

TEST_F(DeepLinkHandlerTest, ALinkWithoutActionIdIsNeitherRoutedNorReported) {
    for (const std::string& link : {site("/"), std::string(kSite), std::string("ACCOUNT_TAB")}) {
        EXPECT_FALSE(DeepLinkHandler::handleDeepLinking(link)) << link;
    }
    EXPECT_TRUE(links->links.empty());
    // Account is the tab selected at the start, so this shows that nothing moved.
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_ACCOUNT);
}

TEST_F(DeepLinkHandlerTest, BeforeTheTabBarEveryRoutingAnswersFalseButTheLinkIsReported) {
    platform::Storyboard::registerScene(
        "Welcome", "Welcome", [] { return std::make_shared<DeepLinkScene>("Welcome"); }, true);
    root->loadInitialViewController();
    // The tab bar goes only once the transition to the welcome screen has run its full time; the
    // assertion below makes sure of it before any routing is tried.
    loop->advance(veltro::RootViewController::kTransitionDuration);
    ASSERT_EQ(delegate->getTabController(), nullptr);
    EXPECT_FALSE(DeepLinkHandler::handleDeepLinking(site("/billing/")));
    EXPECT_FALSE(DeepLinkHandler::switchTab("BILLING_TAB"));
    EXPECT_FALSE(DeepLinkHandler::handleDeepLinking(site("/login")));
    // Two links for three calls: switchTab takes an id rather than a link and reports nothing.
    EXPECT_EQ(links->links.size(), 2u);
}

TEST_F(DeepLinkHandlerTest, SwitchTabGoesThroughTheLandingPresenterAndRefusesOtherIds) {
    auto landing = landOn(TabViewController::INDEX_BILLING, std::make_shared<veltro::TabLandingViewController>());
    auto presenter = std::make_shared<RecordingPresenter>();
    // Screen and presenter are tied both ways: the presenter is found through the tab's landing
    // screen, and it is given that screen in turn.
    landing->setPresenterObject(presenter);
    presenter->setViewControllerObject(landing);
    EXPECT_TRUE(DeepLinkHandler::switchTab("BILLING_TAB"));
    EXPECT_EQ(presenter->calls, std::vector<std::string>{"billing"});
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);

    // Only tab ids are accepted here, and only in their exact case. "MakePayment" and "PROFILE"
    // are ids that links do produce, but they name screens, so they are refused and the tab stays
    // put.
    for (const char* id : {"billing_tab", "MakePayment", "PROFILE", ""}) {
        EXPECT_FALSE(DeepLinkHandler::switchTab(id)) << id;
    }
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);
}

TEST_F(DeepLinkHandlerTest, ATabIdAnsweredAsDoneShowsItsTabAlsoWhenTheTabsScreenHasNoPresenter) {
    // The action handler takes a true answer as handled: the tab must move.
    landOn(TabViewController::INDEX_USAGE, std::make_shared<DeepLinkScene>("Bare"));
    tabs->setBillingTabIndex();
    EXPECT_TRUE(DeepLinkHandler::switchTab("USAGE_TAB"));
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_USAGE);
    // "Bare" is not a landing screen, yet the tab is shown and its stack is left as it was.
    EXPECT_EQ(topSceneOf(TabViewController::INDEX_USAGE), "Bare");
}

TEST_F(DeepLinkHandlerTest, AnIdOfALandingTabRunsItsRowFromTheTabsFirstScreenWhateverItsKind) {
    // The Account tab starts with a plain landing screen (the dashboard's
    // place), not the account landing screen: the row still runs from it.
    answerActionList({row("PLANS_SERVICES", "Plans", "internal", "PLANS_SERVICES")});
    // Account is selected at the start, so the test moves away first; otherwise the tab check
    // would pass without any switch.
    tabs->setBillingTabIndex();
    // The path word "plans" gives the id "PLANS_SERVICES", which matches the scripted row, and
    // running that row opens the "PlansAndServices" storyboard.
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/plans")));
    loop->runUntilIdle();
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_ACCOUNT);
    EXPECT_EQ(topSceneOf(TabViewController::INDEX_ACCOUNT), "PlansAndServices");
}

TEST_F(DeepLinkHandlerTest, AnIdWithoutRowRunsANavigationRowBuiltFromIt) {
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/paybill/")));
    // The tab has changed before the loop runs, but the screen is pushed only while it runs, hence
    // the order of these checks.
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);
    EXPECT_EQ(tabs->lastIndex(), TabViewController::INDEX_BILLING);
    loop->runUntilIdle();
    EXPECT_EQ(topSceneOf(TabViewController::INDEX_BILLING), "MakePayment");
}

TEST_F(DeepLinkHandlerTest, APinpointLinkRunsItsRowWithTheWholeLinkSoTheQueryReachesTheScreen) {
    // The row's own link has no query, yet it matches "/app/zidizade?line=2". Running the row with
    // its own link instead of the incoming one would lose the line number.
    answerActionList({row("ZIDIZADE", "Report", "internal", "https://www.veltro.example/app/zidizade")});
    const std::string link = site("/app/zidizade?line=2");
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(link));
    loop->runUntilIdle();
    auto scene = std::dynamic_pointer_cast<DeepLinkScene>(stack(TabViewController::INDEX_ACCOUNT)->topViewController());
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->name, "ZidizadeExperience");
    ASSERT_TRUE(scene->actionHandlerQueryParameters());
    EXPECT_EQ(scene->actionHandlerQueryParameters()->at("line"), "2");
}

TEST_F(DeepLinkHandlerTest, TheLoginLinkOpensSignInOnTheSelectedTabsTopBaseScreenOnly) {
    // Usage is chosen because the table places "LOGIN" on the Account tab: sign-in opens on
    // whichever tab is selected and does not follow that table.
    tabs->setUsageTabIndex();
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/login")));
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltro::LoginVC>(stack(TabViewController::INDEX_USAGE)->topViewController()));
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_USAGE);

    // A bare platform::ViewController is no base screen that could open sign-in, so the link is
    // answered with false.
    stack(TabViewController::INDEX_SUPPORT)->pushViewController(std::make_shared<platform::ViewController>(), false);
    tabs->setSupportTabIndex();
    EXPECT_FALSE(DeepLinkHandler::handleDeepLinking(site("/login")));
}

TEST_F(DeepLinkHandlerTest, HelpWordsStartTheirFlowOnlyWhereTheTopScreenOffersIt) {
    auto landing = landOn(TabViewController::INDEX_ACCOUNT, std::make_shared<HelpingLanding>());
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/forgotpassword")));
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/forgotusername")));
    EXPECT_TRUE(DeepLinkHandler::handleDeepLinking(site("/createprofile")));
    EXPECT_EQ(landing->started, (std::vector<std::string>{"password", "username", "profile"}));

    // The landing screen still lies underneath and offers the flow, but only the top screen is
    // asked, so the count stays at three.
    stack(TabViewController::INDEX_ACCOUNT)->pushViewController(std::make_shared<DeepLinkScene>("other"), false);
    EXPECT_FALSE(DeepLinkHandler::handleDeepLinking(site("/forgotpassword")));
    EXPECT_EQ(landing->started.size(), 3u);
}

// --- Links the router cannot handle ---------------------------------------------------

TEST_F(DeepLinkHandlerTest, OnlyWebLinksAndTheSettingsLinkMayBeOpenedOutside) {
    struct OutsideCase {
        std::string link;
        bool outside;
    };
    const std::vector<OutsideCase> cases{
        {"https://www.example.com/promo", true},
        {"http://www.example.com", true},
        {"veltro://open/nothing", false},
        {"veltro://", false},
        {"veltro:open", false},
        {"mailto:care@veltro.example", false},
        {"javascript:alert(1)", false},
        {"https:///nohost", false},
        {"not a link", false},
        {"app-settings:", true},
        {"app-settings:veltro://usage", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeepLinkHandler::mayOpenOutside(c.link), c.outside) << c.link;
    }
}

TEST_F(DeepLinkHandlerTest, TheSixLandingPagesAreLinksOfTheWebSiteThatTheRouterUnderstands) {
    using veltro::DeepLinkURL;
    using veltro::DeepLinkURLs;
    EXPECT_EQ(DeepLinkURLs::rawValue(DeepLinkURL::payment), site("/paybill/"));
    EXPECT_EQ(DeepLinkURLs::rawValue(DeepLinkURL::shop), site("/app/shop/"));
    // Each page has to survive the round trip through its raw value, and the router has to know an
    // id for it; which id that is, the path table above checks.
    for (auto page : DeepLinkURLs::allCases) {
        EXPECT_EQ(DeepLinkURLs::fromRawValue(DeepLinkURLs::rawValue(page)), page);
        EXPECT_TRUE(DeepLinkHandler::getActionURI(DeepLinkURLs::rawValue(page)));
    }
    // This lookup is exact, unlike the router: without the trailing slash no page is found,
    // although getActionURI accepts the same link.
    EXPECT_EQ(DeepLinkURLs::fromRawValue(site("/paybill")), std::nullopt);
}

} // namespace deep_link_handler_tests
