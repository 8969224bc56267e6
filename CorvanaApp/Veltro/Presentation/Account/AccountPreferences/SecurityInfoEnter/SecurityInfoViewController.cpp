/*
 * Hosts the security question form as an initially empty vertical stack inside a scroll view, and
 * has its presenter start the loads once the view has loaded. The stack and scroll view are made
 * in the constructor, so a build can reach them through stackView() at any later time.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

SecurityInfoViewController::SecurityInfoViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("securityInfo.form");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<SecurityInfoViewController> SecurityInfoViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SecurityInfoViewController>();
    screen->setPresenterObject(std::make_shared<SecurityInfoPresenter>());
    return screen;
}

std::shared_ptr<SecurityInfoPresenter> SecurityInfoViewController::presenter() const {
    // Null when no presenter is attached or it is of another type, so the result has to be tested
    // before use.
    return std::dynamic_pointer_cast<SecurityInfoPresenter>(presenterObject());
}

void SecurityInfoViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    // The scroll view is put in place before the loads start, so rows built by a load that answers
    // at once already have their place on the screen.
    view()->addSubview(scrollView_);
    setScrollView();
    if (auto loader = presenter()) loader->callAPIs();
}

void SecurityInfoViewController::setScrollView() { setContentscrollView(scrollView_); }

std::optional<std::string> SecurityInfoViewController::navigationTitle() {
    return getLocalizedString("Edit.SecurityInfo");
}

} // namespace veltro
