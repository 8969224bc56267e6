/*
 * Turns a row's action into a tab switch, a screen, a pop-up sheet or a sign-in, using one
 * constant table that maps action ids and in-app links to storyboards and sales flows. The entry
 * point, execute, runs its checks first and then hands NAV and POPUP items to launchNavigation or
 * showPopup; the Outcome they return decides whether the item ends here or goes on to
 * BaseActionHandler. Both find their screen through getStoryboard. The class keeps no state of its
 * own: the checks read SessionRepository at each call, while a lookup that hits certain sales rows
 * writes the shopping session through ShoppingEntity.
 */
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/Carrier/Presentation/ActionController/ActionController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/PopupViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesControllerManager.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Base/StatusController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <algorithm>
#include <any>
#include <array>
#include <cctype>
#include <string_view>

namespace veltro {

namespace {

using ActionIds = VeltroIdentifiers::ActionItemIdentifiers;
using rizirara::ShoppingEntity;

// A row of the action table: the action id, the in-app link that means the
// same (a path without a host, as the content server writes its rows; empty
// when there is none), and the screen: a storyboard's name, the sales flow
// that names it after seeding the shopping session, or neither for a tab's id
// (the tab switch takes the id). `hosted` rows also take their link with a
// host, as deep links carry it.
struct ActionScreenRow {
    // The views own no text, so a row may only point at literals or constants that live as long as
    // the table.
    std::string_view id;
    std::string_view link;
    std::string_view storyboard;
    // The defaults here and below let a plain storyboard row stop after its third value.
    std::string (*salesFlow)() = nullptr;
    void (*seedShopping)() = nullptr;
    bool hosted = false;
};

// Rows without a link share this empty view; actionRowOfLink turns empty links away before it
// compares, so it can never be matched.
constexpr std::string_view kNoLink{};

// Searched in this order; the first row whose id (case-sensitive, exact) or
// link (lower case, without its query) is equal decides.
const std::array<ActionScreenRow, 41> kActionScreenRows{{
    {{}, ActionIds::AccountTab::IB_PPO_CANCEL, "ZuvaPendingAgreementCancellation", nullptr, nullptr, true},
    {ActionIds::SupportTab::CHAT, ActionIds::SupportTab::CHAT_URL, "ChatSurvey", nullptr, nullptr, true},
    {ActionIds::SupportTab::ZIDIZADE_ISSUE, ActionIds::SupportTab::ZIDIZADE_ISSUE, "ZidizadeExperience", nullptr,
     nullptr, true},
    {ActionIds::AccountTab::ZUVA_CTA, kNoLink, "ZuvaAgreementSelector"},
    {ActionIds::AccountTab::PLANS_SERVICES, kNoLink, "PlansAndServices"},
    {ActionIds::AccountTab::PROFILE, "/account/profile", "MyVeltroProfile"},
    {{}, "/account/lines", "Subscribers"},
    {ActionIds::AccountTab::FAQ, kNoLink, "UNKNOWN"},
    {ActionIds::AccountTab::SELECT_PLAN, kNoLink, "SelectPlan"},
    {ActionIds::AccountTab::VIEW_SERVICES, kNoLink, "ViewServiceDetails"},
    {ActionIds::AccountTab::AGREEMENT, kNoLink, "ZuvaViewAgreements"},
    {ActionIds::AccountTab::ZUVA_PREFERENCE, kNoLink, "ZuvaLeasePreference"},
    {ActionIds::AccountTab::SECURITY_QUESTIONS, kNoLink, "SecurityQuestions"},
    {ActionIds::AccountTab::CART_ACTION, kNoLink, {}, &SalesControllerManager::startCartFlow},
    {ActionIds::BILLING_TAB, "/billing/summary", {}},
    {ActionIds::USAGE_TAB, "/usage/details", {}},
    {ActionIds::SHOP_TAB, "/app/shop", {}},
    {ActionIds::SHOP_TAB, "/app/shop/accessories", {}},
    {ActionIds::BillingTab::MANAGE_AUTOPAY, kNoLink, "ManageAutopay"},
    {ActionIds::BillingTab::PAYMENT_METHOD_ADD, kNoLink, "AddPaymentMethod"},
    {ActionIds::BillingTab::PAYMENT_METHOD_MANAGE, kNoLink, "ManagePayment"},
    {ActionIds::BillingTab::SELECT_PAYMENT, kNoLink, "SelectPayment"},
    {ActionIds::BillingTab::AUTOPAY_MANAGE, kNoLink, "AutoPaySelectPayment"},
    {ActionIds::BillingTab::PAYMENT_ACTIVITY, kNoLink, "PaymentActivity"},
    {ActionIds::BillingTab::ENROLL_EBILL, "/billing/paperless", "EBill"},
    {ActionIds::BillingTab::BILLPDF, kNoLink, "BillPDF"},
    {ActionIds::BillingTab::QUICK_PAY, kNoLink, "MakePayment"},
    {ActionIds::UsageTab::PREVIOUS_USAGE, kNoLink, "PreviousPlan"},
    {ActionIds::UsageTab::USAGE_KEY, kNoLink, "UsageKey"},
    {ActionIds::SupportTab::CONTACT_OUTBOUND, kNoLink, "ContactSupport"},
    {ActionIds::SupportTab::ISSUE_CONFIRM, kNoLink, "ZidizadeExperienceConfirmation"},
    {ActionIds::SupportTab::CHATPAGE, kNoLink, "Chat"},
    {ActionIds::SupportTab::FIND_STORE, kNoLink, "FindStore"},
    {ActionIds::SupportTab::CHAT_BUSY, kNoLink, "ChatSplash"},
    {ActionIds::SupportTab::ACKNOWLEDGEMENT, kNoLink, "Acknowledgement"},
    {ActionIds::Shop::ADD_A_LINE, "/shop/add-a-line", {}, &SalesControllerManager::startShopFlow,
     [] { ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd); }},
    {ActionIds::AccountTab::UPGRADE, kNoLink, {}, &SalesControllerManager::startShopFlow,
     [] { ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade); }},
    {ActionIds::AccountTab::SHOP_INTENT, kNoLink, {}, &SalesControllerManager::startShoppingIntentFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::regular); }},
    {ActionIds::AccountTab::GET_READY_UPGRADE, kNoLink, {}, &SalesControllerManager::startGetReadyFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel); }},
    {ActionIds::AccountTab::MANAGE_RESERVATION, kNoLink, {}, &SalesControllerManager::startChangeReservationFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel); }},
    {ActionIds::AccountTab::PRE_ORDER_UPGRADE, kNoLink, {}, &SalesControllerManager::startChangeReservationFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::preOrder); }},
}};

