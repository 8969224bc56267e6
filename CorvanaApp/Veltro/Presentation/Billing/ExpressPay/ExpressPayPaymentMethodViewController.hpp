#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"

namespace veltro {

// The express payment's payment-method screen; its opener says whether the
// payment is a wallet payment or a card payment before pushing it.
class ExpressPayPaymentMethodViewController : public AppBaseViewController {
public:
    bool isApplePayPayment() const { return isApplePayPayment_; }
    void setIsApplePayPayment(bool applePay) { isApplePayPayment_ = applePay; }

private:
    bool isApplePayPayment_ = false;
};

} // namespace veltro
