#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class SegmentedControl;
class StackView;
}

namespace veltro {

// The screen that adds a card or checking account: a card / checking
// segmented control above a scrolling stack that the presenter's row builder
// fills. The first screen of the storyboard "AddPaymentMethod"; the opener
// sets at most one of the three origin flags (and the presenter's delegate).
class AddPaymentMethodViewController : public AppBaseViewController {
public:
    AddPaymentMethodViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<AddPaymentMethodViewController> makeScene();

    std::shared_ptr<AddPaymentMethodPresenter> presenter() const {
        return std::dynamic_pointer_cast<AddPaymentMethodPresenter>(presenterObject());
    }
    std::shared_ptr<platform::SegmentedControl> paymentTypeSelectionSegment() const { return segment_; }
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    bool addCardFromMakePayment = false;
    bool addCardFromManagePayment = false;
    bool addCardFromAutoPay = false;

    std::optional<std::string> navigationTitle() override;
    // Titles the segments, then has the presenter build the card form.
    void viewDidLoad() override;
    // The segmented control's action: the presenter rebuilds the picked form.
    // Both read the screen's one segmented control rather than take a sender
    // as an argument: the closure the control calls carries no sender, and
    // there is no other control to pass.
    void AccountType();
    void changeSegment();
    void setCustomAccessibility();
    // The segments' titles, then their accessibility value.
    void setupInitialTitles();
    // The scroll view the base keeps clear of the keyboard.
    void setContentScrollView();

private:

    std::shared_ptr<platform::SegmentedControl> segment_;
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
};

} // namespace veltro
