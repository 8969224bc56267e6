/*
 * Connects the billing-address form's screen with its presenter and hands the result on to the
 * suggestion screen. The constructor nests the row stack in the scroll view, makeScene attaches
 * the presenter, and viewDidLoad puts the scroll view on the page before it starts the presenter.
 * The rows come from the view manager, which fills the stack through stackView().
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressConfirmation/EditBillingAddressConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressPresenter.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

EditBillingAddressViewController::EditBillingAddressViewController()
    : stackView_(std::make_shared<platform::StackView>()), scrollView_(std::make_shared<platform::ScrollView>()) {
    stackView_->setAxis(platform::StackView::Axis::vertical);
    stackView_->setAccessibilityIdentifier("editBillingAddress.form");
    scrollView_->addSubview(stackView_);
}

std::shared_ptr<EditBillingAddressViewController> EditBillingAddressViewController::makeScene() {
    auto screen = AppBaseViewController::fromInterfaceFile<EditBillingAddressViewController>();
    screen->setPresenterObject(std::make_shared<EditBillingAddressPresenter>());
    return screen;
}

std::shared_ptr<EditBillingAddressPresenter> EditBillingAddressViewController::presenter() const {
    // Null when no presenter is attached or it is of another type, so callers in this file test
    // the result before using it.
    return std::dynamic_pointer_cast<EditBillingAddressPresenter>(presenterObject());
}

void EditBillingAddressViewController::viewDidLoad() {
    ListRowViewController::viewDidLoad();
    view()->addSubview(scrollView_);
    setContentScrollView();
    if (auto shown = presenter()) {
        // Has to come before presentScene: each field takes the presenter's delegate when its row
        // is built, and a row built earlier would get a null one.
        shown->setTextValidator();
        shown->presentScene();
    }
}

void EditBillingAddressViewController::setContentScrollView() { setContentscrollView(scrollView_); }

std::optional<std::string> EditBillingAddressViewController::navigationTitle() {
    return getLocalizedString("AccountPreferences.EditProfileTitle");
}

void EditBillingAddressViewController::reportAnalytics() {
    if (auto shown = presenter()) shown->reportPageAnalytics();
}

void EditBillingAddressViewController::showSuggestAddressScreen(
    const std::optional<std::string>& phoneNumber,
    const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>& addressSuggestionList) {
    auto next = std::dynamic_pointer_cast<EditBillingAddressConfirmationViewController>(
        Utils::getStoryboardInitialViewController(EditBillingAddressConfirmationViewController::kStoryboard));
    // When the storyboard's first controller is of another type, the cast gives null and the form
    // stays where it is.
    if (!next) return;
    next->setPhoneNumber(phoneNumber);
    next->setAddressSuggestionList(addressSuggestionList);
    auto shown = presenter();
    auto allLines = shown ? shown->updateAllSubscribersSwitch : nullptr;
    // Without a presenter or a built switch this passes true, the same state a newly built switch
    // starts in.
    next->setUpdateAllSubscribers(allLines ? allLines->isOn() : true);
    if (auto navigation = navigationController()) navigation->pushViewController(next, true);
}

} // namespace veltro
