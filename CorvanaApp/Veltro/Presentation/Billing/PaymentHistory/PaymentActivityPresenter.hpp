#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"

#include <memory>
#include <string>

namespace veltro {

class PaymentActivityViewController;

// Loads the account's past payments once per screen and hands their rows to
// the screen. A failure is shown and closes the screen, and its page is
// reported with the error; both also when the screen has gone meanwhile.
class PaymentActivityPresenter : public AppBasePresenter {
public:
    void presentScene() override;
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    std::shared_ptr<PaymentActivityViewController> paymentActivityViewController() const;
};

} // namespace veltro