// An in-app link as the table holds it: without the blanks around it, its
// query and fragment and a closing slash, in lower case; empty when the text
// is no path.
std::string actionLinkOf(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty() || text.front() != '/') return {};
    // Without a '?' or '#' the search gives npos and substr keeps the whole text. The leading
    // slash checked above always survives the cut, so back() below has a character to read. For
    // example "/Billing/Summary/?x=1" becomes "/Billing/Summary/" here, loses its closing slash
    // next and ends as "/billing/summary", the link of the billing tab's row.
    text = text.substr(0, text.find_first_of("?#"));
    // The size test keeps a lone "/" from becoming empty.
    if (text.size() > 1 && text.back() == '/') text.remove_suffix(1);
    std::string link(text);
    // Table links are compared byte by byte, so the text has to be lowered first. The unsigned
    // char parameter matters: tolower is undefined for the negative values a plain char can hold.
    std::transform(link.begin(), link.end(), link.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return link;
}

// With hostedOnly set, only rows marked hosted can match: the chat link is found, while
// "/billing/summary" is not, as its row leaves the flag false. Without it, hosted rows match as
// well as the others. The link must already be in lower case and without its query.
const ActionScreenRow* actionRowOfLink(std::string_view link, bool hostedOnly) {
    // Many rows have an empty link, so an empty text would otherwise match the first of them and
    // open an unrelated screen.
    if (link.empty()) return nullptr;
    for (const auto& row : kActionScreenRows) {
        if (row.link == link && (row.hosted || !hostedOnly)) return &row;
    }
    return nullptr;
}

