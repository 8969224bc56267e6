#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/CheckoutEditInputs.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/SalesBaseViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
}

namespace veltro {

class SalesShippingPresenter;

// The checkout's delivery step (storyboard "SalesShipping"): the page's
// column, scrolled above the bottom bar that holds the continue button. The
// first load starts when the view has loaded; coming back after the step
// was completed loads once more. Opened from the order summary
// (popOnCompletion set), the button saves and the step returns there.
// It stands on the sales base of a screen that lays out its own stack, not on
// the list-row one (SalesListRowViewController): the page has no table for a
// list-row base to prepare, and this base makes the scrolled stack and bottom
// bar the page is built into; both give the same cancel actions.
class SalesShippingViewController : public SalesBaseViewController, public CheckoutEditInputs {
public:
    static constexpr const char* kStoryboard = "SalesShipping";

    static std::shared_ptr<SalesShippingViewController> makeScene();
    static void registerScene();

    std::shared_ptr<SalesShippingPresenter> presenter() const;
    std::shared_ptr<platform::StackView> mainStackView() const { return mainStackView_.lock(); }

    bool popOnCompletion() const override { return popOnCompletion_; }
    void setPopOnCompletion(bool pop) override { popOnCompletion_ = pop; }

    std::optional<std::string> navigationTitle() override;
    void loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool isKindOf(std::string_view className) const override;

private:
    bool popOnCompletion_ = false;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> bottomStack_;
    std::weak_ptr<platform::StackView> mainStackView_;
};

} // namespace veltro
