/*
 * Checks where ActionHandler takes a tapped row or banner: to a tab, a pushed screen, a sheet, a
 * web page, a link handed to the platform, the sign-in screen or an alert. A parameterised table
 * runs the action kinds through the version, sign-in, role and step-up gates, and separate tests
 * cover the storyboard lookup, the served fixtures, the sheets and the sign-in screen. The fixture
 * registers small marker screens as storyboard scenes, so the type of the top screen tells which
 * scene opened. The session, the shopping session and the application are shared objects, so a
 * test sets the state it relies on before it calls the handler. Tests run the loop until idle
 * where a result may arrive later.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ActionListItemRow.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionVeltro.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MailComposer.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Session/OAuthEntity.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/Base/BaseScreens.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"
#include "tests/support/TestPaths.hpp"

namespace veltro::testing {
namespace action_handler_tests {

using platform::UIDriver;
using rizirara::Action;
using rizirara::ShoppingEntity;
using Role = AccountRoleType;

// Screens the registered storyboards make.
class PlanScreen : public PlainScreen {};
// An empty subclass is enough, because the tests only ask by dynamic cast which type is on top of
// the stack.
class WallScreen : public PlainScreen {};
class CancelAgreementScreen : public PlainScreen {};

// Sheet content that says it is ready as soon as it has loaded, unless told to wait.
class PickerPopup : public PopupViewController {
public:
    // The base class loads first, then the popup records itself in last, so that a test can reach
    // an object that the scene factory made. When readyAtOnce is false, the test has to call
    // showActionController() or dismissActionController() in its place.
    void viewDidLoad() override {
        PopupViewController::viewDidLoad();
        last = std::static_pointer_cast<PickerPopup>(shared_from_this());
        if (readyAtOnce) showActionController();
    }
    // Static because the scene factory makes the popup and a test has no instance to set
    // beforehand. The value outlives a test, so SetUp puts it back to true.
    static inline bool readyAtOnce = true;
    // Weak so that the test itself does not keep the content alive. When lock() succeeds during
    // loading, something in the application must own the popup.
    static inline std::weak_ptr<PickerPopup> last;
};

// Describes a sheet that is valid by default. Passing "NotAPopup" as the scene names one that is
// registered but makes a plain screen, which is the case the handler has to refuse.
veltroui::ActionControllerItem sheetOf(std::vector<veltroui::ButtonAndAction> buttons = {},
                                       std::string scene = "DevicePicker") {
    return veltroui::ActionControllerItem{.storyBoardName = "DevicePicker",
                                          .viewControllerName = std::move(scene),
                                          .cancelButtonTitle = "Close",
                                          .cancelButtonID = std::string("sheet.close"),
                                          .buttonsAndActions = std::move(buttons)};
}

class ActionDispatchTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        PickerPopup::readyAtOnce = true;
        platform::MailComposer::setCanSendMail(true);
        // The ids used below lead to these scenes: SELECT_PLAN opens SelectPlan, AAL opens
        // PhoneWall, and the /app/zuvacancel link opens the pending cancellation.
        platform::Storyboard::registerScene("SelectPlan", "SelectPlan", [] { return std::make_shared<PlanScreen>(); },
                                            true);
        platform::Storyboard::registerScene("PhoneWall", "PhoneWall", [] { return std::make_shared<WallScreen>(); },
                                            true);
        platform::Storyboard::registerScene("ZuvaPendingAgreementCancellation", "Cancel",
                                            [] { return std::make_shared<CancelAgreementScreen>(); }, true);
        platform::Storyboard::registerScene("DevicePicker", "DevicePicker",
                                            [] { return std::make_shared<PickerPopup>(); }, true);
        // Exists so that the lookup succeeds and only the type of the controller is wrong.
        platform::Storyboard::registerScene("DevicePicker", "NotAPopup", [] { return std::make_shared<PlainScreen>(); });
    }

    // A sign-in of account kAccount with this role and step-up status.
    static void signInAs(Role role, const std::string& stepUp = "unknown") {
        // tfa_status carries the step-up result. The table uses "success" to pass that gate and
        // "failure" and "error" to get two different alerts; "unknown" serves for rows that need a
        // sign-in but no step-up.
        auto session = OAuthEntity::fromData(
            {{"access_token", "login-token"}, {"expires_in", 3600}, {"tfa_status", stepUp}});
        SessionRepository::sharedInstance()->setLoginSession(*session);
        // The account data brings the role. Calling signInAs again puts another account in place,
        // which the sheet test uses to change the role while a sheet is open.
        SessionRepository::sharedInstance()->setLoginAccountData(
            AccountData(kAccount, std::nullopt, "I", "R", 1, role, role, std::nullopt, std::nullopt, std::nullopt,
                        std::nullopt));
    }
    // Null while no loading screen is in the window, so callers use the result as a yes or no.
    std::shared_ptr<platform::View> statusOverlay() const {
        return window->viewWithAccessibilityIdentifier("statusController");
    }
    const std::vector<std::string>& opened() const { return platform::Application::shared()->openedURLs(); }
};

// --- Where each action leads, behind the version, sign-in, role and step-up gates ---

enum class Lead {
    billingTab,
    pushedScreen,
    sheet,
    webPage,
    outsideLink,
    mail,
    call,
    signIn,
    roleAlert,
    stepUpFailedAlert,
    stepUpErrorAlert,
    // Wins over the sign-in: the NewerThanTheApp row is signed out and asks for a login, and still
    // ends here.
    featureNotSupported,
    // The top screen stays as it was. The call can still return true, as it does for a NAV row
    // without a URI.
    nothing,
};

// One row describes the item, the person signed in and the expected outcome. The last two fields
// are independent: a gate that stops an action, or a link that leaves the application, returns
// true without running the completion.
struct ActionCase {
    const char* name;
    Action action;
    std::optional<std::string> uri;
    SecurityType type;
    // No value means that the row names no roles, and then any role passes.
    std::optional<std::vector<Role>> roles;
    // The step-up status of a sign-in; none: nobody signed in.
    std::optional<std::string> signedIn;
    // Has an effect only when signedIn holds a value, since the test signs nobody in otherwise.
    Role role;
    std::optional<std::string> minAppVersion;
    Lead lead;
    bool result;
    // True where the action itself opened something inside the application: a tab, a screen, a
    // sheet or a web page. When the sign-in screen comes first, the completion is kept there and
    // has not run yet.
    bool completes;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ActionCase. Without it, a failure would print the parameter as raw bytes.
void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

using S = SecurityType;
const std::vector<Role> kOwnersOnly{Role::account_owner};
const auto none = std::nullopt;
// Also fills the role column of the signed-out rows, where it has no effect.
const auto owner = Role::account_owner;
const auto user = Role::device_user;
const std::optional<std::vector<Role>> anyRole = std::nullopt;
// name, action, action URI, security type, allowed roles, signed in (step-up status), role, oldest version,
// where it leads, result, completion runs.
const ActionCase kActions[] = {
    {"TabId", Action::NAV, "BILLING_TAB", S::no_login, anyRole, none, owner, none, Lead::billingTab, true, true},
    {"StoryboardOfTheId", Action::NAV, "SELECT_PLAN", S::no_login, anyRole, none, owner, none, Lead::pushedScreen, true,
     true},
    {"UnbuiltScreenIsNotHandled", Action::NAV, "USAGE_KEY", S::no_login, anyRole, none, owner, none, Lead::nothing,
     false, false},
    {"NavWithoutUri", Action::NAV, none, S::no_login, anyRole, none, owner, none, Lead::nothing, true, false},
    {"PopupSheet", Action::POPUP, none, S::no_login, anyRole, none, owner, none, Lead::sheet, true, true},
    {"WebPage", Action::WEBVIEW, "https://www.veltro.com/faq", S::no_login, anyRole, none, owner, none, Lead::webPage,
     true, true},
    {"OutsideLink", Action::APP, "https://www.veltro.com/store", S::no_login, anyRole, none, owner, none,
     Lead::outsideLink, true, false},
    {"Mail", Action::APP, "mailto:care@veltro.com", S::no_login, anyRole, none, owner, none, Lead::mail, true, false},
    {"Call", Action::CALL, "8005550100", S::no_login, anyRole, none, owner, none, Lead::call, true, false},
    {"Nothing", Action::NONE, none, S::no_login, anyRole, none, owner, none, Lead::nothing, true, false},
    {"TheScreensOwn", Action::SELF, none, S::no_login, anyRole, none, owner, none, Lead::nothing, true, false},
    {"ASwitchsRow", Action::ENABLED, none, S::no_login, anyRole, none, owner, none, Lead::nothing, true, false},
    {"NothingBehindSignIn", Action::NONE, none, S::login_intercept, anyRole, none, owner, none, Lead::signIn, true,
     false},
    {"SignInFirst", Action::NAV, "SELECT_PLAN", S::login_intercept, anyRole, none, owner, none, Lead::signIn, true,
     false},
    {"SignedIn", Action::NAV, "SELECT_PLAN", S::login_intercept, anyRole, "unknown", owner, none, Lead::pushedScreen,
     true, true},
    {"SignedInWebPage", Action::WEBVIEW, "https://www.veltro.com/bill", S::login_intercept, anyRole, "unknown", owner,
     none, Lead::webPage, true, true},
    {"RoleRefused", Action::NAV, "SELECT_PLAN", S::login_intercept, kOwnersOnly, "unknown", user, none,
     Lead::roleAlert, true, false},
    {"RoleBeforeStepUp", Action::NAV, "SELECT_PLAN", S::login_2fa_intercept, kOwnersOnly, "failure", user, none,
     Lead::roleAlert, true, false},
    {"RoleAllowed", Action::NAV, "SELECT_PLAN", S::login_intercept, std::vector<Role>{user, owner}, "unknown", user,
     none, Lead::pushedScreen, true, true},
    {"NoSignInNoRoleCheck", Action::NAV, "SELECT_PLAN", S::no_login, kOwnersOnly, "unknown", user, none,
     Lead::pushedScreen, true, true},
    {"StepUpFailed", Action::NAV, "SELECT_PLAN", S::login_2fa_intercept, anyRole, "failure", owner, none,
     Lead::stepUpFailedAlert, true, false},
    {"StepUpError", Action::NAV, "SELECT_PLAN", S::login_2fa_intercept, anyRole, "error", owner, none,
     Lead::stepUpErrorAlert, true, false},
    {"StepUpDone", Action::NAV, "SELECT_PLAN", S::login_2fa_intercept, anyRole, "success", owner, none,
     Lead::pushedScreen, true, true},
    {"StepUpSignedOut", Action::NAV, "SELECT_PLAN", S::login_2fa_intercept, anyRole, none, owner, none, Lead::signIn,
     true, false},
    {"NewerThanTheApp", Action::NAV, "SELECT_PLAN", S::login_intercept, anyRole, none, owner, "5.11",
     Lead::featureNotSupported, true, false},
    {"OlderThanTheApp", Action::NAV, "SELECT_PLAN", S::no_login, anyRole, none, owner, "5.9.9", Lead::pushedScreen,
     true, true},
};

// Combines the fixture with the parameter, so each row of kActions is a test of its own with its
// own SetUp and TearDown.
class ActionLeadTest : public ActionDispatchTest, public ::testing::WithParamInterface<ActionCase> {};

// The rows fix the order of the gates. The version comes before the sign-in (NewerThanTheApp), the
// sign-in before the step-up (StepUpSignedOut), and the role before the step-up (RoleBeforeStepUp,
// where the status is "failure" but the role alert shows). Roles count only for rows that need a
// sign-in: NoSignInNoRoleCheck lets a device user open a row meant for owners.
TEST_P(ActionLeadTest, EachActionLeadsWhereItsTypeAndGatesSay) {
    const auto& c = GetParam();
    if (c.signedIn) signInAs(c.role, *c.signedIn);
    auto screen = push(std::make_shared<PlainScreen>());
    // Each item carries a sheet description, even when its action is not POPUP. A sheet opened for
    // the wrong action would then fail the check on the presented controller below.
    auto item = veltroui::ListRowItem::make({.id = "row",
                                             .title = std::string("Row"),
                                             .action = c.action,
                                             .actionURI = c.uri,
                                             .type = c.type,
                                             .actionControllerItem = sheetOf(),
                                             .rolesAllowed = c.roles,
                                             .minAppVersion = c.minAppVersion});
    // A row said to do nothing is only read: it must lead nowhere. A row
    // that leads somewhere is answered (a link the application cannot open
    // is still answered: it is known only once it is followed).
    const bool answered = ActionHandler::answers(*item);
    if (c.lead != Lead::nothing) {
        EXPECT_TRUE(answered);
    }
    // NAV rows that lead nowhere, such as USAGE_KEY, fall under neither condition, so this test
    // leaves open what answers() says for them. NothingBehindSignIn has the action NONE but leads
    // to the sign-in, so it must be answered.
    if (c.lead == Lead::nothing && c.action != Action::NAV) {
        EXPECT_FALSE(answered);
    }
    // A counter and not a flag, so that a completion that runs twice fails too.
    int completed = 0;
    EXPECT_EQ(ActionHandler::execute(item, screen, [&completed] { ++completed; }), c.result);
    loop->runUntilIdle();
    EXPECT_EQ(completed, c.completes ? 1 : 0);

    // There may be no alert, and an alert may have no message. Both give an empty text, so the
    // branches below can compare without a null check.
    auto alert = shownAlert();
    const std::string alertText = alert ? alert->message().value_or("") : std::string();
    switch (c.lead) {
        case Lead::billingTab:
            EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_BILLING);
            // One screen on the stack means that the tab was selected and nothing was pushed on
            // it.
            EXPECT_EQ(selectedStack()->viewControllers().size(), 1u);
            break;
        case Lead::pushedScreen:
            EXPECT_TRUE(std::dynamic_pointer_cast<PlanScreen>(topScreen()));
            break;
        case Lead::sheet:
            // The sheet has to be presented by the screen that the action started from.
            EXPECT_TRUE(std::dynamic_pointer_cast<ActionController>(screen->presentedViewController()));
            break;
        case Lead::webPage: {
            auto web = std::dynamic_pointer_cast<WebViewController>(topScreen());
            ASSERT_TRUE(web);
            EXPECT_EQ(web->url(), c.uri);
            break;
        }
        case Lead::outsideLink:
        case Lead::mail:
        case Lead::call: {
            const std::string start = c.lead == Lead::call ? "telprompt://" : c.lead == Lead::mail ? "mailto:" : "https://";
            ASSERT_EQ(opened().size(), 1u);
            EXPECT_EQ(opened().front().rfind(start, 0), 0u) << opened().front();
            break;
        }
        case Lead::signIn: {
            auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
            ASSERT_TRUE(login);
            // The sign-in screen keeps the row itself, so that it can be run again after the
            // sign-in.
            EXPECT_EQ(login->loginInterceptItem(), item);
            EXPECT_TRUE(login->isStepUpLogin());
            ASSERT_TRUE(login->completionBlock()) << "the completion waits for the sign-in";
            break;
        }
        case Lead::roleAlert:
            // The expected message is the text key, here and in the two step-up cases.
            EXPECT_EQ(alertText, "Login.User.Role.Not.Allowed");
            break;
        case Lead::stepUpFailedAlert:
            EXPECT_EQ(alertText, "2FA_Error.Message");
            break;
        case Lead::stepUpErrorAlert:
            EXPECT_EQ(alertText, "2FA.Api.Error");
            break;
        case Lead::featureNotSupported: {
            auto emergency = std::dynamic_pointer_cast<EmergencyMessageViewController>(topScreen());
            ASSERT_TRUE(emergency);
            EXPECT_EQ(emergency->messageType(), EmergencyMessageType::featureNotSupported);
            break;
        }
        case Lead::nothing:
            EXPECT_EQ(topScreen(), screen);
            break;
    }
    // An alert can itself be the presented controller, so the check on presentation below is
    // lifted for these three leads.
    const bool alerts =
        c.lead == Lead::roleAlert || c.lead == Lead::stepUpFailedAlert || c.lead == Lead::stepUpErrorAlert;
    if (!alerts) {
        EXPECT_FALSE(alert) << alertText;
    }
    if (c.lead != Lead::sheet) {
        EXPECT_FALSE(screen->presentedViewController() && !alerts);
    }
    // Only the three leads that leave the application may hand a URL to the platform.
    if (c.lead != Lead::outsideLink && c.lead != Lead::mail && c.lead != Lead::call) {
        EXPECT_TRUE(opened().empty());
    }
}

// The name column becomes the test's suffix, so names must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ActionTypes, ActionLeadTest, ::testing::ValuesIn(kActions),
                         [](const auto& info) { return std::string(info.param.name); });

// A null item is refused with false, and its completion is dropped rather than run.
TEST_F(ActionDispatchTest, NoItemRunsNothing) {
    auto screen = push(std::make_shared<PlainScreen>());
    int completed = 0;
    EXPECT_FALSE(ActionHandler::execute(nullptr, screen, [&completed] { ++completed; }));
    loop->runUntilIdle();
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(topScreen(), screen);
    EXPECT_FALSE(screen->presentedViewController());
}

// --- Storyboard table ---

TEST_F(ActionDispatchTest, IdsAndDeepLinksResolveToStoryboardsAndTheSalesIdsSeedTheShoppingSession) {
    captureDebugLog();
    using Flow = ShoppingEntity::Flow;
    using Campaign = ShoppingEntity::Campaign;
    // flow and campaign hold what the lookup has to seed; when both are empty, the shopping
    // session must stay the same object. logged marks web links that have no screen, whose address
    // must appear in the debug log.
    struct Case {
        std::string id;
        std::string storyboard;
        std::optional<Flow> flow = std::nullopt;
        std::optional<Campaign> campaign = std::nullopt;
        bool logged = false;
    };
    // Plain ids are matched with their case: "QuickPay" resolves, while "quickpay" comes back
    // unchanged. Links are matched without regard to case, outer spaces, a closing slash or the
    // query, so " /Account/Profile/?from=menu " resolves. The whole path must match, so
    // "/account/profile/more" does not count as the profile. Input without an entry is returned as
    // it came, and an empty id stays empty.
    const Case cases[] = {
        {"ZUVA_CTA", "ZuvaAgreementSelector"},
        {"PROFILE", "MyVeltroProfile"},
        {"FAQ", "UNKNOWN"},
        {"CART", "CartSummary"},
        {"QuickPay", "MakePayment"},
        {"quickpay", "quickpay"},
        {"CHAT", "ChatSurvey"},
        {"CHATPAGE", "Chat"},
        {"ACKNOWLEDGEMENT", "Acknowledgement"},
        {"AUTOPAY_ENROLL", "AUTOPAY_ENROLL"},
        {"", ""},
        {"AddNewDevice", "AddNewDevice"},
        {"AAL", "PhoneWall", Flow::grossAdd},
        {"UPGRADE", "PhoneWall", Flow::upgrade},
        {"SHOP_INTENT", "ShoppingIntent", std::nullopt, Campaign::regular},
        {"GET_READY_UPGRADE", "QVSplashScreen", std::nullopt, Campaign::quorvel},
        {"QV_CHG_RESERVATION", "ManageReservation", std::nullopt, Campaign::quorvel},
        {"PRE_ORDER_UPGRADE", "ManageReservation", std::nullopt, Campaign::preOrder},
        {"https://www.veltro.com/APP/Chat?reason=BILL", "ChatSurvey"},
        {"myveltro://open/app/zuvacancel", "ZuvaPendingAgreementCancellation"},
        {"https://www.veltro.com/app/zidizade", "ZidizadeExperience"},
        {"/app/zidizade", "ZidizadeExperience"},
        // The content server's rows name their screen by an in-app link too.
        {"/app/chat", "ChatSurvey"},
        {"/account/profile", "MyVeltroProfile"},
        {" /Account/Profile/?from=menu ", "MyVeltroProfile"},
        {"/account/lines", "Subscribers"},
        {"/app/zuvacancel", "ZuvaPendingAgreementCancellation"},
        {"/billing/paperless", "EBill"},
        {"/billing/summary", "BILLING_TAB"},
        {"/shop/add-a-line", "PhoneWall", Flow::grossAdd},
        {"/account", "/account"},
        {"/account/profile/more", "/account/profile/more"},
        {"https://www.veltro.com/account/profile", "https://www.veltro.com/account/profile", std::nullopt,
         std::nullopt, true},
        {"https://www.veltro.com/app/other", "https://www.veltro.com/app/other", std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Gives each case the same start: the preOrder campaign and no flow. PRE_ORDER_UPGRADE
        // seeds that same campaign, so for it only the change of session object shows that
        // anything was seeded.
        ShoppingEntity::shared()->clear();
        ShoppingEntity::setCampaign(Campaign::preOrder);
        ShoppingEntity::shared()->flow = std::nullopt;
        auto before = ShoppingEntity::shared();
        log.clear();
        EXPECT_EQ(ActionHandler::getStoryboard(c.id), c.storyboard) << c.id;
        auto after = ShoppingEntity::shared();
        const bool seeded = c.flow || c.campaign;
        EXPECT_EQ(after != before, seeded) << c.id << ": a fresh session only for the sales ids";
        EXPECT_EQ(after->flow, c.flow) << c.id;
        // An id that seeds only a flow, such as AAL, starts a new session but must carry the
        // campaign over, so preOrder is still expected.
        EXPECT_EQ(after->campaign, c.campaign.value_or(Campaign::preOrder)) << c.id;
        loop->runUntilIdle();
        // The empty id is left out because searching for an empty string finds a match in any log.
        EXPECT_EQ(!c.id.empty() && joinedLog().find(c.id) != std::string::npos, c.logged) << c.id;
    }
    // Nothing is cached: each call starts a fresh session.
    ActionHandler::getStoryboard("SHOP_INTENT");
    auto first = ShoppingEntity::shared();
    ActionHandler::getStoryboard("SHOP_INTENT");
    EXPECT_NE(ShoppingEntity::shared(), first);
}

// Every in-app row and banner the content server and the gateway serve,
// run as a person's tap: each opens a screen or its tab, none is left saying
// that no screen opens for it.
TEST_F(ActionDispatchTest, EveryInAppActionTheSandboxServesOpensAScreenOrATab) {
    captureDebugLog();
    // An owner with a completed step-up passes the role, sign-in and step-up gates, so a row that
    // opens nothing points to its screen and not to a gate.
    signInAs(Role::account_owner, "success");
    const std::filesystem::path fixtures(VELTRO_SANDBOX_FIXTURES);
    std::vector<std::filesystem::path> files{fixtures / "content/en/etc/appcontent.actions.veltro.json",
                                             fixtures / "content/es/etc/appcontent.actions.veltro.json"};
    // Accounts are found by listing the folder, so a new account is covered without a change here.
    // One without a cta.json is passed over.
    for (const auto& account : std::filesystem::directory_iterator(fixtures / "gateway/accounts")) {
        if (std::filesystem::exists(account.path() / "cta.json")) files.push_back(account.path() / "cta.json");
    }
    std::vector<nlohmann::json> rows;
    // A std::function because the lambda has to call itself by name. It goes down through arrays
    // and objects, and also on into a row it has just kept, so nested rows are found at any depth.
    std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& node) {
        if (node.is_object() && node.contains("actionType") && node.contains("actionUri")) rows.push_back(node);
        if (node.is_structured()) {
            for (const auto& child : node) collect(child);
        }
    };
    for (const auto& file : files) {
        std::ifstream in(file);
        // A file that cannot be opened fails the test instead of quietly adding no rows.
        ASSERT_TRUE(in) << file;
        collect(nlohmann::json::parse(in));
    }
    // Rows their own screen answers before any action runs: the billing tab's
    // enrolment with its choice of payment, the support tab's messages app.
    const std::set<std::string> ownScreens{"AUTOPAY_ENROLL", "ABC_CTA"};
    int inApp = 0;
    for (const auto& json : rows) {
        // Rows pass through the entity decoder and the row builder instead of being put together
        // by hand, so a field that does not decode shows up here.
        auto decoded = BaseEntity::parse<rizirara::ActionListItem>(json.dump());
        ASSERT_TRUE(decoded) << json.dump();
        auto item = ActionListItemRow::createActionListItem(*decoded);
        if (item->action != Action::NAV || ownScreens.contains(item->id)) continue;
        ++inApp;
        const std::string uri = item->actionURI.value_or("");
        SCOPED_TRACE(json.value("id", "") + " " + uri);
        // Resets the tabs and starts each row on the account tab. A row that belongs to another
        // tab then shows as a changed index.
        tabs->resetAllControllers();
        tabs->setSelectedIndex(TabViewController::INDEX_ACCOUNT);
        loop->runUntilIdle();
        auto screen = push(std::make_shared<PlainScreen>());
        // Emptied for each row, so the "No screen opens" line checked below can only come from
        // this one.
        log.clear();
        EXPECT_TRUE(ActionHandler::execute(item, screen));
        loop->runUntilIdle();
        const bool otherTab = tabs->selectedIndex() != TabViewController::INDEX_ACCOUNT;
        // Any one of three signs is enough: another tab, a new top screen, or something presented
        // over the starting screen.
        EXPECT_TRUE(otherTab || topScreen() != screen || screen->presentedViewController())
            << "nothing opened";
        EXPECT_EQ(joinedLog().find("No screen opens"), std::string::npos) << joinedLog();
        // A sheet left up would still cover the window when the next row runs.
        if (auto presented = screen->presentedViewController()) presented->dismiss(false, {});
        loop->runUntilIdle();
    }
    // Keeps the test from passing when the fixtures hold no NAV row or all of them were skipped.
    EXPECT_GT(inApp, 0);
}

TEST_F(ActionDispatchTest, IdentifiersKeepTheServersSpelling) {
    using Ids = VeltroIdentifiers::ActionItemIdentifiers;
    // Two tabs name the same action, so their constants must hold the same string.
    EXPECT_EQ(Ids::Dashboard::ADD_A_LINE, Ids::Shop::ADD_A_LINE);
    EXPECT_EQ(Ids::SupportTab::CHAT, Ids::SupportTab::CHAT_ID);
    EXPECT_EQ(Ids::BillingTab::QUICK_PAY, "QuickPay");
    EXPECT_EQ(Ids::AccountTab::MANAGE_RESERVATION, "QV_CHG_RESERVATION");
    EXPECT_EQ(Ids::AccountTab::CART_ACTION, "CART");
    // The raw value is matched exactly and in capitals, whereas the billing identifier above is
    // "QuickPay". The two spellings cannot be swapped for each other.
    EXPECT_EQ(fromRawValue<ActionVeltro>(std::string_view("QUICKPAY")), ActionVeltro::QUICKPAY);
    EXPECT_FALSE(fromRawValue<ActionVeltro>(std::string_view("quickpay")));
    EXPECT_FALSE(fromRawValue<ActionVeltro>(std::string_view("QuickPay")));
}

// --- Storyboards opened by NAV ---

TEST_F(ActionDispatchTest, ADeepLinkOpensItsScreenWithTheLinksQueryAndASalesIdSeedsTheSessionFirst) {
    auto screen = push(std::make_shared<PlainScreen>());
    // The id is empty, so the handler has only the link to go by. The path is in mixed case and
    // must still match, while the query value "A-7" has to arrive with its case unchanged.
    auto link = veltroui::ListRowItem::make(
        {.id = "", .action = Action::NAV, .actionURI = "https://www.veltro.com/App/ZuvaCancel?agreement=A-7&ecid=42"});
    EXPECT_TRUE(ActionHandler::execute(link, screen));
    auto cancel = std::dynamic_pointer_cast<CancelAgreementScreen>(topScreen());
    ASSERT_TRUE(cancel);
    EXPECT_TRUE(cancel->hidesBottomBarWhenPushed());
    EXPECT_EQ(cancel->actionHandlerQueryParameters(),
              (std::map<std::string, std::string>{{"agreement", "A-7"}, {"ecid", "42"}}));

    // Starts from another flow, so the grossAdd found below can only come from the AAL id.
    ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
    EXPECT_TRUE(ActionHandler::execute(
        veltroui::ListRowItem::make({.id = "", .action = Action::NAV, .actionURI = "AAL"}), cancel));
    ASSERT_TRUE(std::dynamic_pointer_cast<WallScreen>(topScreen()));
    EXPECT_EQ(ShoppingEntity::shared()->flow, ShoppingEntity::Flow::grossAdd);
}

TEST_F(ActionDispatchTest, TheSignInScreenStaysWhenTheRowsScreenIsNotPartOfTheApplication) {
    // The sign-in screen runs the row with a completion that takes it off the
    // stack; a screen that is not there must not take it away.
    auto screen = push(std::make_shared<PlainScreen>());
    auto row = veltroui::ListRowItem::make(
        {.id = "usageKey", .action = Action::NAV, .actionURI = "USAGE_KEY", .type = S::login_intercept});
    ActionHandler::execute(row, screen);
    auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
    ASSERT_TRUE(login);
    // From here on the row passes its sign-in gate. Without this, running it again would ask for a
    // sign-in once more.
    signInAs(Role::account_owner);
    // The completion holds the screen weakly, so the lambda does not keep alive the very screen it
    // is meant to remove.
    std::weak_ptr<LoginVC> weakLogin = login;
    const auto removeSignIn = [weakLogin] {
        auto shown = weakLogin.lock();
        auto stack = shown ? shown->navigationController() : nullptr;
        // Leaves a stack of one screen alone, since removing the sign-in screen from it would
        // leave nothing to show.
        if (!stack || stack->viewControllers().size() < 2) return;
        // By now the new screen lies above the sign-in screen, so a pop would take away the wrong
        // one. The list is copied, the sign-in screen is erased from it, and the whole list is set
        // back.
        auto screens = stack->viewControllers();
        std::erase(screens, shown);
        stack->setViewControllers(screens, false);
    };
    EXPECT_FALSE(ActionHandler::execute(row, login, removeSignIn));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), login);

    // A screen that is there opens, and the sign-in screen leaves the stack.
    row->actionURI = "SELECT_PLAN";
    // The same row and completion as before; only the URI now names a registered scene.
    EXPECT_TRUE(ActionHandler::execute(row, login, removeSignIn));
    loop->runUntilIdle();
    EXPECT_TRUE(std::dynamic_pointer_cast<PlanScreen>(topScreen()));
    for (const auto& shown : selectedStack()->viewControllers()) EXPECT_NE(shown, login);
}

// --- Pop-up sheets ---

TEST_F(ActionDispatchTest, TheLoadingScreenCoversOnlyAValidSheetUntilItsContentIsReadyOrDone) {
    captureDebugLog();
    auto screen = push(std::make_shared<PlainScreen>());
    // Scene that is no pop-up screen, and a sheet without a description: the
    // base handling, no loading screen, no sheet.
    auto wrongScene = veltroui::ListRowItem::make(
        {.id = "p", .action = Action::POPUP, .actionControllerItem = sheetOf({}, "NotAPopup")});
    auto noSheet = veltroui::ListRowItem::make({.id = "p", .action = Action::POPUP});
    for (const auto& item : {wrongScene, noSheet}) {
        // An invalid sheet still counts as handled, so the call returns true although nothing
        // opens.
        EXPECT_TRUE(ActionHandler::execute(item, screen));
        // Checked before the loop runs, when a loading screen put up by the call would still be in
        // the window.
        EXPECT_FALSE(statusOverlay());
        loop->runUntilIdle();
        EXPECT_FALSE(screen->presentedViewController());
    }
    EXPECT_NE(joinedLog().find("*** Should use PopupViewController ***"), std::string::npos);

    // A valid sheet whose content is still loading: the loading screen shows
    // over the screen until the content is ready; then the sheet comes up.
    PickerPopup::readyAtOnce = false;
    auto item = veltroui::ListRowItem::make({.id = "p", .action = Action::POPUP, .actionControllerItem = sheetOf()});
    EXPECT_TRUE(ActionHandler::execute(item, screen));
    loop->runUntilIdle();
    ASSERT_TRUE(statusOverlay());
    EXPECT_FALSE(screen->presentedViewController()) << "the sheet waits for its content";
    auto popup = PickerPopup::last.lock();
    ASSERT_TRUE(popup) << "the sheet keeps its content while it loads";
    // The test now acts as the content that has finished loading. The loading screen goes at once,
    // while the sheet is looked for only after the loop has run.
    popup->showActionController();
    EXPECT_FALSE(statusOverlay());
    loop->runUntilIdle();
    auto sheet = std::dynamic_pointer_cast<ActionController>(screen->presentedViewController());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->cancelButton()->currentTitle(), "Close");
    EXPECT_EQ(sheet->cancelButton()->accessibilityIdentifier(), "sheet.close");
    // sheetOf gives no title, and the sheet must report that as none.
    EXPECT_FALSE(sheet->sheetTitle());
    EXPECT_TRUE(sheet->hasCustomContent());
    // The link goes both ways: the popup knows its sheet, and the sheet holds the popup as a child
    // controller.
    EXPECT_EQ(popup->actionController(), sheet);
    EXPECT_EQ(popup->parent(), sheet);

    // When the content is done, the sheet closes.
    popup->dismissActionController();
    loop->runUntilIdle();
    EXPECT_FALSE(screen->presentedViewController());

    // Content that gives up before it is ready takes the loading screen away too.
    EXPECT_TRUE(ActionHandler::execute(item, screen));
    loop->runUntilIdle();
    ASSERT_TRUE(statusOverlay());
    // last now points to the popup made by this second run, which is also still loading because
    // readyAtOnce stays false.
    PickerPopup::last.lock()->dismissActionController();
    loop->runUntilIdle();
    EXPECT_FALSE(statusOverlay());
    EXPECT_FALSE(screen->presentedViewController());
}

TEST_F(ActionDispatchTest, SheetButtonsCloseRunTheirBlockOrRunTheirActionUnderTheRowsChecks) {
    signInAs(Role::account_owner);
    auto screen = push(std::make_shared<PlainScreen>());
    int blockRuns = 0;
    // The three buttons cover the three outcomes. "Remind me" has both an action and a block, and
    // the block has to win: the count rises and no plan screen opens.
    std::vector<veltroui::ButtonAndAction> buttons{
        {.buttonTitle = "Not now", .justPop = true},
        {.buttonTitle = "Remind me", .actionType = Action::NAV, .actionURI = "SELECT_PLAN",
         .executeBlock = [&blockRuns] { ++blockRuns; }},
        {.buttonTitle = "Pick a plan", .actionType = Action::NAV, .actionURI = "SELECT_PLAN"},
    };
    // The sign-in and role rules belong to the row. The buttons name none of their own, so a
    // refusal after a tap shows that they took over the row's rules.
    auto item = veltroui::ListRowItem::make({.id = "p",
                                             .action = Action::POPUP,
                                             .type = S::login_intercept,
                                             .actionControllerItem = sheetOf(buttons),
                                             .rolesAllowed = kOwnersOnly});
    // Uses EXPECT because the lambda returns a value, which ASSERT does not allow. The sheet it
    // returns can therefore be null.
    const auto openSheet = [&] {
        EXPECT_TRUE(ActionHandler::execute(item, screen));
        loop->runUntilIdle();
        auto sheet = std::dynamic_pointer_cast<ActionController>(screen->presentedViewController());
        EXPECT_TRUE(sheet);
        return sheet;
    };
    // First makes sure that the given sheet is the one on screen, so that a tap cannot land on
    // another one with the same button titles.
    const auto tap = [&](const std::shared_ptr<ActionController>& sheet, const std::string& title) {
        ASSERT_EQ(screen->presentedViewController(), sheet);
        EXPECT_TRUE(UIDriver::tapText(window, title)) << "no row " << title;
        loop->runUntilIdle();
    };

    auto sheet = openSheet();
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->actionsTableView()->numberOfRows(0), 4) << "the pop-up and three buttons";
    tap(sheet, "Not now");
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(topScreen(), screen);

    tap(openSheet(), "Remind me");
    EXPECT_EQ(blockRuns, 1);
    EXPECT_FALSE(screen->presentedViewController());
    EXPECT_EQ(topScreen(), screen) << "the block alone runs";

    tap(openSheet(), "Pick a plan");
    ASSERT_TRUE(std::dynamic_pointer_cast<PlanScreen>(topScreen()));
    // Brings the starting screen back to the top, because the next sheet is opened from it.
    ASSERT_TRUE(UIDriver::goBack(selectedStack()));
    loop->runUntilIdle();

    // The account changes while the sheet is open: its buttons keep the row's
    // role and sign-in checks.
    sheet = openSheet();
    // The sheet was opened as an owner, so the row's own check has already passed. The refusal
    // below has to come from a second check at the moment of the tap.
    signInAs(Role::device_user);
    tap(sheet, "Pick a plan");
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), "Login.User.Role.Not.Allowed");
    EXPECT_TRUE(UIDriver::tapAlertAction(shownAlert(), "OK"));
    loop->runUntilIdle();
    EXPECT_EQ(topScreen(), screen);

    // An owner again, so the sheet can open before the login session is ended beneath it.
    signInAs(Role::account_owner);
    sheet = openSheet();
    SessionRepository::sharedInstance()->invalidateSession("LOGIN");
    tap(sheet, "Pick a plan");
    EXPECT_TRUE(std::dynamic_pointer_cast<LoginVC>(topScreen())) << "signed out meanwhile: the sign-in first";
}

// --- Sign-in screen and step-up alert ---

TEST_F(ActionDispatchTest, TheSignInScreenIsPushedForTheRowAndTheStepUpAlertRunsItAfterOK) {
    auto screen = push(std::make_shared<PlainScreen>());
    auto row = veltroui::ListRowItem::make({.id = "plans", .action = Action::NAV, .actionURI = "SELECT_PLAN"});
    int done = 0;
    ActionHandler::showLogin(row, screen, false, [&done] { ++done; });
    auto login = std::dynamic_pointer_cast<LoginVC>(topScreen());
    ASSERT_TRUE(login);
    EXPECT_TRUE(login->navigationItem().rightBarButtonItems().empty());
    EXPECT_EQ(login->loginInterceptItem(), row);
    EXPECT_TRUE(login->isStepUpLogin());
    EXPECT_EQ(login->shouldPopVC(), false);
    // Shown over a tab's own landing screen, the sign-in screen gives the tab bar back.
    EXPECT_FALSE(login->hidesBottomBarWhenPushed());
    // Called by hand in place of a finished sign-in, to show that the screen holds the very block
    // given to showLogin.
    login->completionBlock()();
    EXPECT_EQ(done, 1);
    loop->runUntilIdle();

    // With true, the alert carries the message that the table expects for the "failure" status,
    // not the one for "error".
    ActionHandler::show2FAErrorMessage(login, row, true);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), "2FA_Error.Message");
    EXPECT_EQ(alertTitles(alert), (std::vector<std::string>{"OK"}));
    EXPECT_TRUE(UIDriver::tapAlertAction(alert, "OK"));
    loop->runUntilIdle();
    // The row opened on the sign-in screen's stack, then that stack went back one screen.
    for (const auto& shown : selectedStack()->viewControllers()) EXPECT_FALSE(std::dynamic_pointer_cast<PlanScreen>(shown));
    EXPECT_EQ(topScreen(), login);

    EXPECT_TRUE(ActionHandler::isMagAuthenticated()) << "the device session's account is loaded";
    // With the sessions ended there is no account left to rely on, so the same question must now
    // be answered with false.
    endAllSessions();
    EXPECT_FALSE(ActionHandler::isMagAuthenticated());
}

} // namespace action_handler_tests
} // namespace veltro::testing
