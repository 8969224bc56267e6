#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/ConfirmationViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/PaymentMethodViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class ConfigurationInteractor;
class OneTimePayoffCheckingRequestEntity;
class OneTimePayoffRequestEntity;
class PastPaymentsInteractor;
class PayOffEntity;
class PaymentInteractor;
class PaymentMethodEntity;
class PaymentMethodInteractor;
class PaymentPolicyEntity;
} // namespace rizirara

namespace platform {
class Button;
}

namespace veltro {

class BasePaymentViewController;
class ReviewPaymentViewModel;

// The base of the device-payoff screens: it loads what the payment form needs
// (stored methods, the wallet's networks, the payment policy, the card
// ownership texts), chooses the method shown, tells whether the payoff may be
// authorised, lets the user change the method or enter one for this payment
// only, reviews, and posts the payoff once with a stored method, a one-time
// card, a one-time bank account or the wallet. The subclass loads its own
// figures beside these, sets the amount and builds the screen.
//
// One payoff at a time: from Authorize (or the wallet sheet) until its answer
// has been shown, Continue is disabled and further authorisations are refused.
// Payoffs follow the rule of every road that moves money (`PaymentAttempt`):
// one accepted without a readable answer is accepted, and one whose outcome
// is unknown reloads the payments and closes the screen with that advice,
// never offering a second try.
// Numbers of cards and accounts entered for this payment are held only to be
// posted; the screen shows their last four digits, and nothing logs them.
class BasePaymentPresenter : public AppBasePresenter,
                             public SelectPaymentDelegate,
                             public CreditCardOwnershipDelegate,
                             public AddPaymentDelegate {
public:
    static constexpr const char* kApplePayId = VeltroIdentifiers::APPLE_PAY.data();
    using MethodList = std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>;

    BasePaymentPresenter();
    ~BasePaymentPresenter() override;

    // The screen, when it is a payoff screen.
    virtual std::shared_ptr<BasePaymentViewController> viewController() const;

    // --- Loading ---
    // Starts the four loads of `pass`; each enters `group` once and leaves it
    // once its answer (or failure) is stored. A failure of the methods or the
    // ownership texts is kept in apiError(); a failed policy only leaves the
    // accepted brands empty.
    void callBasePaymentApis(platform::DispatchGroup group, LoadPass pass);
    // The status block of a load: the loading indicator while there is network work.
    rizirara::ShowStatusBlock loadingBlock();

    // --- The form ---
    // The brands of the bill-payment policy's non-wallet limits, in policy order, without repeats.
    std::vector<rizirara::CardType> getallowedPaymentMethods() const;
    // Whether Continue may authorise the payoff.
    bool isValidPayment() const;
    // Chooses the method shown: the wallet, a one-time entry, the chosen
    // stored method, else the primary (or first) stored method.
    void setValues();
    // The method's name in the review, the confirmation and the wallet's
    // absence of one: its nickname, else its brand and last four digits,
    // else a generic name. Never empty.
    std::string paymentMethodName() const;
    // Re-evaluates the Continue button (a subclass that keeps its own button
    // overrides this). Disabled while a payoff is under way.
    virtual void manageRightButton();

    // --- Taps ---
    void changePaymentMethodTapped();
    void goToAddPayment();
    // Authorise: the wallet sheet, or the review sheet whose Authorize posts.
    // Refused while a payoff is under way.
    void proceedWithPayment(bool isPartialPayoff = false);

    // --- Answers of other screens ---
    void selectedPayment(const std::string& id) override;
    // A method just saved to the wallet is remembered; a card or account held
    // for this payment only stays the one paid with.
    void payment(const std::string& id) override;
    void localSavedCredit(const std::string& number, const std::string& securityCode, const std::string& expDate,
                          const std::string& name, const std::string& zip, bool isCardAOOwned,
                          const std::string& nickName) override;
    void localSavedChecking(const std::string& number, const std::string& routingNumber,
                            const std::string& nickName) override;
    void optionSelected(CreditCardOwnershipView& view) override;

    // --- State ---
    // The loaded records (methods, policy, networks, texts) are the load's
    // own (README). The chosen method's fields (entity, display data, name,
    // ownership, a one-time card or account) have getters alone too: only
    // the choice's listeners and setValues() write them, and each listener
    // clears the other kinds of method as it sets one, so that one method
    // alone is paid with; a setter of one field could leave two set. No
    // wallet flag or confirmation is kept: the wallet sheet tells its outcome
    // once, when it closes (`MakePaymentWalletSheet::Result`), so no flag can
    // outlive the sheet that set it.
    bool isPartialPayoff() const { return isPartialPayoff_; }
    const std::optional<std::string>& paymentMethodId() const { return paymentMethodId_; }
    void setPaymentMethodId(std::optional<std::string> id) { paymentMethodId_ = std::move(id); }
    const std::optional<std::string>& paymentMethodNickName() const { return paymentMethodNickName_; }
    std::optional<bool> isAOOwned() const { return isAOOwned_; }
    const std::shared_ptr<rizirara::PaymentMethodEntity>& paymentMethodEntity() const { return paymentMethodEntity_; }
    const std::optional<PaymentMethodViewModel>& paymentMethodViewmodel() const { return paymentMethodViewmodel_; }
    const std::shared_ptr<rizirara::OneTimePayoffCheckingRequestEntity>& oneTimeChecking() const {
        return oneTimeChecking_;
    }
    const std::shared_ptr<rizirara::OneTimePayoffRequestEntity>& oneTimeCredit() const { return oneTimeCredit_; }
    const std::optional<MethodList>& paymentMethods() const { return paymentMethods_; }
    const std::shared_ptr<rizirara::PaymentPolicyEntity>& paymentPolicy() const { return paymentPolicy_; }
    bool isApplePaySupported() const { return isApplePaySupported_; }
    const std::vector<platform::PKPaymentNetwork>& allowedNetworks() const { return allowedNetworks_; }
    const std::optional<std::string>& poofDisclaimer() const { return poofDisclaimer_; }
    const std::optional<std::string>& poofQuestion() const { return poofQuestion_; }
    std::optional<double> postPaymentAmount() const { return postPaymentAmount_; }
    void setPostPaymentAmount(std::optional<double> amount) { postPaymentAmount_ = amount; }
    const std::shared_ptr<ErrorEntity>& apiError() const { return apiError_; }
    void setApiError(std::shared_ptr<ErrorEntity> error) { apiError_ = std::move(error); }
    // A payoff is posted (or the wallet sheet is up) and its answer not yet
    // shown, or one ended without a clear answer: the screen then only closes.
    bool isPayoffInFlight() const { return payoffInFlight_ || payoffClosed_; }
    // A button whose enabled state follows isValidPayment().
    std::shared_ptr<platform::Button> continueButton;

    // The interactors (made on first use; tests hand in their own).
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor();
    void setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    void setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor);
    void setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor);
    // The payment history a payoff of unknown outcome reloads.
    void setPastPaymentsInteractor(std::shared_ptr<rizirara::PastPaymentsInteractor> interactor) {
        pastPaymentsInteractor_ = std::move(interactor);
    }

