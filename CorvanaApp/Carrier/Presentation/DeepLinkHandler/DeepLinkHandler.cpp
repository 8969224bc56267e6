/*
 * Resolves a link to an action id through a table of path words, then routes that id through the
 * tab bar. The id is tried first as the sign-in screen or a sign-in help flow; otherwise its tab
 * is selected and, unless the id names the tab itself, the tab's first screen runs the matching
 * list row. The account's role and the chat state are read while a link is resolved, so one link
 * can give different ids at different times. List rows arrive through callbacks that hold the
 * screen weakly.
 */
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/LoginHelper.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/LoginHelp.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace veltro {

namespace {

using DeepLinkIds = VeltroIdentifiers::ActionItemIdentifiers;

// How a path word becomes an action id.
enum class DeepLinkIdRule {
    fixed,         // the row's id
    wholeLink,     // the link exactly as received
    roleFallback,  // the row's id for an owner or authorised user, else the fallback
    chat,          // the chat page while a chat runs, else the chat survey
    word,          // the word itself
};

// A row holds views, not copies, so its texts have to be constants that outlive the table. The
// array's stated size has to follow the number of rows: a missing row would be filled with empty
// fields, and its empty word would equal the word taken from the path "/".
struct DeepLinkPathRow {
    // Written in lower case, because getActionURI lowers the link's word before it compares.
    std::string_view word;
    DeepLinkIdRule rule;
    // Empty for wholeLink and word, which take their answer from the link itself.
    std::string_view id;
    // Read for roleFallback and chat; rows of the other rules leave it empty.
    std::string_view fallback;
};

// Searched in this order; the first equal word decides.
constexpr std::array<DeepLinkPathRow, 21> kDeepLinkPathRows{{
    {"account", DeepLinkIdRule::fixed, DeepLinkIds::ACCOUNT_TAB, {}},
    {"billing", DeepLinkIdRule::fixed, DeepLinkIds::BILLING_TAB, {}},
    {"usage", DeepLinkIdRule::fixed, DeepLinkIds::USAGE_TAB, {}},
    {"support", DeepLinkIdRule::fixed, DeepLinkIds::SUPPORT_TAB, {}},
    {"shop", DeepLinkIdRule::fixed, DeepLinkIds::SHOP_TAB, {}},
    {"zidizade", DeepLinkIdRule::wholeLink, {}, {}},
    {"previoususage", DeepLinkIdRule::fixed, DeepLinkIds::UsageTab::PREVIOUS_USAGE, {}},
    {"addpayment", DeepLinkIdRule::roleFallback, DeepLinkIds::BillingTab::PAYMENT_METHOD_ADD,
     DeepLinkIds::BILLING_TAB},
    {"plans", DeepLinkIdRule::fixed, DeepLinkIds::AccountTab::PLANS_SERVICES, {}},
    {"profile", DeepLinkIdRule::roleFallback, DeepLinkIds::AccountTab::PROFILE, DeepLinkIds::ACCOUNT_TAB},
    {"paybill", DeepLinkIdRule::roleFallback, DeepLinkHandler::kMakePaymentActionURI, DeepLinkIds::BILLING_TAB},
    {"autopay", DeepLinkIdRule::fixed, DeepLinkIds::BILLING_TAB, {}},
    {"payments", DeepLinkIdRule::roleFallback, DeepLinkIds::BillingTab::PAYMENT_ACTIVITY, DeepLinkIds::BILLING_TAB},
    {"login", DeepLinkIdRule::fixed, DeepLinkHandler::kLoginActionURI, {}},
    {"appupgrade", DeepLinkIdRule::fixed, DeepLinkIds::AccountTab::UPGRADE, {}},
    {"upg_ios", DeepLinkIdRule::fixed, DeepLinkIds::AccountTab::UPGRADE, {}},
    {"findstore", DeepLinkIdRule::fixed, DeepLinkIds::SupportTab::FIND_STORE, {}},
    {"chatpage", DeepLinkIdRule::chat, DeepLinkIds::SupportTab::CHATPAGE, DeepLinkHandler::kChatSurveyActionURI},
    {"forgotusername", DeepLinkIdRule::word, {}, {}},
    {"forgotpassword", DeepLinkIdRule::word, {}, {}},
    {"createprofile", DeepLinkIdRule::word, {}, {}},
}};

struct DeepLinkTabRow {
    std::string_view id;
    int index;
};

// Each of the five tab ids needs a row here, because deepLinkSelect and switchTab look up a tab's
// index by its id. A tab id without a row would be taken for the Account tab.
constexpr std::array<DeepLinkTabRow, 15> kDeepLinkTabRows{{
    {DeepLinkIds::AccountTab::UPGRADE, TabViewController::INDEX_ACCOUNT},
    {DeepLinkIds::AccountTab::PROFILE, TabViewController::INDEX_ACCOUNT},
    {"REPORT_ISSUE", TabViewController::INDEX_SUPPORT},
    {DeepLinkIds::AccountTab::PLANS_SERVICES, TabViewController::INDEX_ACCOUNT},
    {DeepLinkIds::ACCOUNT_TAB, TabViewController::INDEX_ACCOUNT},
    {DeepLinkIds::BILLING_TAB, TabViewController::INDEX_BILLING},
    {DeepLinkIds::USAGE_TAB, TabViewController::INDEX_USAGE},
    {DeepLinkIds::SUPPORT_TAB, TabViewController::INDEX_SUPPORT},
    {DeepLinkIds::SHOP_TAB, TabViewController::INDEX_SHOP},
    {DeepLinkIds::UsageTab::PREVIOUS_USAGE, TabViewController::INDEX_USAGE},
    {DeepLinkIds::BillingTab::PAYMENT_METHOD_ADD, TabViewController::INDEX_BILLING},
    {DeepLinkHandler::kMakePaymentActionURI, TabViewController::INDEX_BILLING},
    {DeepLinkIds::SupportTab::FIND_STORE, TabViewController::INDEX_SUPPORT},
    {DeepLinkIds::BillingTab::PAYMENT_ACTIVITY, TabViewController::INDEX_BILLING},
    {DeepLinkIds::SupportTab::CHATPAGE, TabViewController::INDEX_SUPPORT},
}};

// The five tab ids and the landing-page operation of the presenter that selects each.
struct DeepLinkTabSwitch {
    std::string_view id;
    // Run on the presenter of the tab's first screen, when switchTab finds one.
    void (AppBasePresenter::*select)();
    // Run on the tab bar itself, by deepLinkSelect and by switchTab when there is no presenter.
    void (TabViewController::*selectTab)();
};

// The size has to match the rows: a row left out would be filled with null member pointers, and an
// empty action id would then find it and call through them.
constexpr std::array<DeepLinkTabSwitch, 5> kDeepLinkTabSwitches{{
    {DeepLinkIds::ACCOUNT_TAB, &AppBasePresenter::setAccountLandingPage, &TabViewController::setAccountTabIndex},
    {DeepLinkIds::BILLING_TAB, &AppBasePresenter::setBillingLandingPage, &TabViewController::setBillingTabIndex},
    {DeepLinkIds::SHOP_TAB, &AppBasePresenter::setShopLandingPage, &TabViewController::setShopTabIndex},
    {DeepLinkIds::USAGE_TAB, &AppBasePresenter::setUsageLandingPage, &TabViewController::setUsageTabIndex},
    {DeepLinkIds::SUPPORT_TAB, &AppBasePresenter::setSupportLandingPage, &TabViewController::setSupportTabIndex},
}};

// Splits at every "/" and keeps the empty pieces, so the result has at least one piece.
// "/paybill/" gives "", "paybill" and "": the slashes are at 0 and 8, and the middle piece is the
// 7 characters from 1.
std::vector<std::string> deepLinkPathPieces(const std::string& path) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const auto slash = path.find('/', start);
        pieces.push_back(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        // After a closing slash this equals the path's length, which substr accepts and answers
        // with an empty piece.
        start = slash + 1;
    }
    return pieces;
}

// The last piece of the path, or the one before it when the path ends in "/".
std::string deepLinkLastWord(const std::string& path) {
    const auto pieces = deepLinkPathPieces(path);
    // Just one closing slash is forgiven. "/" and "/billing//" both give an empty word, which is
    // in no row.
    if (pieces.size() >= 2 && pieces.back().empty()) return pieces[pieces.size() - 2];
    return pieces.back();
}

// The application's tab bar when every tab is a navigation stack.
std::shared_ptr<TabViewController> deepLinkTabs() {
    auto delegate = AppDelegate::shared();
    auto tabs = delegate ? delegate->getTabController() : nullptr;
    // An empty tab bar is refused here, since the loop below would let it pass.
    if (!tabs || tabs->viewControllers().empty()) return nullptr;
    for (const auto& tab : tabs->viewControllers()) {
        if (!std::dynamic_pointer_cast<platform::NavigationController>(tab)) return nullptr;
    }
    return tabs;
}

// None when the tab bar has fewer tabs than the index asks for, so callers test the result before
// they read its screens.
std::shared_ptr<platform::NavigationController> deepLinkStack(const TabViewController& tabs, int index) {
    const auto& stacks = tabs.viewControllers();
    if (index < 0 || index >= static_cast<int>(stacks.size())) return nullptr;
    return std::dynamic_pointer_cast<platform::NavigationController>(stacks[index]);
}

// Selects the tab as the tab bar's own operations do, so the tab bar remembers it.
void deepLinkSelect(TabViewController& tabs, int index) {
    for (const auto& tab : kDeepLinkTabSwitches) {
        // Goes from the index back to the tab id that has it. For PAYMENT_ACTIVITY the caller
        // passes INDEX_BILLING, which BILLING_TAB's row also gives, so setBillingTabIndex runs. An
        // index that belongs to no tab id selects nothing.
        if (DeepLinkHandler::getRequiredTabIndexForStoryboard(std::string(tab.id)) == index) {
            (tabs.*(tab.selectTab))();
            return;
        }
    }
}

// The role of the person the link is for: the one signed in, else the phone's
// user (the device session). A line's user signed in on the owner's phone is
// never sent to the screens that pay with the owner's methods.
bool deepLinkOwnerOrAuthorised() {
    auto account = SessionRepository::sharedInstance()->currentAccountData();
    // Without account data the answer is no, so a roleFallback link leads to its tab and not to
    // the payment or profile screen.
    if (!account) return false;
    return account->role() == AccountRoleType::account_owner || account->role() == AccountRoleType::account_authorized;
}

} // namespace

