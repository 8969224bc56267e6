#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"

#include "CorvanaApp/Veltro/Presentation/Error/ErrorPresenter.hpp"

namespace veltro {

void BaseLandingPresenter::handleError(const std::shared_ptr<ErrorEntity>& error,
                                       const std::shared_ptr<BaseLandingPresenter>&,
                                       const std::shared_ptr<AppBaseViewController>& viewController) {
    if (!error) {
        showRefreshView(&AppBasePresenter::presentScene);
        return;
    }
    auto errorPresenter = ErrorPresenter::make(error);
    if (errorPresenter->isAuthError()) {
        errorPresenter->show(ErrorDisplayType::log, viewController);
    } else if (errorPresenter->isMaintenanceError()) {
        errorPresenter->showMaintenance();
    } else {
        showRefreshView(&AppBasePresenter::presentScene);
    }
}

void BaseLandingPresenter::showLoadError(const std::shared_ptr<ErrorEntity>& error, bool) {
    handleError(error, std::static_pointer_cast<BaseLandingPresenter>(appBaseWeak().lock()), appBaseViewController());
}

} // namespace veltro
