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

// A row of the storyboard table: the id, and either the storyboard's name or
// the sales flow that names it after seeding the shopping session.
struct ActionStoryboardRow {
    std::string_view id;
    std::string_view storyboard;
    std::string (*salesFlow)() = nullptr;
    void (*seedShopping)() = nullptr;
};

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kActionDeepLinkPaths{{
    {ActionIds::AccountTab::IB_PPO_CANCEL, "ZuvaPendingAgreementCancellation"},
    {ActionIds::SupportTab::CHAT_URL, "ChatSurvey"},
    {ActionIds::SupportTab::ZIDIZADE_ISSUE, "ZidizadeExperience"},
}};

const std::array<ActionStoryboardRow, 35> kActionStoryboardRows{{
    {ActionIds::AccountTab::ZUVA_CTA, "ZuvaAgreementSelector"},
    {ActionIds::AccountTab::PLANS_SERVICES, "PlansAndServices"},
    {ActionIds::AccountTab::PROFILE, "MyVeltroProfile"},
    {ActionIds::AccountTab::FAQ, "UNKNOWN"},
    {ActionIds::AccountTab::SELECT_PLAN, "SelectPlan"},
    {ActionIds::AccountTab::VIEW_SERVICES, "ViewServiceDetails"},
    {ActionIds::AccountTab::AGREEMENT, "ZuvaViewAgreements"},
    {ActionIds::AccountTab::ZUVA_PREFERENCE, "ZuvaLeasePreference"},
    {ActionIds::AccountTab::SECURITY_QUESTIONS, "SecurityQuestions"},
    {ActionIds::AccountTab::CART_ACTION, {}, &SalesControllerManager::startCartFlow},
    {ActionIds::BillingTab::MANAGE_AUTOPAY, "ManageAutopay"},
    {ActionIds::BillingTab::PAYMENT_METHOD_ADD, "AddPaymentMethod"},
    {ActionIds::BillingTab::PAYMENT_METHOD_MANAGE, "ManagePayment"},
    {ActionIds::BillingTab::SELECT_PAYMENT, "SelectPayment"},
    {ActionIds::BillingTab::AUTOPAY_MANAGE, "AutoPaySelectPayment"},
    {ActionIds::BillingTab::PAYMENT_ACTIVITY, "PaymentActivity"},
    {ActionIds::BillingTab::ENROLL_EBILL, "EBill"},
    {ActionIds::BillingTab::BILLPDF, "BillPDF"},
    {ActionIds::BillingTab::QUICK_PAY, "MakePayment"},
    {ActionIds::UsageTab::PREVIOUS_USAGE, "PreviousPlan"},
    {ActionIds::UsageTab::USAGE_KEY, "UsageKey"},
    {ActionIds::SupportTab::CONTACT_OUTBOUND, "ContactSupport"},
    {ActionIds::SupportTab::ZIDIZADE_ISSUE, "ZidizadeExperience"},
    {ActionIds::SupportTab::ISSUE_CONFIRM, "ZidizadeExperienceConfirmation"},
    {ActionIds::SupportTab::CHAT, "ChatSurvey"},
    {ActionIds::SupportTab::CHATPAGE, "Chat"},
    {ActionIds::SupportTab::FIND_STORE, "FindStore"},
    {ActionIds::SupportTab::CHAT_BUSY, "ChatSplash"},
    {ActionIds::SupportTab::ACKNOWLEDGEMENT, "Acknowledgement"},
    {ActionIds::Shop::ADD_A_LINE, {}, &SalesControllerManager::startShopFlow,
     [] { ShoppingEntity::startShopping(ShoppingEntity::Flow::grossAdd); }},
    {ActionIds::AccountTab::UPGRADE, {}, &SalesControllerManager::startShopFlow,
     [] { ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade); }},
    {ActionIds::AccountTab::SHOP_INTENT, {}, &SalesControllerManager::startShoppingIntentFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::regular); }},
    {ActionIds::AccountTab::GET_READY_UPGRADE, {}, &SalesControllerManager::startGetReadyFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel); }},
    {ActionIds::AccountTab::MANAGE_RESERVATION, {}, &SalesControllerManager::startChangeReservationFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel); }},
    {ActionIds::AccountTab::PRE_ORDER_UPGRADE, {}, &SalesControllerManager::startChangeReservationFlow,
     [] { ShoppingEntity::setCampaign(ShoppingEntity::Campaign::preOrder); }},
}};

