#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"

#include <memory>
#include <optional>

namespace platform {
class ScrollView;
class StackView;
} // namespace platform

namespace veltro {

class BasePaymentPresenter;
class PaymentConfirmationViewController;

// The base of the device-payoff screens: one vertical stack of rows in a
// scroll view, the lease's sequence number set by the opener, and the way to
// the confirmation once a payoff went through.
class BasePaymentViewController : public AppBaseViewController {
public:
    BasePaymentViewController();

    std::shared_ptr<platform::StackView> mainStackView() const { return mainStackView_; }
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    // The lease whose device is paid off; sent as decimal text in every payoff.
    std::optional<int> sequenceNumber() const { return sequenceNumber_; }
    void setSequenceNumber(std::optional<int> sequenceNumber) { sequenceNumber_ = sequenceNumber; }

    virtual std::shared_ptr<BasePaymentPresenter> presenter() const;

    void viewDidLoad() override;
    // A payoff went through: the confirmation screen with its data.
    void postPaymentSuccess(const ConfirmationViewModel& confirmationViewModel);

protected:
    // Hands the confirmation its data before it is shown; a subclass adds its kind.
    virtual void prepareConfirmation(PaymentConfirmationViewController& confirmation,
                                     const ConfirmationViewModel& confirmationViewModel);

private:
    std::shared_ptr<platform::StackView> mainStackView_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::optional<int> sequenceNumber_;
};

} // namespace veltro
