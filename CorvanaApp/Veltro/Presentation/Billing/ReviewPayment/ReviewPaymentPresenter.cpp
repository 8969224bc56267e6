/*
 * Narrows the presenter's view controller to the review card; without one, or with another kind,
 * the result is null.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"

namespace veltro {

std::shared_ptr<ReviewPaymentViewController> ReviewPaymentPresenter::reviewPaymentViewController() const {
    return std::dynamic_pointer_cast<ReviewPaymentViewController>(viewControllerObject());
}

} // namespace veltro
