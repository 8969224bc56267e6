#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class ExpressPayPaymentMethodPresenter;

// The express payment screen of a device user: a one-time bill payment by
// card, or by the mobile wallet when its opener says so before pushing it.
// One vertical stack in a scroll view, filled by the presenter's view manager;
// it loads once, when its view loads.
class ExpressPayPaymentMethodViewController : public AppBaseViewController {
public:
    static constexpr const char* kStoryboard = "ExpressPay";
    static constexpr const char* kScene = "ExpressPayPaymentMethodViewControllerID";

    ExpressPayPaymentMethodViewController();
    // The storyboard's scene: the screen with its presenter.
    static std::shared_ptr<ExpressPayPaymentMethodViewController> makeScene();

    bool isApplePayPayment() const { return isApplePayPayment_; }
    void setIsApplePayPayment(bool applePay) { isApplePayPayment_ = applePay; }
    std::shared_ptr<ExpressPayPaymentMethodPresenter> presenter() const;
    std::shared_ptr<platform::StackView> stackView() const { return stackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    // The payment went through: the shared confirmation, as an express payment.
    void postPaymentSuccess(const ConfirmationViewModel& confirmationViewModel);
    void setScrollView();

private:
    std::shared_ptr<platform::StackView> stackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    bool isApplePayPayment_ = false;
};

} // namespace veltro
