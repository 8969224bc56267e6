/*
 * Hosts the page: a vertical stack inside a scroll view, both made in the constructor, so the
 * builder has a stack to fill as soon as the screen exists. makeScene pairs the screen with its
 * presenter, and each appearance then asks that presenter to load and lay out the content.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"

#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/SubscriberAddressView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"

namespace veltro {

EditSubscriberAddressViewController::EditSubscriberAddressViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("editSubscriberAddress.page");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<EditSubscriberAddressViewController> EditSubscriberAddressViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EditSubscriberAddressViewController>();
    // Has to be set before the screen first appears: viewWillAppear loads nothing without a
    // presenter.
    screen->setPresenterObject(std::make_shared<EditSubscriberAddressPresenter>());
    return screen;
}

void EditSubscriberAddressViewController::registerScene() {
    platform::Storyboard::registerScene(kStoryboard, kStoryboard, [] { return makeScene(); }, true);
    // The three custom views of the page are registered along with the scene, so one call prepares
    // both.
    ButtonBarView::registerNib();
    SubscriberAddressView::registerNib();
    SubscriberAddressCheckboxView::registerNib();
}

std::shared_ptr<EditSubscriberAddressPresenter> EditSubscriberAddressViewController::presenter() const {
    // Null when no presenter is set or it is of another type.
    return std::dynamic_pointer_cast<EditSubscriberAddressPresenter>(presenterObject());
}

void EditSubscriberAddressViewController::viewDidLoad() {
    AppBaseViewController::viewDidLoad();
    view()->addSubview(scrollView_);
    setContentscrollView(scrollView_);
}

void EditSubscriberAddressViewController::viewWillAppear(bool animated) {
    AppBaseViewController::viewWillAppear(animated);
    // Runs on a return to this screen too, so the builder's rows are replaced after a successful
    // load and earlier ticks are not carried over.
    if (auto shown = presenter()) shown->presentScene();
}

} // namespace veltro