std::string actionLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Keeps a pop-up sheet alive until it is shown; from then on its presenter holds it.
struct ActionPendingSheet {
    std::shared_ptr<ActionController> sheet;
};

} // namespace

bool ActionHandler::execute(const std::shared_ptr<veltroui::ListRowItem>& item,
                            const std::shared_ptr<platform::ViewController>& viewController,
                            std::function<void()> completion) {
    if (!item || !viewController) return false;
    if (item->minAppVersion && Utils::isCurrentAppVersionOld(*item->minAppVersion)) {
        EmergencyMessageViewController::showFeatureNotSupported(viewController);
        return true;
    }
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
    if (DeepLinkHandler::switchTab(uri)) return Outcome::handled;
    auto storyboard = getStoryboard(uri);
    if (!storyboard) return Outcome::notHandled;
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
    auto storyboardName = getStoryboard(description->storyBoardName);
    if (!storyboardName) return Outcome::notHandled;
    auto storyboard = platform::Storyboard::named(*storyboardName);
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
    if (const auto* builder = std::any_cast<std::shared_ptr<void>>(&description->viewModelBuilder)) {
        popup->setViewModelBuilder(*builder);
    }
    auto pending = std::make_shared<ActionPendingSheet>(ActionPendingSheet{sheet});
    std::weak_ptr<ActionController> weakSheet = sheet;
    std::weak_ptr<platform::ViewController> weakController = viewController;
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
    popup->setDismissCallback([status, pending, weakSheet] {
        status->dismiss([pending, weakSheet] {
            platform::DispatchQueue::main()->async([pending, weakSheet] {
                if (auto shown = weakSheet.lock()) shown->popActionController();
                pending->sheet.reset();
            });
        });
    });
    sheet->addCustomViewControllerAction(popup);

    for (const auto& entry : description->buttonsAndActions.value_or(std::vector<veltroui::ButtonAndAction>{})) {
        if (entry.justPop.value_or(false)) {
            sheet->addActionWithTitle(entry.buttonTitle, true, [weakSheet] {
                if (auto shown = weakSheet.lock()) shown->popActionController();
            });
            continue;
        }
        // A button without its own block runs its action under the checks of
        // the row that opened the sheet.
        veltroui::ListRowItem::Params params{.id = "",
                                             .action = entry.actionType,
                                             .actionURI = entry.actionURI,
                                             .type = item.type,
                                             .rolesAllowed = item.rolesAllowed};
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
    if (auto link = HttpURL::parse(actionLowercased(actionId)); link && !link->host().empty()) {
        for (const auto& [path, storyboard] : kActionDeepLinkPaths) {
            if (link->path() == path) return std::string(storyboard);
        }
        showDebugMessage(actionId);
    }
    for (const auto& row : kActionStoryboardRows) {
        if (row.id != actionId) continue;
        if (row.seedShopping) row.seedShopping();
        return row.salesFlow ? row.salesFlow() : std::string(row.storyboard);
    }
    return actionId;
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
    login->navigationItem().setRightBarButtonItems({});
    login->setListRowItem(item);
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

bool ActionHandler::is2FARequiredItem(const veltroui::ListRowItem& item) {
    return item.type == SecurityType::login_2fa_intercept;
}

bool ActionHandler::handleUserRole(const std::shared_ptr<veltroui::ListRowItem>& item,
                                   const std::shared_ptr<platform::ViewController>& viewController,
                                   bool navigateBackOnCompletion) {
    auto account = SessionRepository::sharedInstance()->currentAccountData();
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
    if (state.isSuccess) return false;
    const bool failed = state.status == OAuthEntity::TFAStatus::FAILURE;
    showRefusal(getLocalizedString(failed ? "2FA_Error.Message" : "2FA.Api.Error"), viewController,
                navigateBackOnCompletion);
    return true;
}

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
    std::weak_ptr<platform::ViewController> weakController = viewController;
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("OK"), platform::AlertAction::Style::standard,
        [weakController, updated2FAItem, navigateBackOnCompletion](platform::AlertAction&) {
            auto controller = weakController.lock();
            if (!controller) return;
            ActionHandler::execute(updated2FAItem, controller);
            auto navigation = controller->navigationController();
            if (navigateBackOnCompletion && navigation) navigation->popViewController(true);
        }));
    viewController->present(alert, true);
}

} // namespace veltro
