/*
 * Keeps one vertical stack inside a scroll view and leaves its rows to the presenter, which is
 * asked to present at every appearance. The stack exists from construction on, so stackView() has
 * something to hand out even before the view is loaded.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfileViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/MyVeltroProfilePresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

MyVeltroProfileViewController::MyVeltroProfileViewController() : stackView_(std::make_shared<platform::StackView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("profile.rows");
}

std::shared_ptr<MyVeltroProfileViewController> MyVeltroProfileViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<MyVeltroProfileViewController>();
    screen->setPresenterObject(std::make_shared<MyVeltroProfilePresenter>());
    return screen;
}

// Null when no presenter is set or when it is of another type, so callers test it before use.
std::shared_ptr<MyVeltroProfilePresenter> MyVeltroProfileViewController::presenter() const {
    return std::dynamic_pointer_cast<MyVeltroProfilePresenter>(presenterObject());
}

void MyVeltroProfileViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    auto scroll = std::make_shared<platform::ScrollView>();
    scroll->addSubview(stackView_);
    view()->addSubview(scroll);
}

// The load hangs on appearing, not on viewDidLoad(), which does not run again on the way back from
// an edit screen; a change made there would otherwise stay unseen.
void MyVeltroProfileViewController::viewDidAppear(bool animated) {
    AppBaseViewController::viewDidAppear(animated);
    if (auto loader = presenter()) loader->presentScene();
}

std::optional<std::string> MyVeltroProfileViewController::navigationTitle() {
    return getLocalizedString("AccountPreferences.Title");
}

} // namespace veltro
