/*
 * Narrows the general error flow for signing in: show chooses between the maintenance screen and
 * displayError, without the base's authentication and invalid-cart branches, while getErrorMessage
 * replaces the wording that the inherited alert reads.
 */
#include "CorvanaApp/Veltro/Presentation/Error/AuthErrorPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"

namespace veltro {

AuthErrorPresenter::AuthErrorPresenter(std::shared_ptr<ErrorEntity> entity, std::optional<std::string> title,
                                       bool popOnCompletion)
    : ErrorPresenter(std::move(entity), std::move(title), popOnCompletion) {}

std::shared_ptr<AuthErrorPresenter> AuthErrorPresenter::make(std::shared_ptr<ErrorEntity> entity,
                                                             std::optional<std::string> title, bool popOnCompletion) {
    return std::make_shared<AuthErrorPresenter>(std::move(entity), std::move(title), popOnCompletion);
}

void AuthErrorPresenter::show(ErrorDisplayType type, const std::shared_ptr<AppBaseViewController>& viewController) {
    // Overrides the constructor's popOnCompletion, true by default, and has to come before
    // displayError, whose alert reads the flag.
    setPopViewControllerOnCompletion(false);
    // A null screen leaves the one stored earlier in place.
    if (viewController) setViewControllerObject(viewController);
    if (isMaintenanceError()) {
        showMaintenance();
    } else {
        displayError(type);
    }
}

std::string AuthErrorPresenter::getErrorMessage(const std::shared_ptr<ErrorEntity>& entity) {
    return veltroui::ErrorMessages::getAuthErrorMessage(entity);
}

} // namespace veltro