// Takes the word from the path, lowers it and looks it up. A path of "/Billing/" gives the word
// "billing" and so BILLING_TAB; "/paybill" gives MakePayment for an owner and BILLING_TAB for a
// person without that role.
std::optional<std::string> DeepLinkHandler::getActionURI(const std::string& url) {
    auto link = HttpURL::parse(url);
    if (!link || link->host().empty()) return std::nullopt;
    // A path without a slash is one piece and is refused, while "/usage" is two, the first of them
    // empty.
    if (deepLinkPathPieces(link->path()).size() < 2) return std::nullopt;
    const std::string word = platform::Unicode::lowercased(deepLinkLastWord(link->path()));
    for (const auto& row : kDeepLinkPathRows) {
        if (row.word != word) continue;
        switch (row.rule) {
            case DeepLinkIdRule::fixed:
                return std::string(row.id);
            case DeepLinkIdRule::wholeLink:
                // The link has to stay whole, since handleAEMRowItem later puts it into the row as
                // its action.
                return url;
            case DeepLinkIdRule::roleFallback:
                return std::string(deepLinkOwnerOrAuthorised() ? row.id : row.fallback);
            case DeepLinkIdRule::chat:
                return std::string(rizirara::ChatInteractorImpl().isChatSessionAlive() ? row.id : row.fallback);
            case DeepLinkIdRule::word:
                // handleActionURI recognises these words as LoginHelp values, so they need no
                // separate id.
                return word;
        }
    }
    return std::nullopt;
}

