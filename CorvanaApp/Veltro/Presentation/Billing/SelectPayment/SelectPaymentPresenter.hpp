#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"

#include <memory>

namespace veltro {

// The presenter of the payment-method choice: it tells its delegate the
// method picked and hands its add-method listener to the add-method screen it
// opens. Both are held weakly.
class SelectPaymentPresenter : public AppBasePresenter {
public:
    std::shared_ptr<SelectPaymentDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SelectPaymentDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<AddPaymentDelegate> addPaymentDelegate() const { return addPaymentDelegate_.lock(); }
    void setAddPaymentDelegate(const std::shared_ptr<AddPaymentDelegate>& delegate) { addPaymentDelegate_ = delegate; }

private:
    std::weak_ptr<SelectPaymentDelegate> delegate_;
    std::weak_ptr<AddPaymentDelegate> addPaymentDelegate_;
};

} // namespace veltro
