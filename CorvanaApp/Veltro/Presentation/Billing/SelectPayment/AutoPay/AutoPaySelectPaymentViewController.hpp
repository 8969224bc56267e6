#pragma once

#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"

#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The list of stored methods for automatic payment (storyboard
// "AutoPaySelectPayment"): the payment-method list with the
// automatic-payment presenter and choice table.
class AutoPaySelectPaymentViewController : public SelectPaymentViewController {
public:
    static constexpr const char* kStoryboard = "AutoPaySelectPayment";

    // The storyboard's scene: the screen, its presenter and its choice table.
    static std::shared_ptr<AutoPaySelectPaymentViewController> makeScene();

    std::shared_ptr<SelectPaymentPresenter> selectPaymentPresenter() const override;
    std::shared_ptr<AutoPaySelectPaymentPresenter> autoPayPresenter() const;

    std::optional<std::string> navigationTitle() override;
};

} // namespace veltro
