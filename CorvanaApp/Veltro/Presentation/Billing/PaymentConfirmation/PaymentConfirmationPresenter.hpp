#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/AutoPayInfo.hpp"

#include <functional>
#include <memory>
#include <string>

namespace veltro {

class PaymentConfirmationViewController;

// Builds the confirmation's rows for its screen: those of a one-time
// payment, or those of an automatic-payment enrolment. Every list it shows
// offers "OK".
class PaymentConfirmationPresenter : public AppBasePresenter {
public:
    std::shared_ptr<PaymentConfirmationViewController> paymentConfirmationViewController() const;
    // The account's primary number, once known from the cached line list.
    const std::string& phoneNumberText() const { return phoneNumberText_; }

    // The one-time payment's rows; without confirmation data, "OK" alone.
    void presentScene() override;
    // The automatic-payment rows; without the enrolment, "OK" alone.
    virtual void configureViewForAutoPay(const std::optional<AutoPayInfo>& autoPayInfo);
    virtual void dismissPaymentConfirmationView();
    // The primary number as "555-555-0100", only from the cached line list:
    // no request is sent and nothing is shown while it loads.
    virtual void getMDN(std::function<void(std::string)> completion);

private:
    std::function<void()> dismissBlock();

    std::string phoneNumberText_;
};

} // namespace veltro
