#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/PassKit/PKPaymentNetwork.hpp"

#include <memory>
#include <vector>

namespace rizirara {
class PastPaymentEntity;
class PastPaymentsInteractor;
class PaymentInteractor;
}

namespace veltro {

class ExpressPayBillingViewController;

// The presenter of the express payment entry. Every appearance asks the
// Billing tab whether the user is a device user; for one it loads whether the
// wallet may pay under the policy's guest limits and builds the list. The pay
// button opens the express payment form for a card at once, or, when the
// wallet may pay, asks first: card, wallet or cancel.
class ExpressPayBillingPresenter : public AppBasePresenter {
public:
    std::shared_ptr<ExpressPayBillingViewController> viewController() const;

    void presentScene() override;
    // The pay button.
    void showPaymentMethodVC();

    bool isApplePayEligible() const { return isApplePayEligible_; }
    const std::vector<platform::PKPaymentNetwork>& allowedNetworks() const { return allowedNetworks_; }

    void reportAnalytics();
    void reportDUMakeAPaymentAnalytics();

    // The payment service (made on first use; tests hand in their own).
    void setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    void setPastPaymentsInteractor(std::shared_ptr<rizirara::PastPaymentsInteractor> interactor);

    // A payment of the form was left with its outcome unknown. From now on
    // each load reads the account's payments again and the list shows the
    // latest one on record; the pay button stays away until a read of them
    // has answered, so a second payment is never offered blind.
    void paymentOutcomeIsOpen();
    bool isPaymentOutcomeOpen() const { return paymentOutcomeOpen_; }
    // A payment of the form was sent and has no answer yet: the pay button
    // stays away until it is answered.
    void paymentSent();
    void paymentAnswered();
    bool isPaymentInFlight() const { return paymentInFlight_; }
    // Whether the payments were read since the outcome was left open.
    bool paymentsAnswered() const { return paymentsAnswered_; }
    // The latest payment on record as last read (none when the history is empty).
    const std::shared_ptr<rizirara::PastPaymentEntity>& latestPayment() const { return latestPayment_; }

private:
    std::shared_ptr<ExpressPayBillingPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    void callAPi();
    void createExpressPayScreen();
    void showExpressPay(bool isApplePay);

    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<rizirara::PastPaymentsInteractor> pastPaymentsInteractor_;
    bool paymentOutcomeOpen_ = false;
    bool paymentsAnswered_ = false;
    bool paymentInFlight_ = false;
    std::shared_ptr<rizirara::PastPaymentEntity> latestPayment_;
    bool isApplePayEligible_ = false;
    std::vector<platform::PKPaymentNetwork> allowedNetworks_;
};

} // namespace veltro
