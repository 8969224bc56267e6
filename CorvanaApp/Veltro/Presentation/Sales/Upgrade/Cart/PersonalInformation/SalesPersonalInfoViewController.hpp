#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/CheckoutEditInputs.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/SalesFormViewController.hpp"

#include <memory>
#include <optional>
#include <string>


namespace veltro {

class SalesPersonalInfoPresenter;

// The checkout's personal information (storyboard "SalesPersonalInfo"): the
// buyer's name, phone number, e-mail address and billing address, laid out
// by the presenter's view manager in a scrolled stack above the base's bottom
// button area. The opener sets the two flags before the push: the order
// summary `popOnCompletion`, the delivery and add-card screens
// `launchFromShippingOrPayment`; with either, a finished Continue only closes
// this screen and uncovers its opener. The delivery and add-card screens open
// it as a detour: pushing the delivery step after it would stack a second
// delivery step over the first (from the add-card screen, one the person has
// already passed), so the person is taken back to where the detour began, and
// the button reads the save text, as it does when the order summary opens it.
// It stands on the checkout form's base, a sales screen that lays out its
// own stack, not on the list-row one (SalesListRowViewController): its view
// manager places the form's cells in a scrolled stack, with no table for a
// list-row base to prepare; both give the same cancel actions.
class SalesPersonalInfoViewController : public SalesFormViewController, public CheckoutEditInputs {
public:
    static constexpr const char* kStoryboard = "SalesPersonalInfo";

    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<SalesPersonalInfoViewController> makeScene();

    std::shared_ptr<SalesPersonalInfoPresenter> presenter() const;

    void setPopOnCompletion(bool pop) override { popOnCompletion_ = pop; }
    bool launchFromShippingOrPayment() const { return launchFromShippingOrPayment_; }
    void setLaunchFromShippingOrPayment(bool launched) { launchFromShippingOrPayment_ = launched; }
    bool popOnCompletion() const override { return popOnCompletion_ || launchFromShippingOrPayment_; }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    bool isKindOf(std::string_view className) const override;

private:
    bool popOnCompletion_ = false;
    bool launchFromShippingOrPayment_ = false;
};

} // namespace veltro
