/*
 * Joins the reset-password screen to its presenter and starts the presenter's scene at each
 * appearance of the screen.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"

#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ResetPasswordVC> ResetPasswordVC::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ResetPasswordVC>();
    screen->setPresenterObject(std::make_shared<ResetPasswordPresenter>());
    return screen;
}

std::shared_ptr<ResetPasswordPresenter> ResetPasswordVC::presenter() const {
    return std::dynamic_pointer_cast<ResetPasswordPresenter>(presenterObject());
}

void ResetPasswordVC::viewDidAppear(bool animated) {
    RecoveryFormViewController::viewDidAppear(animated);
    // Runs on each appearance, not just the first. presentScene() returns early while the rules
    // are loading or once the form exists, which keeps typed passwords from being wiped here.
    if (auto scene = presenter()) scene->presentScene();
}

std::optional<std::string> ResetPasswordVC::navigationTitle() {
    return getLocalizedString("Account.ForgotPassword.Title");
}

} // namespace veltro