const ActionScreenRow* actionRowOfId(std::string_view id) {
    // The table's first row has an empty id; without this test an empty action would open that
    // row's storyboard.
    if (id.empty()) return nullptr;
    for (const auto& row : kActionScreenRows) {
        if (row.id == id) return &row;
    }
    return nullptr;
}

// Names the screen of a matched row, and is more than a lookup: a row with seedShopping changes
// the shopping session on each call. Call it only when the screen is about to be opened; code that
// just needs the id uses actionId.
std::string screenOf(const ActionScreenRow& row, const std::string& asked) {
    // Seeding comes before the flow is asked for its screen, so startShopFlow, shared by the
    // add-a-line and upgrade rows, finds the session already set to grossAdd or upgrade.
    if (row.seedShopping) row.seedShopping();
    if (row.salesFlow) return row.salesFlow();
    if (!row.storyboard.empty()) return std::string(row.storyboard);
    // A tab's row has neither flow nor storyboard, so its id is the answer:
    // "/app/shop/accessories" gives the id in SHOP_TAB.
    return row.id.empty() ? asked : std::string(row.id);
}

std::string actionLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Keeps a pop-up sheet alive until it is shown; from then on its presenter holds it.
struct ActionPendingSheet {
    // Both callbacks of the pop-up share this one holder, so a reset made by either of them
    // releases the sheet for both.
    std::shared_ptr<ActionController> sheet;
};

} // namespace

// Each early return below ends the call before the completion is used again, so it is moved at
// most once on any path. Of these, only the sign-in path passes the completion on; the version
// notice and the two refusals drop it.
bool ActionHandler::execute(const std::shared_ptr<veltroui::ListRowItem>& item,
                            const std::shared_ptr<platform::ViewController>& viewController,
                            std::function<void()> completion) {
    if (!item || !viewController) return false;
    // This comes before the sign-in check so that nobody is asked to sign in for a feature this
    // version cannot open.
    if (item->minAppVersion && Utils::isCurrentAppVersionOld(*item->minAppVersion)) {
        EmergencyMessageViewController::showFeatureNotSupported(viewController);
        return true;
    }
    // Role and step-up are checked for sign-in items only: a rolesAllowed list on an item of
    // another type has no effect here. The role goes first, so a user whose role is refused sees
    // that message alone and not a step-up error too.
    if (isLoginRequiredItem(*item)) {
        if (!OAuthInteractor().isSignedIn()) {
            showLogin(item, viewController, std::nullopt, std::move(completion));
            return true;
        }
        if (handleUserRole(item, viewController, false)) return true;
        if (handle2FASecurity(item, viewController, false)) return true;
    }
    Outcome outcome = Outcome::notHandled;
    if (item->action == rizirara::Action::NAV) {
        outcome = launchNavigation(*item, viewController);
    } else if (item->action == rizirara::Action::POPUP) {
        outcome = showPopup(*item, viewController);
    }
    // For a handled item the completion runs here. A refused one returns false without trying the
    // base handler, and the completion does not run. For notHandled the completion is still
    // unmoved, and the base handler receives it.
    switch (outcome) {
        case Outcome::handled:
            if (completion) completion();
            return true;
        case Outcome::refused:
            return false;
        case Outcome::notHandled:
            break;
    }
    return BaseActionHandler::execute(item, viewController, std::move(completion));
}

ActionHandler::Outcome ActionHandler::launchNavigation(const veltroui::ListRowItem& item,
                                                       const std::shared_ptr<platform::ViewController>& viewController) {
    if (!item.actionURI) return Outcome::notHandled;
    const std::string& uri = *item.actionURI;
    // The tab switch is tried with the normalised id, so "/usage/details" reaches the tab just as
    // the id in USAGE_TAB does. It must stay ahead of getStoryboard, which may seed the shopping
    // session and would name a tab's row by its id as if that were a storyboard.
    if (DeepLinkHandler::switchTab(actionId(uri))) return Outcome::handled;
    auto storyboard = getStoryboard(uri);
    if (!storyboard) return Outcome::notHandled;
    // The original action text goes along with the storyboard name, since several actions can lead
    // to the same screen name: three of the sales rows share startShopFlow or
    // startChangeReservationFlow with another row.
    if (!launchStoryboard(*storyboard, viewController, uri)) {
        // The screen is not part of the application (yet): nothing opened, so
        // whoever waits for it (the sign-in screen) stays.
        showDebugMessage("No screen opens for the action " + uri);
        return Outcome::refused;
    }
    return Outcome::handled;
}

