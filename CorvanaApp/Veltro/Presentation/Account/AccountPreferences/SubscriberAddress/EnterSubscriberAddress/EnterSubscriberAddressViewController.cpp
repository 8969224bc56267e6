/*
 * Builds the form's empty containers, pairs the screen with its presenter and starts the presenter
 * once the view loads. The constructor puts a vertical stack inside a scroll view, and the builder
 * later fills that stack with rows. makeScene() attaches the presenter before the screen is
 * returned, so viewDidLoad() finds it there.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/EnterSubscriberAddress/EnterSubscriberAddressPresenter.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

EnterSubscriberAddressViewController::EnterSubscriberAddressViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("enterSubscriberAddress.form");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<EnterSubscriberAddressViewController> EnterSubscriberAddressViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EnterSubscriberAddressViewController>();
    screen->setPresenterObject(std::make_shared<EnterSubscriberAddressPresenter>());
    return screen;
}

std::shared_ptr<EnterSubscriberAddressPresenter> EnterSubscriberAddressViewController::presenter() const {
    return std::dynamic_pointer_cast<EnterSubscriberAddressPresenter>(presenterObject());
}

// Without a presenter the scroll view is still added, but its stack stays empty.
void EnterSubscriberAddressViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->addSubview(scrollView_);
    if (auto shown = presenter()) {
        // The fields are wired to the delegate this makes.
        shown->setTextValidator();
        // Builds the rows before the scroll view is registered as the screen's content below.
        shown->presentScene();
    }
    setContentscrollView(scrollView_);
}

std::optional<std::string> EnterSubscriberAddressViewController::navigationTitle() {
    return getLocalizedString("Edit.SecurityInfo");
}

} // namespace veltro
