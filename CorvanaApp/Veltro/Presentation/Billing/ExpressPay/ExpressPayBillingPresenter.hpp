#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "Platform/PassKit/PKPaymentNetwork.hpp"

#include <memory>
#include <vector>

namespace rizirara {
class OpenPaymentInteractor;
class PaymentInteractor;
}

namespace veltro {

class ExpressPayBillingViewController;

// The presenter of the express payment entry. Every appearance asks the
// Billing tab whether the user is a device user; for one it asks what became
// of a payment of the account left open, loads whether the wallet may pay
// under the policy's guest limits and builds the list. The pay
// button opens the express payment form for a card at once, or, when the
// wallet may pay, asks first: card, wallet or cancel.
class ExpressPayBillingPresenter : public AppBasePresenter {
public:
    std::shared_ptr<ExpressPayBillingViewController> viewController() const;

    void presentScene() override;
    // The pay button.
    void showPaymentMethodVC();

    // Read-only outside: only the guest policy's lookup writes them, so nothing
    // else can offer the wallet the policy or the device refused.
    bool isApplePayEligible() const { return isApplePayEligible_; }
    const std::vector<platform::PKPaymentNetwork>& allowedNetworks() const { return allowedNetworks_; }

    void reportAnalytics();
    void reportDUMakeAPaymentAnalytics();

    // The payment services (made on first use; tests hand in their own).
    void setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    void setOpenPaymentInteractor(std::shared_ptr<rizirara::OpenPaymentInteractor> interactor) {
        openPaymentInteractor_ = std::move(interactor);
    }

    // What the last load found of the account's payments (`OpenPaymentNotice`):
    // one on its way (the entry says so and offers no payment until a load
    // finds it answered), or one whose outcome is still open (the entry says
    // so, and its form asks before a payment goes again).
    bool isPaymentOnItsWay() const { return paymentOnItsWay_; }
    bool isPaymentOutcomeOpen() const { return paymentOutcomeOpen_; }

private:
    std::shared_ptr<ExpressPayBillingPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    // The wallet lookup is the shared PaymentFormLoads::walletNetworks, which
    // the express form and the bill payment run as well; the sheet's three
    // actions (card, wallet, cancel) are ExpressPayChoiceSheet, shared with
    // the Dashboard's bill card.
    void callAPi();
    void createExpressPayScreen();
    void showExpressPay(bool isApplePay);

    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<rizirara::OpenPaymentInteractor> openPaymentInteractor_;
    bool paymentOnItsWay_ = false;
    bool paymentOutcomeOpen_ = false;
    bool isApplePayEligible_ = false;
    std::vector<platform::PKPaymentNetwork> allowedNetworks_;
};

} // namespace veltro
