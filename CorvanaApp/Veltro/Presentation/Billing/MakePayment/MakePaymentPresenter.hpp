#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/AmountType.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentSubmission.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/PaymentMethodViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "Platform/PassKit/PKPaymentNetwork.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rizirara {
class BillingSummaryInteractor;
class ConfigurationInteractor;
class PaymentInteractor;
class PaymentMethodInteractor;
class PastPaymentsInteractor;
class FinancialStatus;
class FuturePayment;
class PaymentMethodEntity;
class PaymentPolicyEntity;
class OneTimePaymentRequestEntity;
class OneTimePaymentCheckingRequestEntity;
} // namespace rizirara

namespace platform {
class Button;
class PaymentAuthorizationViewController;
} // namespace platform

namespace veltro {

class AcceptedBrandsTableViewCell;
class MakePaymentViewController;
class MakePaymentViewManager;
class ReviewPaymentViewModel;
class ValidatingField;

// The presenter of the one-time bill payment screen. Every appearance runs one
// loading pass (bill summary, future payments, stored methods, the card
// ownership texts, the wallet networks, the payment policy); when it ends
// without error the default amount and method are chosen and the form is
// built. The user's own choices (typed amount, chosen method, a card or
// account held for this payment only) survive the passes. Numbers of held
// methods are only ever shown through their last four digits.
class MakePaymentPresenter : public AppBasePresenter,
                             public TextFieldValidationDelegate,
                             public AddPaymentDelegate,
                             public SelectPaymentDelegate,
                             public CreditCardOwnershipDelegate {
public:
    // The method id of a wallet payment.
    static constexpr const char* kApplePayId = VeltroIdentifiers::APPLE_PAY.data();
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;
    using FuturePayments = std::vector<std::shared_ptr<rizirara::FuturePayment>>;

    std::shared_ptr<MakePaymentViewController> viewController() const;

    // Appearance: one loading pass, once what became of a payment of the
    // account left open is known (`OpenPaymentNotice`).
    void presentScene() override;
    void callAPI();

    // --- Defaults ---
    // The accepted brands of the bill-payment policy, in policy order, without repeats.
    std::vector<rizirara::CardType> getallowedPaymentMethods() const;
    // The payment-method row: its text, and whether a method is there (a tap
    // then opens the chooser; otherwise the add-method screen).
    std::pair<std::string, bool> getDefaultPaymentMethod();

    // --- Form controls (replaced at every build) ---
    std::shared_ptr<ValidatingField> amountField;
    std::shared_ptr<ValidatingField> expirydateField;
    std::shared_ptr<platform::Button> nextButton;
    // The accepted-brands row of the latest build; none when the policy
    // accepts no brand and the row is left out.
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    std::shared_ptr<MakePaymentViewManager> viewManager();

    void carrierTextFieldDidBeginEditing(platform::TextField& field) override;
    void carrierTextFieldChanged(platform::TextField& field) override;
    void carrierTextFieldDidEndEditing(platform::TextField& field) override;
    void carrierTextFieldShouldReturn(platform::TextField& field) override;
    // Shows or hides the error under the amount field. The judging itself is
    // checkAmount(text), kept apart so that a rule (and a test) can ask about
    // a text without the field's row.
    void checkAmountField();

    // --- Amount entry ---
    // The amount field changed: the cash-register form of the text (digits
    // enter at the cents end), which is also stored as the amount.
    std::string amountChanged(const std::string& text);
    // The amount field stopped editing: the display form, stored and checked.
    std::string amountEndedEditing(const std::string& text);
    void expiryDateChanged(const std::string& text);
    // The error text under the amount field for `text`; none when it is valid.
    std::optional<std::string> checkAmount(const std::string& text) const;
    std::string setInvalidAmountFieldString(const std::string& text) const;

    // --- Method choice ---
    void paymentMethodClicked();
    void addPaymentMethodClicked();
    void selectedPayment(const std::string& id) override;
    void payment(const std::string& id) override;
    void localSavedCredit(const std::string& number, const std::string& securityCode, const std::string& expDate,
                          const std::string& name, const std::string& zip, bool isCardAOOwned,
                          const std::string& nickName) override;
    void localSavedChecking(const std::string& number, const std::string& routingNumber,
                            const std::string& nickName) override;
    // The card-ownership answer changed: the form's own question is read.
    void optionSelected(CreditCardOwnershipView& view) override;

    // --- Screen actions ---
    // The Next-button rule; re-run after every change of the form.
    bool isNextEnabled() const;
    void manageRightButton();
    // Next: the wallet sheet for a wallet payment; otherwise a warning when
    // the amount is above the total due or a partial payment, then the review
    // sheet, whose Authorize posts the payment.
    void nextClicked();
    void dateFieldClicked();
    void cancelClicked();
    // The terms dialog. The presenter is not the terms text's delegate: the
    // terms cell answers the link itself (it never follows it) and calls
    // this through its tap block, so the cell works on any screen that lists it.
    void showTermsAndConditions();

    void reportPageAnalytics();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportPOOFAnalytics();

    // --- Review and submission ---
    // The warning before a payment above the total due or below it (a partial
    // one); its Continue goes on to the review or the wallet sheet.
    void displayPaymentErrorMessage(AmountType type);
    // The review sheet's texts; none (and the internal error shown) without an amount.
    std::shared_ptr<ReviewPaymentViewModel> getReviewModel();
    void launchReviewPayment();
    // Authorize: posts with the method chosen last. One payment at a time: the
    // screen is blocked while it is under way and a second post is refused.
    // The three posts (stored method, one-time card, one-time bank account)
    // are MakePaymentSubmission's: the refusal of a second post, and of any
    // post after an outcome left open, must hold for all three, so it lives
    // with the posts and not in each of them.
    void postPayment();
    bool isSubmitting() const;
    void payUsingApplePay();
    // Shows the wallet sheet for the amount and the allowed networks. The
    // sheet's delegate (authorisation and finish) is a MakePaymentWalletSheet,
    // not this presenter: the payoff screen pays through the same sheet, and
    // the rule that one authorisation at a time moves money is kept once
    // there for both.
    void launchApplePay();
    std::shared_ptr<platform::PaymentAuthorizationViewController> walletSheet() const { return walletSheetView_; }
    void reportOverPaymentAnalytics();
    void reportReviewPaymentAnalytics();

    // --- State ---
    // The loaded records (bill, methods, policy, networks, texts, error) are
    // the load's own (README). The user's choices (amount, method id, a
    // one-time card or account, expiry, ownership) have getters alone too:
    // they are written only by the form's handlers and the method choice,
    // each of which clears the other kinds of method as it sets one (a stored
    // id drops a held card or account, a held card drops the id), so that one
    // method alone is paid with; a setter of one field could leave two set.
    // Two flags of the form are not kept here: whether a wallet payment went
    // through is the wallet sheet's outcome (`MakePaymentWalletSheet::Result`),
    // told once when the sheet closes, so no flag can go stale across passes;
    // and the accepted-brands row belongs to the view manager's build, since
    // nothing reads it once it is on the form.
    const std::shared_ptr<rizirara::FinancialStatus>& financialStatus() const { return financialStatus_; }
    const std::optional<FuturePayments>& futurePaymentsEntity() const { return futurePaymentsEntity_; }
    const std::optional<MethodList>& paymentMethods() const { return paymentMethods_; }
    std::optional<bool> autopay() const { return autopay_; }
    const std::shared_ptr<rizirara::PaymentPolicyEntity>& paymentPolicy() const { return paymentPolicy_; }
    std::optional<double> postPaymentAmount() const { return postPaymentAmount_; }
    const std::optional<std::string>& paymentMethodId() const { return paymentMethodId_; }
    const std::shared_ptr<rizirara::PaymentMethodEntity>& paymentMethodEntity() const { return paymentMethodEntity_; }
    const std::shared_ptr<rizirara::OneTimePaymentRequestEntity>& oneTimeCredit() const { return oneTimeCredit_; }
    const std::shared_ptr<rizirara::OneTimePaymentCheckingRequestEntity>& oneTimeChecking() const {
        return oneTimeChecking_;
    }
    void clearOneTimeCredit() { oneTimeCredit_.reset(); }
    void clearOneTimeChecking() { oneTimeChecking_.reset(); }
    const std::optional<std::string>& paymentMethodNickName() const { return paymentMethodNickName_; }
    std::optional<bool> isAOOwned() const { return isAOOwned_; }
    const std::optional<std::string>& expiryDate() const { return expiryDate_; }
    const std::vector<platform::PKPaymentNetwork>& allowedNetworks() const { return allowedNetworks_; }
    bool isApplePaySupported() const { return isApplePaySupported_; }
    const std::optional<PaymentMethodViewModel>& paymentModel() const { return paymentModel_; }
    const std::optional<std::string>& poofQuestion() const { return poofQuestion_; }
    const std::optional<std::string>& poofDisclaimer() const { return poofDisclaimer_; }
    const std::optional<ConfirmationViewModel>& confirmationViewModel() const { return confirmationViewModel_; }
    void setConfirmationViewModel(std::optional<ConfirmationViewModel> model) {
        confirmationViewModel_ = std::move(model);
    }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }

