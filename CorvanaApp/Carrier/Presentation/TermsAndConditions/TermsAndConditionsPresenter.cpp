/*
 * Builds the terms rows and hands them to the screen, doing nothing when no terms screen is
 * attached.
 */
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TermsAndConditions/TermsAndConditionsViewModelBuilder.hpp"

namespace veltro {

std::shared_ptr<TermsAndConditionsViewController> TermsAndConditionsPresenter::viewController() const {
    return std::dynamic_pointer_cast<TermsAndConditionsViewController>(viewControllerObject());
}

void TermsAndConditionsPresenter::presentScene() {
    auto screen = viewController();
    if (!screen) return;
    // The builder receives an owning pointer to this presenter, taken from the base's weak one; if
    // that has expired, the cast passes null along.
    auto self = std::static_pointer_cast<TermsAndConditionsPresenter>(appBaseWeak().lock());
    screen->displayActionListRow(TermsAndConditionsViewModelBuilder().build(self));
}

} // namespace veltro
