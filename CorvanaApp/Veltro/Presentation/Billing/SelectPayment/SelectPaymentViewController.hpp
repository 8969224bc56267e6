#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"

#include <memory>

namespace veltro {

// The choice of the payment method for automatic payment; the first screen of
// the storyboard "AutoPaySelectPayment".
class SelectPaymentViewController : public AppBaseViewController {
public:
    std::shared_ptr<SelectPaymentPresenter> selectPaymentPresenter() const {
        return std::dynamic_pointer_cast<SelectPaymentPresenter>(presenterObject());
    }
};

} // namespace veltro
