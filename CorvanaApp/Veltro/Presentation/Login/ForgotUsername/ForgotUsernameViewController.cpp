/*
 * Puts the screen together with its presenter and passes each appearance on to it. makeScene
 * attaches the presenter before it returns, so viewDidAppear finds one on a scene made that way.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernamePresenter.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ForgotUsernameViewController> ForgotUsernameViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<ForgotUsernameViewController>();
    screen->setPresenterObject(std::make_shared<ForgotUsernamePresenter>());
    return screen;
}

// Null when no presenter is set or the stored one has another type, so a caller checks it before
// use.
std::shared_ptr<ForgotUsernamePresenter> ForgotUsernameViewController::presenter() const {
    return std::dynamic_pointer_cast<ForgotUsernamePresenter>(presenterObject());
}

void ForgotUsernameViewController::viewDidAppear(bool animated) {
    RecoveryFormViewController::viewDidAppear(animated);
    if (auto scene = presenter()) scene->presentScene();
}

std::optional<std::string> ForgotUsernameViewController::navigationTitle() {
    return getLocalizedString("Account.ForgotUsername.Title");
}

} // namespace veltro
