#pragma once

#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/PaymentMethodViewModel.hpp"

#include <memory>
#include <optional>

namespace rizirara {
class BuyoutInfoEntity;
class SubscriptionContractEntity;
} // namespace rizirara

namespace veltro {

class TwoButtonsTableViewCell;
class ZuvaBuyoutPresenter;

// Lays out the lease buyout screen: the "Own it now" header, the device's
// purchase amount, the unbilled taxes and the amount due today, the payment
// card, the legal text, Cancel / Continue and the accepted brands.
class ZuvaBuyoutViewManager : public BasePaymentViewManager {
public:
    explicit ZuvaBuyoutViewManager(const std::shared_ptr<ZuvaBuyoutPresenter>& presenter);

    std::shared_ptr<TwoButtonsTableViewCell> buttons() const { return buttons_; }
    // Titles and wires the two buttons and hands Continue to the presenter.
    void setButtons(std::shared_ptr<TwoButtonsTableViewCell> cell);

    // Rebuilds the stack; the amount due today becomes the amount Continue pays.
    // A line without a contract of the screen's lease shows the header only.
    void build(const std::shared_ptr<rizirara::SubscriptionContractEntity>& subscriptionContractEntity,
               const std::shared_ptr<rizirara::BuyoutInfoEntity>& buyoutInfoEntity,
               const std::optional<PaymentMethodViewModel>& paymentMethodViewModel);

private:
    std::shared_ptr<ZuvaBuyoutPresenter> presenter() const { return presenter_.lock(); }

    std::weak_ptr<ZuvaBuyoutPresenter> presenter_;
    std::shared_ptr<TwoButtonsTableViewCell> buttons_;
};

} // namespace veltro