ActionHandler::Outcome ActionHandler::showPopup(const veltroui::ListRowItem& item,
                                                const std::shared_ptr<platform::ViewController>& viewController) {
    const auto& description = item.actionControllerItem;
    if (!description) return Outcome::notHandled;
    // The sheet's storyboard name passes through the action table too, so it may be an action id;
    // a name without a row comes back unchanged.
    auto storyboardName = getStoryboard(description->storyBoardName);
    if (!storyboardName) return Outcome::notHandled;
    auto storyboard = platform::Storyboard::named(*storyboardName);
    // A missing storyboard, a missing scene and a scene of another class all end as a null pointer
    // here, so the single test below covers the three cases.
    auto popup = std::dynamic_pointer_cast<PopupViewController>(
        storyboard ? storyboard->instantiateViewController(description->viewControllerName) : nullptr);
    if (!popup) {
        showDebugMessage("*** Should use PopupViewController ***");
        return Outcome::notHandled;
    }
    // The sheet is valid: the loading screen covers the wait for its content.
    auto sheet = ActionController::make(std::nullopt, description->cancelButtonTitle, description->cancelButtonID);
    auto status = std::make_shared<veltroui::StatusController>();
    status->showStatusController(viewController, getLocalizedString("Usage.Processing"), false);

    popup->setParentUIViewController(description->parentViewController.lock());
    popup->setActionController(sheet);
    popup->setViewModelBuilder(description->viewModelBuilder);
    // The local sheet pointer ends with this method, while the sheet is shown only once the pop-up
    // calls back. This holder, captured by both callbacks, bridges the wait.
    auto pending = std::make_shared<ActionPendingSheet>(ActionPendingSheet{sheet});
    std::weak_ptr<ActionController> weakSheet = sheet;
    std::weak_ptr<platform::ViewController> weakController = viewController;
    // The steps are chained: the loading screen goes first, and only when its dismissal has
    // finished is the sheet presented, in a fresh turn of the main queue, so the two presentations
    // do not overlap. If the screen has gone meanwhile nothing is shown, but the sheet is still
    // released.
    popup->setShowCallback([status, pending, weakSheet, weakController] {
        status->dismiss([pending, weakSheet, weakController] {
            platform::DispatchQueue::main()->async([pending, weakSheet, weakController] {
                auto shown = weakSheet.lock();
                auto controller = weakController.lock();
                if (shown && controller) shown->showInViewController(controller);
                pending->sheet.reset();
            });
        });
    });
    // The counterpart of the show callback: it takes the loading screen away in the same way, then
    // pops the sheet instead of showing it.
    popup->setDismissCallback([status, pending, weakSheet] {
        status->dismiss([pending, weakSheet] {
            platform::DispatchQueue::main()->async([pending, weakSheet] {
                if (auto shown = weakSheet.lock()) shown->popActionController();
                pending->sheet.reset();
            });
        });
    });
    sheet->addCustomViewControllerAction(popup);

    // value_or returns a vector by value, which the loop keeps alive until it ends; a description
    // without buttons simply adds none.
    for (const auto& entry : description->buttonsAndActions.value_or(std::vector<veltroui::ButtonAndAction>{})) {
        if (entry.justPop.value_or(false)) {
            // The button holds the sheet weakly, because the sheet keeps its buttons' blocks and a
            // strong pointer would make it own itself.
            sheet->addActionWithTitle(entry.buttonTitle, true, [weakSheet] {
                if (auto shown = weakSheet.lock()) shown->popActionController();
            });
            continue;
        }
        // A button without its own block runs its action under the checks of
        // the row that opened the sheet: made as a row with no sign-in and no
        // roles, it would open behind a sign-in-only sheet what the account's
        // role may not open, or after the user has signed out meanwhile.
        veltroui::ListRowItem::Params params{.id = "",
                                             .action = entry.actionType,
                                             .actionURI = entry.actionURI,
                                             .type = item.type,
                                             .rolesAllowed = item.rolesAllowed};
        // A block of the entry's own wins and bypasses execute. Otherwise the row is made anew at
        // each tap, so sign-in, role and step-up are judged by the session as it is then, not as
        // it was when the sheet opened. Nothing runs if the screen is gone.
        sheet->addActionWithTitle(entry.buttonTitle, true,
                                  [block = entry.executeBlock, params = std::move(params), weakController] {
                                      if (block) {
                                          block();
                                          return;
                                      }
                                      if (auto controller = weakController.lock()) {
                                          ActionHandler::execute(veltroui::ListRowItem::make(params), controller);
                                      }
                                  });
    }
    return Outcome::handled;
}

