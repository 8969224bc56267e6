#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillNewEmailDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/EBillOptionsDelegate.hpp"

#include <memory>

namespace veltro {

// The presenter of the delivery options; both listeners are held weakly.
class EBillOptionsPresenter : public AppBasePresenter {
public:
    std::shared_ptr<EBillOptionsDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<EBillOptionsDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<EBillNewEmailDelegate> newEmailDelegate() const { return newEmailDelegate_.lock(); }
    void setNewEmailDelegate(const std::shared_ptr<EBillNewEmailDelegate>& delegate) { newEmailDelegate_ = delegate; }

private:
    std::weak_ptr<EBillOptionsDelegate> delegate_;
    std::weak_ptr<EBillNewEmailDelegate> newEmailDelegate_;
};

} // namespace veltro