    // The interactors (made on first use; tests hand in their own).
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor();
    void setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    void setBillingSummaryInteractor(std::shared_ptr<rizirara::BillingSummaryInteractor> interactor);
    void setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor);
    void setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor);
    // The history reloaded after a payment of unknown fate.
    void setPastPaymentsInteractor(std::shared_ptr<rizirara::PastPaymentsInteractor> interactor);

private:
    // The form's loads of the pass, then the form. The six loads (billingSummary,
    // futurePayments, primaryMethodsAndAutopay, ownershipTexts, walletNetworks
    // and paymentPolicy) are PaymentFormLoads', not members of this presenter,
    // shared with the automatic-payment screen, so both screens enter and
    // leave the group the same way.
    void loadForm(LoadPass pass);
    std::shared_ptr<MakePaymentPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    void reset();
    void setValues();
    void setPaymentInfo(const std::shared_ptr<rizirara::PaymentMethodEntity>& method);
    bool isAmountAcceptable() const;
    std::optional<double> totalDue() const;
    // Needs an amount and the bill: the warning the amount calls for, if any.
    std::optional<AmountType> totalDueWarning() const;
    // The method's nickname, or a generic name when it has none.
    std::string methodDisplayName() const;
    MakePaymentSubmission::Refresh historyRefresh();
    std::shared_ptr<MakePaymentSubmission> submission();
    void submissionEnded(const MakePaymentSubmission::Result& result);
    void walletSheetFinished(const MakePaymentWalletSheet::Result& result);
    // A payment (through the form or the wallet sheet) ended unknown or
    // accepted without a readable confirmation: Next stays disabled and
    // starts nothing more.
    void paymentOutcomeIsOpen();

    std::shared_ptr<rizirara::BillingSummaryInteractor> billingSummaryInteractor_;
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor_;
    std::shared_ptr<rizirara::ConfigurationInteractor> configurationInteractor_;
    std::shared_ptr<rizirara::PastPaymentsInteractor> pastPaymentsInteractor_;
    std::shared_ptr<MakePaymentSubmission> submission_;
    std::shared_ptr<MakePaymentWalletSheet> walletSheet_;
    bool paymentOutcomeOpen_ = false;
    std::shared_ptr<platform::PaymentAuthorizationViewController> walletSheetView_;

    std::shared_ptr<rizirara::FinancialStatus> financialStatus_;
    std::optional<MethodList> paymentMethods_;
    std::optional<bool> autopay_;
    std::optional<FuturePayments> futurePaymentsEntity_;
    std::shared_ptr<rizirara::PaymentPolicyEntity> paymentPolicy_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<double> postPaymentAmount_;
    std::optional<std::string> expiryDate_;
    std::optional<bool> isAOOwned_;
    std::shared_ptr<rizirara::OneTimePaymentRequestEntity> oneTimeCredit_;
    std::shared_ptr<rizirara::OneTimePaymentCheckingRequestEntity> oneTimeChecking_;
    std::shared_ptr<rizirara::PaymentMethodEntity> paymentMethodEntity_;
    std::optional<std::string> poofQuestion_;
    std::optional<std::string> poofDisclaimer_;
    std::vector<platform::PKPaymentNetwork> allowedNetworks_;
    bool isApplePaySupported_ = false;
    std::optional<std::string> paymentMethodId_;
    std::optional<ConfirmationViewModel> confirmationViewModel_;
    std::optional<PaymentMethodViewModel> paymentModel_;
    std::optional<std::string> paymentMethodNickName_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<MakePaymentViewManager> viewManager_;
};

} // namespace veltro
