/*
 * Narrows the presenter's view controller to the quick-pay type; without one, or with another
 * kind, the result is null.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/QuickPay/QuickPayViewController.hpp"

namespace veltro {

std::shared_ptr<QuickPayViewController> QuickPayPresenter::quickPayViewController() const {
    return std::dynamic_pointer_cast<QuickPayViewController>(viewControllerObject());
}

} // namespace veltro
