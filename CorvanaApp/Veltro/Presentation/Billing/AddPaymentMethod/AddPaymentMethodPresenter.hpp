#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"

#include <memory>

namespace veltro {

// The presenter of the add-method screen: it tells its delegate (held weakly)
// the id of each method it saves.
class AddPaymentMethodPresenter : public AppBasePresenter {
public:
    std::shared_ptr<AddPaymentDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<AddPaymentDelegate>& delegate) { delegate_ = delegate; }

private:
    std::weak_ptr<AddPaymentDelegate> delegate_;
};

} // namespace veltro
