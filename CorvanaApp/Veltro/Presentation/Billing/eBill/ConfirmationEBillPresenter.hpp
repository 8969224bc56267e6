#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>

namespace veltro {

class ConfirmationEBillViewController;

// Shows the enrolment or the cancellation confirmation, as the screen was told.
class ConfirmationEBillPresenter : public AppBasePresenter {
public:
    std::shared_ptr<ConfirmationEBillViewController> viewController() const;
    void presentScene() override;
};

} // namespace veltro
