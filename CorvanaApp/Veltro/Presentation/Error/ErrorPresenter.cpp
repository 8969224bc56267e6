#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/ForceUpdate/EmergencyMessageViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "VeltroCommon/Domain/Errors/CartError.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Errors/GenericError.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"

namespace veltro {

ErrorPresenter::ErrorPresenter(std::shared_ptr<ErrorEntity> entity, std::optional<std::string> title,
                               bool popOnCompletion)
    : entity_(std::move(entity)), title_(std::move(title)), popViewControllerOnCompletion_(popOnCompletion) {}

std::shared_ptr<ErrorPresenter> ErrorPresenter::make(std::shared_ptr<ErrorEntity> entity,
                                                     std::optional<std::string> title, bool popOnCompletion) {
    return std::make_shared<ErrorPresenter>(std::move(entity), std::move(title), popOnCompletion);
}

bool ErrorPresenter::isAuthError() const {
    return entity_ && entity_->errorConstant == ErrorConstants::error_AUTH_FAIL;
}

bool ErrorPresenter::isMaintenanceError() const {
    return entity_ && entity_->code && entity_->errorConstant == ErrorConstants::error_SYSTEM &&
           *entity_->code == rawValue(GenericError::MAINTENANCE_ERROR_CODE);
}

bool ErrorPresenter::isInvalidCart() const {
    return entity_ && entity_->code && *entity_->code == rawValue(CartError::INVALID_CART_ID);
}

void ErrorPresenter::show(ErrorDisplayType type, const std::shared_ptr<AppBaseViewController>& viewController) {
    if (viewController) setViewControllerObject(viewController);
    if (isAuthError()) {
        handleAuthError();
        return;
    }
    if (isMaintenanceError()) {
        showMaintenance();
        return;
    }
    if (isInvalidCart()) {
        showErrorAlertMessage("", getLocalizedString("Sales.Invalid.Cart.Id"), viewController, false, true);
    }
    displayError(type);
}

void ErrorPresenter::displayError(ErrorDisplayType type) {
    switch (type) {
        case ErrorDisplayType::alert:
            log();
            showErrorAlert(veltroui::ErrorMessages::getErrorMessage(entity_), popViewControllerOnCompletion_);
            break;
        case ErrorDisplayType::log:
        case ErrorDisplayType::localNotification:
            log();
            break;
        case ErrorDisplayType::warning:
            warning();
            break;
    }
}

void ErrorPresenter::log() { showDebugMessage("Error Message: " + veltroui::ErrorMessages::getDebugMessage(entity_)); }

void ErrorPresenter::showErrorAlert(const std::optional<std::string>& message, bool navigateBackOnCompetion) {
    auto screen = appBaseViewController();
    if (!screen) return;
    screen->showMessageAlert(message.value_or(veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_UNKNOWN)),
                             navigateBackOnCompetion);
}

void ErrorPresenter::warning() {
    auto screen = appBaseViewController();
    if (!screen) return;
    const double width = platform::Screen::main()->bounds().width;
    auto banner = std::make_shared<platform::View>(platform::Rect{0, 0, width, 44});
    banner->setBackgroundColor(platform::Color::systemRed());
    banner->setAccessibilityIdentifier("warningBanner");
    auto label = std::make_shared<platform::Label>(platform::Rect{15, 4, width - 30, 36});
    label->setNumberOfLines(2);
    label->setTextColor(platform::Color::white());
    label->setText(entity_ && entity_->message ? *entity_->message : getLocalizedString("UnknownError"));
    banner->addSubview(label);
    screen->view()->addSubview(banner);
    std::weak_ptr<platform::View> weakBanner = banner;
    platform::DispatchQueue::main()->asyncAfter(4.7, [weakBanner] {
        if (auto shown = weakBanner.lock()) shown->removeFromSuperview();
    });
}

void ErrorPresenter::handleAuthError() {
    if (!isAuthError()) return;
    auto sessions = SessionRepository::sharedInstance();
    if (sessions->isLoggedIn()) {
        showLoginTerminationDialog();
        return;
    }
    sessions->invalidateSession(std::string(AUTH_MAG));
    resetTabs();
}

void ErrorPresenter::showMaintenance() {
    std::optional<std::string> message = entity_ ? entity_->message : std::nullopt;
    EmergencyMessageViewController::show(EmergencyMessageType::maintenance,
                                         [message](const std::shared_ptr<EmergencyMessageViewController>& screen) {
                                             if (message && screen) screen->setSubtitle(*message);
                                         });
}

} // namespace veltro
