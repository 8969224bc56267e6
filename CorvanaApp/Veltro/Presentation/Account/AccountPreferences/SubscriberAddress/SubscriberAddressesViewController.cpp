/*
 * Sets up an empty vertical stack inside a scroll view and leaves its content to the presenter and
 * its view builder. makeScene pairs each new screen with a fresh presenter; once the view has
 * loaded, the scroll view is put in place and the presenter is told to load the lines. The builder
 * later reaches the stack through the presenter's viewController().
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// Both views are made here, not in viewDidLoad, so stackView() already has a stack before the
// page's view loads.
SubscriberAddressesViewController::SubscriberAddressesViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("subscriberAddresses.page");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<SubscriberAddressesViewController> SubscriberAddressesViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<SubscriberAddressesViewController>();
    screen->setPresenterObject(std::make_shared<SubscriberAddressesPresenter>());
    return screen;
}

void SubscriberAddressesViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    ButtonBarView::registerNib();
    SubscriberAddressCheckboxView::registerNib();
}

// Null when the presenter object is absent or of another type, which is why viewDidLoad tests it
// first.
std::shared_ptr<SubscriberAddressesPresenter> SubscriberAddressesViewController::presenter() const {
    return std::dynamic_pointer_cast<SubscriberAddressesPresenter>(presenterObject());
}

void SubscriberAddressesViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
    // Comes last, so the stack is already part of the page when the presenter fills it.
    if (auto shown = presenter()) shown->presentScene();
}

std::optional<std::string> SubscriberAddressesViewController::navigationTitle() {
    return getLocalizedString("Edit.SecurityInfo");
}

} // namespace veltro
