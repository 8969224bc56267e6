/*
 * Holds the page's frame, a scroll view around one vertical stack, and leaves the content to the
 * presenter. Both views are made in the constructor, so they exist before the page loads;
 * viewDidLoad then attaches them and starts the presenter's load, which ends with the form's rows
 * in the stack.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

EditEmailIDViewController::EditEmailIDViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("editEmail.form");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<EditEmailIDViewController> EditEmailIDViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EditEmailIDViewController>();
    // The presenter is attached before the screen is handed out, because viewDidLoad starts the
    // load only if it finds one.
    screen->setPresenterObject(std::make_shared<EditEmailIDPresenter>());
    return screen;
}

std::shared_ptr<EditEmailIDPresenter> EditEmailIDViewController::presenter() const {
    return std::dynamic_pointer_cast<EditEmailIDPresenter>(presenterObject());
}

void EditEmailIDViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
    // Comes last, so the scroll view is already on the page when the form is built.
    if (auto loader = presenter()) loader->createViewData();
}

std::optional<std::string> EditEmailIDViewController::navigationTitle() {
    return getLocalizedString("AccountPreferences.EditProfileTitle");
}

} // namespace veltro