protected:
    std::shared_ptr<BasePaymentPresenter> basePaymentSelf();
    // The failure answer of a load of `pass`: the error is kept for the end of the pass.
    std::function<void(std::shared_ptr<ErrorEntity>)> keepLoadError(LoadPass pass, std::function<void()> leave);
    // Clears the stored method and the kept error before a new loading pass.
    void resetBasePayment();

private:
    using PayOffBlock = std::function<void(std::shared_ptr<rizirara::PayOffEntity>)>;
    using FailureBlock = std::function<void(std::shared_ptr<ErrorEntity>)>;

    void setPaymentInfo(const std::shared_ptr<rizirara::PaymentMethodEntity>& method);
    void launchApplePay();
    std::shared_ptr<ReviewPaymentViewModel> getReviewModel();
    void postPayment();
    void postOneTimeCheckingPayOff();
    void postOneTimePayOff();
    void postPayoffWallet();
    // A value the post needs is missing: the internal error, nothing posted.
    void invalidPayment();
    using PayoffPost = std::function<void(PayOffBlock, FailureBlock)>;
    // Posts the payoff under the rule of every road that moves money
    // (`PaymentAttempt`), Continue off meanwhile, and shows how it ended.
    // `clearHeld` drops the one-time entry that was posted once it has been accepted.
    void postPayoff(double amount, rizirara::PaymentType type, PayoffPost post,
                    std::function<void(BasePaymentPresenter&)> clearHeld);
    PaymentAttempt::Reload payoffReload();
    std::shared_ptr<PaymentAttempt> payoffAttempt();
    // The wallet sheet closed: its result says how the payoff ended (paid with
    // its confirmation, refused with its error, cancelled, or without a clear
    // answer). That result travels from the authorisation to the close with
    // the sheet, so the presenter keeps no success flag or confirmation of its
    // own for it: one left from an earlier sheet could show that sheet's
    // confirmation again. The confirmation is made here, once the sheet is gone.
    void walletSheetFinished(const MakePaymentWalletSheet::Result& result);
    rizirara::ShowStatusBlock blockingBlock();

    bool isPartialPayoff_ = false;
    std::optional<std::string> paymentMethodId_;
    std::optional<std::string> paymentMethodNickName_;
    std::optional<bool> isAOOwned_;
    std::shared_ptr<rizirara::PaymentMethodEntity> paymentMethodEntity_;
    std::optional<PaymentMethodViewModel> paymentMethodViewmodel_;
    std::shared_ptr<rizirara::OneTimePayoffCheckingRequestEntity> oneTimeChecking_;
    std::shared_ptr<rizirara::OneTimePayoffRequestEntity> oneTimeCredit_;
    std::optional<MethodList> paymentMethods_;
    std::shared_ptr<rizirara::PaymentPolicyEntity> paymentPolicy_;
    bool isApplePaySupported_ = false;
    std::vector<platform::PKPaymentNetwork> allowedNetworks_;
    std::optional<std::string> poofDisclaimer_;
    std::optional<std::string> poofQuestion_;
    std::optional<double> postPaymentAmount_;
    std::shared_ptr<ErrorEntity> apiError_;
    bool payoffInFlight_ = false;
    bool payoffClosed_ = false;
    std::shared_ptr<PaymentAttempt> payoffAttempt_;
    std::shared_ptr<MakePaymentWalletSheet> walletSheet_;
    std::shared_ptr<rizirara::PastPaymentsInteractor> pastPaymentsInteractor_;

    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor_;
    std::shared_ptr<rizirara::ConfigurationInteractor> configurationInteractor_;
};

} // namespace veltro
