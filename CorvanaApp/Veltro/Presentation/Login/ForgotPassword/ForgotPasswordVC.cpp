/*
 * Joins the forgot-password screen to its presenter and, once the view has loaded, leaves building
 * the form to that presenter.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"

#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordPresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ForgotPasswordVC> ForgotPasswordVC::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ForgotPasswordVC>();
    screen->setPresenterObject(std::make_shared<ForgotPasswordPresenter>());
    return screen;
}

std::shared_ptr<ForgotPasswordPresenter> ForgotPasswordVC::presenter() const {
    // Gives null while no presenter is set or when the stored one is of another class, so callers
    // test the result, as viewDidLoad() does.
    return std::dynamic_pointer_cast<ForgotPasswordPresenter>(presenterObject());
}

void ForgotPasswordVC::viewDidLoad() {
    RecoveryFormViewController::viewDidLoad();
    if (auto scene = presenter()) scene->presentScene();
}

std::optional<std::string> ForgotPasswordVC::navigationTitle() {
    return getLocalizedString("Account.ForgotPassword.Title");
}

} // namespace veltro
