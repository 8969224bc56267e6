/*
 * Fills the confirmation screen in one step, without any request. The screen's own flag selects
 * between the two row sets, and the same choice selects the text passed to tellResult(), so both
 * tell of the same outcome.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/eBill/ConfirmationEBillViewModelBuilder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

std::shared_ptr<ConfirmationEBillViewController> ConfirmationEBillPresenter::viewController() const {
    return std::dynamic_pointer_cast<ConfirmationEBillViewController>(viewControllerObject());
}

void ConfirmationEBillPresenter::presentScene() {
    auto screen = viewController();
    if (!screen) return;
    auto self = std::static_pointer_cast<ConfirmationEBillPresenter>(appBaseWeak().lock());
    ConfirmationEBillViewModelBuilder builder;
    // An unset flag compares unequal to true, so only an explicit true gives the cancellation
    // page; false and unset both give the enrolment page.
    const bool cancelled = screen->isCancelConfirmation() == true;
    screen->displayActionListRow(cancelled ? builder.buildCancelConfirmation(self) : builder.build(self));
    screen->tellResult(cancelled ? getLocalizedString("Ebill.Cancelled") + ". " + getLocalizedString("Ebill.Cancel.Message")
                                 : getLocalizedString("EBill.Enrollment.Successful"));
}

} // namespace veltro