int DeepLinkHandler::getRequiredTabIndexForStoryboard(const std::string& actionId) {
    for (const auto& row : kDeepLinkTabRows) {
        if (row.id == actionId) return row.index;
    }
    // A whole link kept as an action id matches no row either, so its list row runs from the
    // Account tab.
    return TabViewController::INDEX_ACCOUNT;
}

bool DeepLinkHandler::mayOpenOutside(const std::string& url) {
    // The device settings' page of the application is the system's own.
    if (url == platform::Application::kOpenSettingsURLString) return true;
    auto link = HttpURL::parse(url);
    return link && link->isWebURL();
}

bool DeepLinkHandler::handleDeepLinking(const std::string& url) {
    auto actionURI = getActionURI(url);
    if (!actionURI) return false;
    // Reported after the lookup, so that unknown links are left out, and before the routing, so
    // that a link is counted even when no route starts.
    AnalyticsDataManager::sharedInstance().trackDeepLink(url);
    return handleActionURI(*actionURI);
}

// True means that a route was started, not that a screen opened: the list row comes later, and its
// callback can still end without running anything.
bool DeepLinkHandler::handleActionURI(const std::string& actionURI) {
    auto tabs = deepLinkTabs();
    if (!tabs) return false;
    // The sign-in ids are taken out before the tab lookup, which has no row for them and would
    // send them to the Account tab.
    if (actionURI == kLoginActionURI) {
        auto top = getTopVC(tabs);
        if (!top) return false;
        AppScreenHooks::shared().showLogin(top, {}, true);
        return true;
    }
    // This answer is final: when the top screen offers no sign-in help, the id is not tried as a
    // list row.
    if (fromRawValue<LoginHelp>(actionURI)) return checkLoginHelper(actionURI, tabs);

    const int index = getRequiredTabIndexForStoryboard(actionURI);
    auto stack = deepLinkStack(*tabs, index);
    // Selected before switchTab, which acts on tab ids alone. An id such as FIND_STORE is none of
    // them, and its tab has to be in front when its row runs.
    if (stack) deepLinkSelect(*tabs, index);
    if (switchTab(actionURI)) return true;
    if (index == TabViewController::INDEX_SHOP || !stack) return false;
    // The row runs from the tab's first screen, whichever screen the tab starts
    // with. A check that the first screen is the tab's landing class would refuse
    // every Account-tab link here: that tab starts on the Dashboard, and the
    // account landing screen is no tab's root.
    const auto& screens = stack->viewControllers();
    if (screens.empty()) return false;
    handleAEMRowItem(actionURI, screens.front());
    return true;
}

