/*
 * Finds the terms page through the base presenter's controller object, giving null when that
 * object is absent or of another type.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsViewController.hpp"

namespace veltro {

std::shared_ptr<AutoPayTermsViewController> AutoPayTermsPresenter::viewController() const {
    return std::dynamic_pointer_cast<AutoPayTermsViewController>(viewControllerObject());
}

} // namespace veltro