std::optional<std::string> ActionHandler::getStoryboard(const std::string& actionId) {
    // The lowered copy serves only to find the path; the fallbacks below use the text as it was
    // given, because ids are case-sensitive. A full link whose path is on no hosted row is logged
    // and then goes through those fallbacks: it does not begin with '/', so actionLinkOf gives an
    // empty link, and unless it equals an id the whole text is returned.
    if (auto link = HttpURL::parse(actionLowercased(actionId)); link && !link->host().empty()) {
        if (const auto* row = actionRowOfLink(link->path(), true)) return screenOf(*row, actionId);
        showDebugMessage(actionId);
    }
    if (const auto* row = actionRowOfId(actionId)) return screenOf(*row, actionId);
    if (const auto* row = actionRowOfLink(actionLinkOf(actionId), false)) return screenOf(*row, actionId);
    // Text that matches no row is taken as a storyboard name itself, so a new screen whose action
    // id equals its storyboard name needs no row.
    return actionId;
}

// Unlike getStoryboard this touches no session, so it may be called just to compare ids.
// "/Billing/Summary?x=1" gives the id in BILLING_TAB, while "/account/lines" comes back as it is,
// since its row has no id.
std::string ActionHandler::actionId(const std::string& actionURI) {
    if (actionRowOfId(actionURI)) return actionURI;
    const auto* row = actionRowOfLink(actionLinkOf(actionURI), false);
    return row && !row->id.empty() ? std::string(row->id) : actionURI;
}

// Returns owned copies, so callers do not depend on the private row type or its views.
std::vector<ActionHandler::TableEntry> ActionHandler::actionTable() {
    std::vector<TableEntry> entries;
    entries.reserve(kActionScreenRows.size());
    for (const auto& row : kActionScreenRows) entries.push_back({std::string(row.id), std::string(row.link)});
    return entries;
}

void ActionHandler::showLogin(const std::shared_ptr<veltroui::ListRowItem>& item,
                              const std::shared_ptr<platform::ViewController>& viewController,
                              std::optional<bool> shouldPopVC, std::function<void()> completionBlock) {
    auto storyboard = platform::Storyboard::named("Login");
    auto login = std::dynamic_pointer_cast<LoginVC>(storyboard ? storyboard->instantiateViewController("LoginVC")
                                                               : nullptr);
    if (!login) {
        showDebugMessage("The sign-in screen is missing from the storyboard Login");
        return;
    }
    // Everything is set before the push, so the screen already has its item, flags and completion
    // when it appears. Without a navigation controller the prepared screen is dropped and the
    // completion block with it.
    login->navigationItem().setRightBarButtonItems({});
    login->setLoginInterceptItem(item);
    login->setHidesBottomBarWhenPushed(true);
    login->setIsStepUpLogin(true);
    login->setCompletionBlock(std::move(completionBlock));
    login->setShouldPopVC(shouldPopVC);
    if (auto navigation = viewController ? viewController->navigationController() : nullptr) {
        navigation->pushViewController(login, true);
    }
}

bool ActionHandler::isLoginRequiredItem(const veltroui::ListRowItem& item) {
    return item.type == SecurityType::login_intercept || item.type == SecurityType::login_2fa_intercept;
}