bool DeepLinkHandler::switchTab(const std::string& actionId) {
    auto tabs = deepLinkTabs();
    if (!tabs) return false;
    const auto* entry = std::find_if(kDeepLinkTabSwitches.begin(), kDeepLinkTabSwitches.end(),
                                     [&actionId](const auto& tab) { return tab.id == actionId; });
    if (entry == kDeepLinkTabSwitches.end()) return false;
    // A missing or empty stack, or a first screen of another class, leaves the presenter null
    // through the steps below, and the tab bar then does the selecting.
    auto stack = deepLinkStack(*tabs, getRequiredTabIndexForStoryboard(actionId));
    auto first = stack && !stack->viewControllers().empty() ? stack->viewControllers().front() : nullptr;
    auto screen = std::dynamic_pointer_cast<AppBaseViewController>(first);
    auto presenter = screen ? std::dynamic_pointer_cast<AppBasePresenter>(screen->presenterObject()) : nullptr;
    if (presenter) {
        ((*presenter).*(entry->select))();
    } else {
        // Without a presenter the tab bar selects the tab as the presenter would:
        // a tab id answered as done must show its tab, or a row offered here
        // by the action handler would be taken as handled while nothing moved.
        ((*tabs).*(entry->selectTab))();
    }
    return true;
}

