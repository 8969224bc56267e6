#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

namespace veltro {

// The base of the six tab landing presenters: a page that fails to load shows
// the refresh view, which reloads the whole page, instead of an alert.
class BaseLandingPresenter : public AppBasePresenter {
public:
    // No error, or any error but an authentication failure or maintenance:
    // the refresh view (pulling it runs presentScene()). An authentication
    // failure ends the session; maintenance opens the maintenance screen.
    // `presenter` is not read.
    virtual void handleError(const std::shared_ptr<ErrorEntity>& error,
                             const std::shared_ptr<BaseLandingPresenter>& presenter,
                             const std::shared_ptr<AppBaseViewController>& viewController);
    using AppBasePresenter::handleError;

protected:
    void showLoadError(const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion) override;
};

} // namespace veltro