// Follows the order of execute: a version notice or a sign-in counts as an answer even for an item
// whose action is NONE. It looks at the kind of action only, so a NAV item counts whether or not
// its screen can be opened.
bool ActionHandler::answers(const veltroui::ListRowItem& item) {
    if (item.minAppVersion && Utils::isCurrentAppVersionOld(*item.minAppVersion)) return true;
    if (isLoginRequiredItem(item)) return true;
    // Each action is listed and there is no default, which lets a compiler warn when a new one is
    // added; the return after the switch covers values outside the list.
    switch (item.action) {
        case rizirara::Action::NONE:
        case rizirara::Action::SELF:
        case rizirara::Action::ENABLED:
            return false;
        case rizirara::Action::WEBVIEW:
        case rizirara::Action::APP:
        case rizirara::Action::NAV:
        case rizirara::Action::POPUP:
        case rizirara::Action::CALL:
            return true;
    }
    return true;
}

bool ActionHandler::is2FARequiredItem(const veltroui::ListRowItem& item) {
    return item.type == SecurityType::login_2fa_intercept;
}

bool ActionHandler::handleUserRole(const std::shared_ptr<veltroui::ListRowItem>& item,
                                   const std::shared_ptr<platform::ViewController>& viewController,
                                   bool navigateBackOnCompletion) {
    auto account = SessionRepository::sharedInstance()->currentAccountData();
    // With no account data, or with no role list on the item, there is nothing to compare and no
    // refusal is shown. A list that is present but empty is different: no role is found in it, so
    // every account is refused.
    if (!account || !item || !item->rolesAllowed) return false;
    const auto& allowed = *item->rolesAllowed;
    if (std::find(allowed.begin(), allowed.end(), account->role()) != allowed.end()) return false;
    showRefusal(getLocalizedString("Login.User.Role.Not.Allowed"), viewController, navigateBackOnCompletion);
    return true;
}

bool ActionHandler::handle2FASecurity(const std::shared_ptr<veltroui::ListRowItem>& item,
                                      const std::shared_ptr<platform::ViewController>& viewController,
                                      bool navigateBackOnCompletion) {
    if (!item || !is2FARequiredItem(*item)) return false;
    const auto state = SessionRepository::sharedInstance()->is2FA();
    // Anything but success is refused. The status only picks the text: FAILURE gets the failed
    // step-up message, any other state the general one.
    if (state.isSuccess) return false;
    const bool failed = state.status == OAuthEntity::TFAStatus::FAILURE;
    showRefusal(getLocalizedString(failed ? "2FA_Error.Message" : "2FA.Api.Error"), viewController,
                navigateBackOnCompletion);
    return true;
}

// The error entity only serves to build the presenter; the text handed to the alert is the
// caller's message.
void ActionHandler::showRefusal(const std::string& message,
                                const std::shared_ptr<platform::ViewController>& viewController,
                                bool navigateBackOnCompletion) {
    auto presenter = ErrorPresenter::make(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL));
    presenter->setViewControllerObject(viewController);
    presenter->showMessageAlert(message, navigateBackOnCompletion);
}

bool ActionHandler::isMagAuthenticated() { return SessionRepository::sharedInstance()->getMagAccountData().has_value(); }

void ActionHandler::show2FAErrorMessage(const std::shared_ptr<platform::ViewController>& viewController,
                                        const std::shared_ptr<veltroui::ListRowItem>& updated2FAItem,
                                        bool navigateBackOnCompletion) {
    if (!viewController) return;
    auto alert = veltroui::BaseAlertController::make(std::nullopt, getLocalizedString("2FA_Error.Message"),
                                                     platform::AlertController::Style::alert);
    // The alert's action must not keep the screen alive, so it is held weakly, and a tap after the
    // screen has gone does nothing.
    std::weak_ptr<platform::ViewController> weakController = viewController;
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("OK"), platform::AlertAction::Style::standard,
        [weakController, updated2FAItem, navigateBackOnCompletion](platform::AlertAction&) {
            auto controller = weakController.lock();
            if (!controller) return;
            // The result is ignored, so with navigateBackOnCompletion set the screen goes back
            // even when the item did not run, for instance because it is null.
            ActionHandler::execute(updated2FAItem, controller);
            auto navigation = controller->navigationController();
            if (navigateBackOnCompletion && navigation) navigation->popViewController(true);
        }));
    viewController->present(alert, true);
}

} // namespace veltro