bool DeepLinkHandler::checkLoginHelper(const std::string& actionURI, const std::shared_ptr<TabViewController>& tabs) {
    auto top = getTopVC(tabs);
    // The cast gives null both for no top screen and for a screen without the sign-in help. The
    // helper is a plain pointer into the screen, so top has to stay in scope while it is used.
    auto* helper = dynamic_cast<LoginHelper*>(top.get());
    if (!helper) return false;
    auto flow = fromRawValue<LoginHelp>(actionURI);
    if (!flow) return false;
    switch (*flow) {
        case LoginHelp::FORGOT_USERNAME:
            helper->showForgotUsername();
            return true;
        case LoginHelp::FORGOT_PASSWORD:
            helper->showForgotPassword();
            return true;
        case LoginHelp::CREATE_PROFILE:
            helper->showCreateProfile();
            return true;
    }
    return false;
}

std::shared_ptr<AppBaseViewController> DeepLinkHandler::getTopVC(const std::shared_ptr<TabViewController>& tabs) {
    auto stack = tabs ? std::dynamic_pointer_cast<platform::NavigationController>(tabs->selectedViewController())
                      : nullptr;
    // A top screen that is not an AppBaseViewController counts as none, and a sign-in link is then
    // answered false.
    return stack ? std::dynamic_pointer_cast<AppBaseViewController>(stack->topViewController()) : nullptr;
}

void DeepLinkHandler::handleAEMRowItem(const std::string& actionURI,
                                       const std::shared_ptr<platform::ViewController>& viewController) {
    std::string key = actionURI;
    bool isLink = false;
    // An id without a host is looked up as it stands. A link whose path is "/zidizade" is looked
    // up as "zidizade", while actionURI keeps the whole link for the callbacks.
    if (auto link = HttpURL::parse(actionURI); link && !link->host().empty()) {
        key = deepLinkLastWord(link->path());
        isLink = true;
    }
    // Held weakly so that a pending lookup does not keep the screen alive; if the screen is gone
    // when the answer comes, nothing runs.
    std::weak_ptr<platform::ViewController> weakScreen = viewController;
    Utils::getAEMListRowItem(
        key,
        [weakScreen, actionURI, isLink](std::shared_ptr<veltroui::ListRowItem> row) {
            auto screen = weakScreen.lock();
            if (!row || !screen) return;
            // Only the action is replaced; the row's other fields stay as the list gave them.
            if (isLink) row->actionURI = actionURI;
            AppScreenHooks::shared().runAction(row, screen);
        },
        [weakScreen, actionURI] {
            auto screen = weakScreen.lock();
            if (!screen) return;
            // For a link, both the id and the action are the whole link here, not its last word.
            AppScreenHooks::shared().runAction(veltroui::ListRowItem::make({.id = actionURI,
                                                                            .action = rizirara::Action::NAV,
                                                                            .actionURI = actionURI,
                                                                            .type = getAuthType(actionURI)}),
                                               screen);
        });
}

// Used for the row built above; a row that comes from the list keeps its own type.
SecurityType DeepLinkHandler::getAuthType(const std::string& actionURI) {
    return actionURI == DeepLinkIds::AccountTab::UPGRADE ? SecurityType::login_2fa_intercept : SecurityType::no_login;
}

} // namespace veltro
