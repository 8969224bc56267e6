/*
 * Links the presentation base to the application's own screens and services. install() places one
 * VeltroScreenHooks object behind AppScreenHooks::shared(), and the base's requests then reach the
 * overrides here by virtual dispatch. The overrides keep no state: they forward to a presenter, an
 * action handler or a shared manager, or find out a screen's class by a runtime cast. Those that
 * set something on a screen return false when it is of another class, so the caller learns that
 * nothing was set.
 */
#include "CorvanaApp/Veltro/App/VeltroScreenHooks.hpp"

#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingTabNavigationController.hpp"
#include "CorvanaApp/Veltro/Presentation/Campaign/CampaignViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatBackgroundManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatMessagesHolder.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/TabNavigation/OverflowMenu.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace veltro {

void VeltroScreenHooks::install() {
    // The cast looks at the object now shared: once it is a VeltroScreenHooks, a further call
    // returns and keeps that same object rather than putting a new one in its place.
    if (dynamic_cast<VeltroScreenHooks*>(&AppScreenHooks::shared())) return;
    AppScreenHooks::install(std::make_shared<VeltroScreenHooks>());
}

void VeltroScreenHooks::showError(std::shared_ptr<ErrorEntity> error, ErrorDisplayType type,
                                  const std::shared_ptr<AppBaseViewController>& screen, bool popOnCompletion) {
    ErrorPresenter::make(std::move(error), std::nullopt, popOnCompletion)->show(type, screen);
}

// Takes only the two kinds of error it knows and returns true for them. On false nothing has been
// shown, and the error is still the caller's to present. The sign-in test comes first, so an error
// that passes both tests is treated as a sign-in error.
bool VeltroScreenHooks::showSessionOrMaintenanceError(const std::shared_ptr<ErrorEntity>& error,
                                                      const std::shared_ptr<AppBaseViewController>& screen) {
    auto presenter = ErrorPresenter::make(error);
    if (presenter->isAuthError()) {
        presenter->show(ErrorDisplayType::log, screen);
    } else if (presenter->isMaintenanceError()) {
        presenter->showMaintenance();
    } else {
        return false;
    }
    return true;
}

bool VeltroScreenHooks::runAction(const std::shared_ptr<veltroui::ListRowItem>& row,
                                  const std::shared_ptr<platform::ViewController>& screen) {
    return ActionHandler::execute(row, screen);
}

void VeltroScreenHooks::showLogin(const std::shared_ptr<platform::ViewController>& screen,
                                  std::function<void()> completion, std::optional<bool> shouldPopScreen) {
    // The order differs from the hook's own parameters: shouldPopScreen goes before the completion
    // here.
    ActionHandler::showLogin(nullptr, screen, shouldPopScreen, std::move(completion));
}

void VeltroScreenHooks::showOverflowMenu(const std::shared_ptr<AppBaseViewController>& screen, bool withLogin) {
    OverflowMenu::show(screen, withLogin);
}

void VeltroScreenHooks::showFeatureNotSupported(const std::shared_ptr<platform::ViewController>& screen) {
    EmergencyMessageViewController::showFeatureNotSupported(screen);
}

void VeltroScreenHooks::showForceUpdateIfNeeded() { EmergencyMessageViewController::showForceUpdateIfNeeded(); }

bool VeltroScreenHooks::emergencyMessageShown() { return EmergencyMessageViewController::alreadyShown(); }

std::shared_ptr<platform::NavigationController> VeltroScreenHooks::makeTabNavigation(
    const std::shared_ptr<platform::ViewController>& root) {
    // The billing tab's stack also holds the express-pay screen. The tab bar
    // is no screen of a navigation stack here (the root holds it as a child),
    // so it has no back button to hide when this tab is made.
    if (std::dynamic_pointer_cast<BillingLandingViewController>(root)) return BillingTabNavigationController::make(root);
    // Any other root lands here, a null one included, since the cast of a null pointer gives null;
    // the base then chooses the stack.
    return AppScreenHooks::makeTabNavigation(root);
}

bool VeltroScreenHooks::isSignInScreen(const platform::ViewController& screen) {
    // The pointer form of the cast yields null for another class, where the reference form would
    // throw. A subclass of LoginVC counts as a sign-in screen too.
    return dynamic_cast<const LoginVC*>(&screen);
}

void VeltroScreenHooks::chatSessionEnded() {
    // Polling is told to stop before the transcript is cleared, so there is no moment at which the
    // transcript is already empty while polling has not yet been told to end.
    ChatBackgroundManager::sharedInstance()->stopPollingForMessages();
    ChatMessagesHolder::sharedInstance().clearTranscript();
}

bool VeltroScreenHooks::isChatScreen(const platform::ViewController& screen) {
    return dynamic_cast<const ChatViewController*>(&screen);
}

// The result tells whether the screen is a sign-in screen, not whether a block was set: an empty
// completion leaves the login untouched and still returns true.
bool VeltroScreenHooks::setSignInCompletion(const std::shared_ptr<platform::ViewController>& screen,
                                            std::function<void()> completion) {
    auto login = std::dynamic_pointer_cast<LoginVC>(screen);
    if (!login) return false;
    if (completion) login->setCompletionBlock(std::move(completion));
    return true;
}

bool VeltroScreenHooks::setChatSurveyReason(const std::shared_ptr<platform::ViewController>& screen,
                                            std::optional<std::string> reason) {
    auto survey = std::dynamic_pointer_cast<ChatSurveyViewController>(screen);
    if (!survey) return false;
    // Unlike the sign-in completion above, an absent reason is not filtered out: the survey's
    // setter is called with nullopt as well.
    survey->setSelectedReasonId(std::move(reason));
    return true;
}

bool VeltroScreenHooks::setCampaignContent(const std::shared_ptr<platform::ViewController>& screen,
                                           std::shared_ptr<rizirara::CampaignContentEntity> content) {
    auto campaign = std::dynamic_pointer_cast<CampaignViewController>(screen);
    if (!campaign) return false;
    // Null content is handed on in the same way; only a screen of another class stops the call.
    campaign->setAemContent(std::move(content));
    return true;
}

} // namespace veltro
