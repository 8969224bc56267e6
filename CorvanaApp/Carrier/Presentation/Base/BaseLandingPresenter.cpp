/*
 * Sends a failed page load first to the shared screen hooks, which may take it as a session or
 * maintenance matter, and falls back to a refresh view that runs presentScene again.
 */
#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"

namespace veltro {

void BaseLandingPresenter::handleError(const std::shared_ptr<ErrorEntity>& error,
                                       const std::shared_ptr<BaseLandingPresenter>&,
                                       const std::shared_ptr<AppBaseViewController>& viewController) {
    if (!error) {
        showRefreshView(&AppBasePresenter::presentScene);
        return;
    }
    if (!AppScreenHooks::shared().showSessionOrMaintenanceError(error, viewController)) {
        showRefreshView(&AppBasePresenter::presentScene);
    }
}

// The flag is ignored here, and a presenter that is already gone is passed as null.
void BaseLandingPresenter::showLoadError(const std::shared_ptr<ErrorEntity>& error, bool) {
    handleError(error, std::static_pointer_cast<BaseLandingPresenter>(appBaseWeak().lock()), appBaseViewController());
}

} // namespace veltro
