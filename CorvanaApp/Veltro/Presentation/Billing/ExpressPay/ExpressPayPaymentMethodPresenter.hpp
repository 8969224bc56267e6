#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"
#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class PaymentAuthorizationViewController;
struct CardScanResult;
} // namespace platform
namespace rizirara {
class OneTimePaymentRequestEntity;
class PastPaymentsInteractor;
class PaymentInteractor;
class PaymentPolicyEntity;
} // namespace rizirara
namespace veltroui {
class ExpandableView;
}

namespace veltro {

class AcceptedBrandsTableViewCell;
class ExpressPayPaymentMethodViewController;
class ExpressPayPaymentMethodViewManager;
class MakePaymentSubmission;
class ValidatingField;

// The presenter of the express payment screen. It loads the payment policy
// and the wallet networks for a guest once, has its view manager lay out the
// card form or the wallet form, checks the fields as they are typed, and on
// Continue opens the review sheet (Authorize posts the one-time card payment)
// or the wallet sheet. One payment at a time: while a post is under way
// Continue stays disabled and a second Authorize sends nothing. The card's
// number and security code go to the gateway only: nothing here logs or
// keeps them beyond the form and the post.
class ExpressPayPaymentMethodPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<ExpressPayPaymentMethodViewController> viewController() const;
    std::shared_ptr<ExpressPayPaymentMethodViewManager> viewManager();

    // --- The form's controls, handed over by the view manager at every build ---
    std::shared_ptr<ValidatingField> amountField, paymentMethodDate, nameField, cardNumberField, expirationDateField,
        zipCodeField, cvvField;
    std::shared_ptr<platform::Button> continueButton;
    std::shared_ptr<veltroui::ExpandableView> expandableView;
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }

    // --- Loading ---
    // Once per screen, once what became of a payment of the account left
    // open is known (`OpenPaymentNotice`): the policy and the networks
    // together, then the form.
    void presentScene() override;
    // The brands of the guest limits of the policy's first bill-pay entry, in
    // policy order, without repeats.
    std::vector<rizirara::CardType> getallowedPaymentMethods() const;

    // --- Fields ---
    // Enables Continue when the amount (and on the card form every card field) is valid.
    void userInputValidated(const std::optional<std::string>& amount);
    void carrierTextFieldDidBeginEditing(platform::TextField& field) override;
    void carrierTextFieldChanged(platform::TextField& field) override;
    void carrierTextFieldDidEndEditing(platform::TextField& field) override;
    void carrierTextFieldShouldReturn(platform::TextField& field) override;
    // The text under an amount beyond the limits; empty otherwise.
    std::string setInvalidAmountFieldString(const std::string& text) const;
    // A scanned card: its number, and its expiry in the field's MM/yy form
    // unless it has passed; the scanner panel closes.
    void cardScanned(const std::optional<platform::CardScanResult>& result);

    // --- Taps ---
    void continueButtonTapped();
    void cancelButtonTapped();
    void infoButtonTapped();
    // The wallet sheet for the typed amount. Its delegate (authorisation and
    // finish) is a MakePaymentWalletSheet, not this presenter: the bill,
    // payoff and express payments share the one sheet road, which keeps one
    // authorisation at a time moving money.
    void launchApplePay();
    bool isPostInFlight() const;

    // --- Analytics ---
    void reportReviewPaymentAnalytics();
    void reportPaymentConfirmation(bool isApplePay);
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void cameraIconClickedAnalytics();

    // --- State ---
    // Read-only outside: each is the answer of one load or of the wallet
    // sheet, and a value set from outside would offer brands or networks the
    // policy refused, or tell a payment the server never confirmed.
    const std::shared_ptr<rizirara::PaymentPolicyEntity>& paymentPolicy() const { return paymentPolicy_; }
    const std::vector<platform::PKPaymentNetwork>& allowedPaymentNetworks() const { return allowedPaymentNetworks_; }
    bool isApplePaymentSuccess() const { return isApplePaymentSuccess_; }
    const std::optional<ConfirmationViewModel>& confirmationModel() const { return confirmationModel_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }

    // The payment service (made on first use; tests hand in their own).
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor();
    void setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    // The payment history that a payment of unknown outcome reloads (made on first use).
    void setPastPaymentsInteractor(std::shared_ptr<rizirara::PastPaymentsInteractor> interactor) {
        pastPaymentsInteractor_ = std::move(interactor);
    }

private:
    std::shared_ptr<ExpressPayPaymentMethodPresenter> self();
    rizirara::ShowStatusBlock loadingBlock(bool blockUI = false);
    void reset();
    void makeAPayment();
    void launchReviewPayment(std::shared_ptr<rizirara::OneTimePaymentRequestEntity> body);
    void postPayment(const std::shared_ptr<rizirara::OneTimePaymentRequestEntity>& body);
    void walletSheetFinished(const std::shared_ptr<platform::PaymentAuthorizationViewController>& sheet);
    // The policy and the networks together, then the form: the shared
    // PaymentFormLoads steps run in one group, as the bill payment does.
    void loadForm();
    std::optional<double> amountValue() const;
    // The payments to come, then the history: what a payment of unknown outcome reloads.
    PaymentAttempt::Reload paymentsReload();

    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<rizirara::PastPaymentsInteractor> pastPaymentsInteractor_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<ExpressPayPaymentMethodViewManager> viewManager_;
    std::shared_ptr<MakePaymentSubmission> submission_;
    std::shared_ptr<MakePaymentWalletSheet> walletSheet_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<rizirara::PaymentPolicyEntity> paymentPolicy_;
    std::vector<platform::PKPaymentNetwork> allowedPaymentNetworks_;
    bool isApplePaymentSuccess_ = false;
    std::optional<MakePaymentWalletSheet::Outcome> walletOutcome_;
    bool paid_ = false;
    std::optional<ConfirmationViewModel> confirmationModel_;
};

} // namespace veltro
