#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"

#include <memory>

namespace veltro {

// The screen that adds a card or bank account to the wallet; the first screen
// of the storyboard "AddPaymentMethod".
class AddPaymentMethodViewController : public AppBaseViewController {
public:
    std::shared_ptr<AddPaymentMethodPresenter> presenter() const {
        return std::dynamic_pointer_cast<AddPaymentMethodPresenter>(presenterObject());
    }
    // Opened to pay with the new method (a payment's method choice).
    bool addCardFromMakePayment() const { return addCardFromMakePayment_; }
    void setAddCardFromMakePayment(bool value) { addCardFromMakePayment_ = value; }

private:
    bool addCardFromMakePayment_ = false;
};

} // namespace veltro
