/*
 * Runs a payoff form from loading to confirmation. callBasePaymentApis fills the stored methods,
 * wallet networks, policy and ownership texts, and setValues then settles which method is shown.
 * Answers from the method screens replace that choice with an id or with a checking account or
 * card held for this payment. proceedWithPayment sends Apple Pay to its own sheet and the other
 * methods through a review sheet to postPayment, which picks the request body by what is held.
 * Both roads raise payoffInFlight_ while a payoff runs and lower it when its outcome arrives, and
 * their callbacks hold the presenter weakly.
 */
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/WalletPaymentInfo.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Base/BasePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/StoredMethodChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/ApplePayPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PayOffEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/WalletPayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

namespace {

// Stands in wherever a failure arrives without an error of its own, and where the form lacks
// something it needs, so there is still an error to show.
std::shared_ptr<ErrorEntity> basePaymentInternalError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

// Read from the platform clock at the moment of the call, so the review sheet and the confirmation
// can carry different dates if midnight passes between them.
std::string basePaymentToday() { return toPaymentDateFormat(platform::Clock::current()->now()); }

using BasePayoffPost = std::function<void(std::function<void(std::shared_ptr<rizirara::PayOffEntity>)>,
                                          std::function<void(std::shared_ptr<ErrorEntity>)>)>;

// The payoff post of one body, under the blocking loading screen.
template <typename Body>
BasePayoffPost basePayoffPostOf(std::shared_ptr<rizirara::PaymentInteractor> payments, bool partial,
                                std::shared_ptr<Body> body, rizirara::ShowStatusBlock status) {
    // The interactor and the body are captured as shared pointers, which keeps both alive until
    // the post is run. The partial flag is copied, so a later change of isPartialPayoff_ does not
    // reach a post already built.
    return [payments, partial, body, status](auto paid, auto failed) {
        payments->postPayoff(partial, body, std::move(paid), std::move(failed), status);
    };
}

} // namespace

BasePaymentPresenter::BasePaymentPresenter() = default;
BasePaymentPresenter::~BasePaymentPresenter() = default;

// An unchecked cast, good because the base's weak pointer refers to this same object. It gives
// null once the presenter has no owner left. Callbacks take a weak pointer made from it.
std::shared_ptr<BasePaymentPresenter> BasePaymentPresenter::basePaymentSelf() {
    return std::static_pointer_cast<BasePaymentPresenter>(appBaseWeak().lock());
}

// Null when no screen is attached or the attached one is of another kind, so callers test it
// before use.
std::shared_ptr<BasePaymentViewController> BasePaymentPresenter::viewController() const {
    return std::dynamic_pointer_cast<BasePaymentViewController>(viewControllerObject());
}

std::shared_ptr<rizirara::PaymentInteractor> BasePaymentPresenter::paymentInteractor() {
    // Made on first use, so an interactor set beforehand is the one that runs. Setting null makes
    // the next call build the default again.
    if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
    return paymentInteractor_;
}
void BasePaymentPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    paymentInteractor_ = std::move(interactor);
}
// Takes effect for loads started after it: callBasePaymentApis makes the default when none has
// been set by then.
void BasePaymentPresenter::setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor) {
    paymentMethodInteractor_ = std::move(interactor);
}
void BasePaymentPresenter::setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor) {
    configurationInteractor_ = std::move(interactor);
}

rizirara::ShowStatusBlock BasePaymentPresenter::loadingBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

// Payoff posts use this block, while the form's loads use loadingBlock().
rizirara::ShowStatusBlock BasePaymentPresenter::blockingBlock() {
    return PaymentFormLoads::loadingBlock(appBaseWeak(), true);
}

// Builds a failure handler tied to one load pass. A null error is stored as the internal one, so a
// failure without details still leaves apiError_ set.
std::function<void(std::shared_ptr<ErrorEntity>)> BasePaymentPresenter::keepLoadError(LoadPass pass,
                                                                                     std::function<void()> leave) {
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    return answerFor<std::shared_ptr<ErrorEntity>>(
        pass,
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto p = weak.lock()) p->apiError_ = error ? error : basePaymentInternalError();
        },
        std::move(leave));
}

void BasePaymentPresenter::resetBasePayment() {
    // One reset per pass: every failure of the pass stays until the pass ends,
    // whichever load reports it first.
    apiError_.reset();
    // The id and the held one-time methods stay. setValues uses the id to find the method again in
    // the newly loaded list, so this entity does not outlive the list it came from.
    paymentMethodEntity_.reset();
}

// --- Loading -------------------------------------------------------------------

void BasePaymentPresenter::callBasePaymentApis(platform::DispatchGroup group, LoadPass pass) {
    // One bundle gives the loads below the same group, pass and loading block.
    const PaymentFormLoads::Pass load{appBaseWeak(), group, pass, loadingBlock()};
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    // Shared by the stored methods and the ownership texts. Each failure overwrites the one
    // before, so if both fail, the error that arrives last is the one kept.
    const auto kept = [weak](std::shared_ptr<ErrorEntity> error) {
        if (auto p = weak.lock()) p->apiError_ = std::move(error);
    };
    // Made here rather than in a getter, since this is the one place that uses it.
    if (!paymentMethodInteractor_) paymentMethodInteractor_ = std::make_shared<rizirara::PaymentMethodInteractorImpl>();
    PaymentFormLoads::storedMethods(
        load, paymentMethodInteractor_,
        [weak](MethodList methods) { if (auto p = weak.lock()) p->paymentMethods_ = std::move(methods); }, kept);
    // Support and networks are stored together from one answer. The networks are later handed to
    // the wallet sheet's payment request in launchApplePay.
    PaymentFormLoads::walletNetworks(load, paymentInteractor(), false, [weak](auto networks, bool supported) {
        if (auto p = weak.lock()) {
            p->isApplePaySupported_ = supported;
            p->allowedNetworks_ = std::move(networks);
        }
    });
    // A policy that does not load only leaves the accepted brands empty.
    PaymentFormLoads::paymentPolicy(load, paymentInteractor(), [weak](auto policy) {
        if (auto p = weak.lock()) p->paymentPolicy_ = std::move(policy);
    });
    if (!configurationInteractor_) configurationInteractor_ = std::make_shared<rizirara::ConfigurationInteractorImpl>();
    // The question and the disclaimer come in one answer, and both failure handlers lead to the
    // same kept error.
    PaymentFormLoads::ownershipTexts(
        load, configurationInteractor_,
        [weak](PaymentFormLoads::OwnershipTexts texts) {
            if (auto p = weak.lock()) {
                p->poofQuestion_ = std::move(texts.question);
                p->poofDisclaimer_ = std::move(texts.disclaimer);
            }
        },
        kept, kept);
}

// --- The form ------------------------------------------------------------------

std::vector<rizirara::CardType> BasePaymentPresenter::getallowedPaymentMethods() const {
    // The policy may still be null here, so the raw pointer is passed on without being followed.
    return PaymentAmountChecks::acceptedBrands(paymentPolicy_.get());
}

// Tells whether the form can be paid as it stands. It changes nothing, and manageRightButton uses
// it for the continue button.
bool BasePaymentPresenter::isValidPayment() const {
    // Zero and negative amounts are turned away along with a missing one: 0.00 fails, 0.01 goes
    // on.
    if (!postPaymentAmount_ || *postPaymentAmount_ <= 0) return false;
    // Covers a stored method that is resolved and not expired. An expired one drops to the last
    // line: with the id of an expired card and nothing held, the result is false.
    if (paymentMethodId_ && !paymentMethodId_->empty() && paymentMethodEntity_ && !paymentMethodEntity_->isExpired()) {
        // A stored method other than a checking account needs to have its ownership known, either
        // from its own record or through an answer kept in isAOOwned_. Checking accounts are not
        // asked.
        const bool unansweredCard = paymentMethodEntity_->type != rizirara::PaymentType::Checking && !isAOOwned_ &&
                                    paymentMethodEntity_->isCardAOOwned == rizirara::CardAOOwned::undefined;
        return !unansweredCard;
    }
    // localSavedChecking and localSavedCredit clear the id, so a method they have just stored is
    // accepted here. A missing id compares unequal to kApplePayId.
    return oneTimeChecking_ || oneTimeCredit_ || paymentMethodId_ == kApplePayId;
}

// Callers change payoffInFlight_ and payoffClosed_ before calling this, because the button's state
// is worked out at the moment of the call and does not follow later changes.
void BasePaymentPresenter::manageRightButton() {
    if (continueButton) continueButton->setEnabled(isValidPayment() && !isPayoffInFlight());
}

// Settles the shown method once the list is loaded. Apple Pay and a held account or card win over
// the list and are left alone. Next comes the stored method with the remembered id, then the
// primary one or the first.
void BasePaymentPresenter::setValues() {
    if (paymentMethodId_ == kApplePayId) return;
    if (oneTimeChecking_ || oneTimeCredit_) return;
    if (paymentMethodId_ && paymentMethods_) {
        // An id that is no longer in the list falls through to the default. With "42" remembered
        // and a list of "7" (primary) and "9", "7" is chosen and setPaymentInfo replaces the
        // remembered id with it.
        if (auto named = StoredMethodChoice::withId(*paymentMethods_, *paymentMethodId_)) {
            setPaymentInfo(named);
            return;
        }
    }
    auto chosen = paymentMethods_ ? StoredMethodChoice::primaryOrFirst(*paymentMethods_) : nullptr;
    // Assigned even when null, so an empty or unloaded list leaves no earlier entity behind to be
    // paid with.
    paymentMethodEntity_ = chosen;
    if (chosen) setPaymentInfo(chosen);
}

// The method must not be null, as it is read at once; both calls in setValues check first.
void BasePaymentPresenter::setPaymentInfo(const std::shared_ptr<rizirara::PaymentMethodEntity>& method) {
    paymentMethodId_ = method->id;
    // Replaces an answer given for the method shown before, since ownership belongs to the card
    // and not to the form.
    isAOOwned_ = rizirara::CardAOOwnedConversion::convertToBool(method->isCardAOOwned);
    paymentMethodEntity_ = method;
    // The display model needs both a type and a number. The id, the ownership and the entity are
    // already set by now, and postPayoffWallet turns away a method without a type.
    if (!method->type || !method->number) return;
    // An absent nickname becomes an empty string, which paymentMethodName passes over in favour of
    // a name built from type and number.
    paymentMethodNickName_ = method->nickname.value_or("");
    paymentMethodViewmodel_ =
        PaymentMethodViewModel{.expDate = method->expDate,
                               .type = *method->type,
                               .cardImage = method->getCardImage(),
                               .number = *method->number,
                               .isCardAOOwned = isAOOwned_,
                               .nickName = std::nullopt};
}

// Tries the sources in order: the Apple Pay title, the nickname, a name built from type and
// number, then a generic text. A nickname "Joint account" is returned as it is, whatever the
// number.
std::string BasePaymentPresenter::paymentMethodName() const {
    if (paymentMethodId_ == kApplePayId) return getLocalizedString("ApplePay.Title");
    if (paymentMethodNickName_ && !paymentMethodNickName_->empty()) return *paymentMethodNickName_;
    if (paymentMethodViewmodel_ && !paymentMethodViewmodel_->number.empty()) {
        return PaymentAmountChecks::getNickName(paymentMethodViewmodel_->type, paymentMethodViewmodel_->number);
    }
    return getLocalizedString("Billing.MakePayment.DefaultMethodName");
}

// --- Taps ----------------------------------------------------------------------

void BasePaymentPresenter::changePaymentMethodTapped() {
    auto chooser = std::dynamic_pointer_cast<SelectPaymentViewController>(
        Utils::getStoryboardInitialViewController("SelectPayment"));
    if (!chooser) return;
    // The presenter becomes both delegates before the push, so a choice from the list and a method
    // added from there both come back to this object.
    if (auto listPresenter = chooser->selectPaymentPresenter()) {
        listPresenter->setDelegate(basePaymentSelf());
        listPresenter->setAddPaymentDelegate(basePaymentSelf());
    }
    auto screen = viewController();
    // Without a navigation stack nothing is pushed, and the chooser is released when this method
    // ends.
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(chooser, true);
}

void BasePaymentPresenter::goToAddPayment() {
    auto addScreen = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentMethod"));
    if (!addScreen) return;
    if (auto addPresenter = addScreen->presenter()) addPresenter->setDelegate(basePaymentSelf());
    // Set before the push, so the value is in place by the time the screen appears.
    addScreen->addCardFromMakePayment = true;
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr)
        navigation->pushViewController(addScreen, true);
}

void BasePaymentPresenter::proceedWithPayment(bool isPartialPayoff) {
    // A second tap while a payoff is running ends here, before it can change isPartialPayoff_
    // under the wallet post, which reads the member when it is sent.
    if (isPayoffInFlight()) return;
    // Kept in a member because the payoff is posted later, after the review sheet or the wallet
    // sheet has been approved.
    isPartialPayoff_ = isPartialPayoff;
    if (paymentMethodId_ == kApplePayId) {
        launchApplePay();
        return;
    }
    auto model = getReviewModel();
    auto screen = viewController();
    // getReviewModel has already shown its error when it returns null, so nothing more is said
    // here.
    if (!model || !screen) return;
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    // Confirming the review is what starts the post. postPayment checks again for a running
    // payoff, so a repeated confirmation does not begin another.
    ReviewPaymentViewController::openSheet(std::move(model), screen, [weak] {
        if (auto presenter = weak.lock()) presenter->postPayment();
    });
}

// Returns null after showing an error when there is no amount. Otherwise it carries display texts:
// the formatted amount, the method's name and today's date.
std::shared_ptr<ReviewPaymentViewModel> BasePaymentPresenter::getReviewModel() {
    // A method saved without a nickname is still reviewed and paid with, under
    // its kind and last digits ("Visa-*1111"), as the bill's payment names it.
    if (!postPaymentAmount_) {
        handleError(basePaymentInternalError(), viewController());
        return nullptr;
    }
    return std::make_shared<ReviewPaymentViewModel>(veltroui::Formatters::formatForCurrencyDisplay(*postPaymentAmount_),
                                                    paymentMethodName(), basePaymentToday(), std::nullopt,
                                                    ReviewPaymentViewModel::PaymentType::buyout);
}

// --- Answers of other screens ----------------------------------------------------

void BasePaymentPresenter::selectedPayment(const std::string& id) {
    // The held account and card must go, because postPayment looks at them first and would pay
    // with them instead of the choice. paymentMethodEntity_ is not touched here: setValues has to
    // run to match it to the new id, and the wallet payoff takes its id from that entity.
    paymentMethodId_ = id;
    oneTimeChecking_.reset();
    oneTimeCredit_.reset();
}

// A method just saved to the wallet is remembered, and a card or account held
// for this payment stays the one shown and paid with, as on the bill's
// payment: only a choice in the list of methods lets the held one go.
void BasePaymentPresenter::payment(const std::string& id) { paymentMethodId_ = id; }

void BasePaymentPresenter::localSavedChecking(const std::string& number, const std::string& routingNumber,
                                              const std::string& nickName) {
    auto screen = viewController();
    // Without a sequence number no request can be made, so nothing is stored and the previous
    // choice stays.
    if (!screen || !screen->sequenceNumber()) return;
    // The amount is 0 because this object just holds the account. postOneTimeCheckingPayOff builds
    // the body it sends with the amount of that moment.
    oneTimeChecking_ = std::make_shared<rizirara::OneTimePayoffCheckingRequestEntity>(
        0, std::to_string(*screen->sequenceNumber()), rizirara::PaymentType::Checking, number, routingNumber);
    paymentMethodViewmodel_ = PaymentMethodViewModel{.expDate = std::nullopt,
                                                     .type = rizirara::PaymentType::Checking,
                                                     .cardImage = platform::Image::named("checking"),
                                                     .number = number,
                                                     .isCardAOOwned = std::nullopt,
                                                     .nickName = nickName};
    paymentMethodNickName_ = nickName;
    // The new account replaces the other choices. Clearing the id also matters for the road taken:
    // proceedWithPayment tests for Apple Pay first and would open the wallet sheet if that id were
    // left.
    oneTimeCredit_.reset();
    paymentMethodId_.reset();
}

void BasePaymentPresenter::localSavedCredit(const std::string& number, const std::string& securityCode,
                                            const std::string& expDate, const std::string& name,
                                            const std::string& zip, bool isCardAOOwned, const std::string& nickName) {
    auto screen = viewController();
    if (!screen || !screen->sequenceNumber()) return;
    // As with checking, the amount of 0 is replaced when the payoff is posted. The ownership
    // answer travels inside this request, and the one-time payoff reads it from here rather than
    // from isAOOwned_.
    oneTimeCredit_ = std::make_shared<rizirara::OneTimePayoffRequestEntity>(
        0, std::to_string(*screen->sequenceNumber()), rizirara::PaymentType::CreditCard, number, securityCode, expDate,
        std::nullopt, name, zip, isCardAOOwned);
    // The card's image is worked out from its number, as no stored record exists to supply one.
    paymentMethodViewmodel_ = PaymentMethodViewModel{
        .expDate = expDate,
        .type = rizirara::PaymentType::CreditCard,
        .cardImage = rizirara::CardType::fromNumber(number).iconImage(),
        .number = number,
        .isCardAOOwned = isCardAOOwned,
        .nickName = nickName};
    paymentMethodNickName_ = nickName;
    // Drops the stored id and the held account, so this card is the one postPayment finds.
    paymentMethodId_.reset();
    oneTimeChecking_.reset();
}

void BasePaymentPresenter::optionSelected(CreditCardOwnershipView& view) {
    // The answer goes into the body of a stored method's payoff. It lasts until setPaymentInfo
    // runs again, and the button is refreshed because this may have been the last thing a card was
    // waiting for.
    isAOOwned_ = view.isAccountOwner();
    manageRightButton();
}

// --- Posting ---------------------------------------------------------------------

void BasePaymentPresenter::invalidPayment() {
    handleError(basePaymentInternalError(), viewController());
    showDebugMessage("invalid payment");
}

void BasePaymentPresenter::postPayment() {
    if (isPayoffInFlight()) return;
    // A held account or card comes before the stored method, since payment() may have remembered
    // an id while one of them is still held.
    if (oneTimeChecking_) {
        postOneTimeCheckingPayOff();
    } else if (oneTimeCredit_) {
        postOneTimePayOff();
    } else {
        postPayoffWallet();
    }
}

// Used for both the attempt and the wallet sheet, so either road reloads the future payments and
// the history through the same steps.
PaymentAttempt::Reload BasePaymentPresenter::payoffReload() {
    if (!pastPaymentsInteractor_) pastPaymentsInteractor_ = std::make_shared<rizirara::PastPaymentsInteractorImpl>();
    return PaymentAttempt::inTurn(PaymentAttempt::futurePayments(paymentInteractor()),
                                  PaymentAttempt::history(pastPaymentsInteractor_));
}

std::shared_ptr<PaymentAttempt> BasePaymentPresenter::payoffAttempt() {
    // The same attempt serves later posts too, so isClosed() in postPayoff asks the object that
    // ran the payoff.
    if (!payoffAttempt_) payoffAttempt_ = std::make_shared<PaymentAttempt>(payoffReload());
    return payoffAttempt_;
}

// The shared path of the three payoffs that do not use Apple Pay. The caller supplies a post with
// its body already built and, for a held method, a step that lets it go once the payoff is
// accepted.
void BasePaymentPresenter::postPayoff(double amount, rizirara::PaymentType type, PayoffPost post,
                                      std::function<void(BasePaymentPresenter&)> clearHeld) {
    // Raised before the attempt starts, so the button is off and further taps are turned away
    // while the answer is awaited.
    payoffInFlight_ = true;
    manageRightButton();
    // Taken now, so the confirmation names the method that was paid with even if the form shows
    // another by then.
    const std::string name = paymentMethodName();
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    // Turns the entity answer into the attempt's terms. A null entity is still passed on as
    // accepted, but with no confirmation text.
    auto send = [post](PaymentAttempt::Accepted accepted, PaymentAttempt::Failed failed) {
        post([accepted](std::shared_ptr<rizirara::PayOffEntity> paid) {
            accepted(paid ? std::optional<std::string>(paid->confirmation) : std::nullopt);
        }, failed);
    };
    const bool sent = payoffAttempt()->start(send, [weak, amount, type, name, clearHeld](const PaymentAttempt::Answer& answer) {
        auto presenter = weak.lock();
        if (!presenter) return;
        // The outcome is shown from this callback, so the loading state is ended first. The
        // presenter is locked again inside because it may have gone in the meantime.
        presenter->indicateNotLoading([weak, amount, type, name, clearHeld, answer] {
            auto p = weak.lock();
            if (!p) return;
            p->payoffInFlight_ = false;
            // Once true it stays true: a later answer cannot reopen a closed payoff.
            p->payoffClosed_ = p->payoffClosed_ || p->payoffAttempt()->isClosed();
            // The card or account held for this payoff was used: it goes.
            if (answer.accepted() && clearHeld) clearHeld(*p);
            p->manageRightButton();
            if (answer.outcome == PaymentAttempt::Outcome::accepted) {
                // Shown as taken, under the method's own name or a generic one.
                ConfirmationViewModel confirmation{.amount = amount,
                                                   .date = basePaymentToday(),
                                                   .confirmation = answer.confirmation.value_or(""),
                                                   .paymentMethodNickName = name,
                                                   .type = type};
                if (auto screen = p->viewController()) screen->postPaymentSuccess(confirmation);
                return;
            }
            // True means the outcome was already explained to the person, so the plain error below
            // is skipped.
            if (PaymentAttempt::showUnconfirmed(*p, answer.outcome)) return;
            const auto shown = answer.error ? answer.error : basePaymentInternalError();
            p->handleError(shown, p->viewController(), false);
            p->apiError_ = shown;
        });
    });
    // The attempt did not take this post, so the flag is lowered here instead of in the answer.
    // Left raised, it would keep the button off.
    if (!sent) {
        payoffInFlight_ = false;
        manageRightButton();
    }
}

void BasePaymentPresenter::postOneTimeCheckingPayOff() {
    auto screen = viewController();
    // A reference to the member, so it turns null when the account is cleared. What the payoff
    // needs is copied into the body and the arguments before then.
    const auto& held = oneTimeChecking_;
    if (!postPaymentAmount_ || !screen || !screen->sequenceNumber() || !held || held->routingNumber.empty() ||
        held->accountNumber.empty()) {
        return invalidPayment();
    }
    // Built anew with the current amount: a held account with 0 and an amount of 250.00 gives a
    // body of 250.00. The held object is not changed.
    auto body = std::make_shared<rizirara::OneTimePayoffCheckingRequestEntity>(
        *postPaymentAmount_, std::to_string(*screen->sequenceNumber()), held->type, held->accountNumber,
        held->routingNumber);
    // The account is let go once the payoff is accepted. After a refusal it is still held and can
    // be tried again.
    postPayoff(*postPaymentAmount_, held->type, basePayoffPostOf(paymentInteractor(), isPartialPayoff_, body, blockingBlock()),
               [](BasePaymentPresenter& p) { p.oneTimeChecking_.reset(); });
}

void BasePaymentPresenter::postOneTimePayOff() {
    auto screen = viewController();
    const auto& held = oneTimeCredit_;
    // The number, security code, expiry, zip and name must be filled in. The nickname is not part
    // of the request, so its absence does not matter here.
    if (!postPaymentAmount_ || !screen || !screen->sequenceNumber() || !held || held->number.empty() ||
        held->securityCode.empty() || held->expDate.empty() || held->zip.empty() || held->name.empty()) {
        return invalidPayment();
    }
    auto body = std::make_shared<rizirara::OneTimePayoffRequestEntity>(
        *postPaymentAmount_, std::to_string(*screen->sequenceNumber()), held->type, held->number, held->securityCode,
        held->expDate, std::nullopt, held->name, held->zip, held->isCardAOOwned);
    // Clears the card on acceptance, which also stops its number and security code from being held
    // after they have been used.
    postPayoff(*postPaymentAmount_, held->type, basePayoffPostOf(paymentInteractor(), isPartialPayoff_, body, blockingBlock()),
               [](BasePaymentPresenter& p) { p.oneTimeCredit_.reset(); });
}

void BasePaymentPresenter::postPayoffWallet() {
    auto screen = viewController();
    const auto& method = paymentMethodEntity_;
    // The type is required as well because the confirmation shows it, although the request itself
    // is made from the id and the ownership.
    if (!postPaymentAmount_ || !screen || !screen->sequenceNumber() || !method || !method->type) {
        return invalidPayment();
    }
    auto body = std::make_shared<rizirara::WalletPayoffRequestEntity>(
        *postPaymentAmount_, std::to_string(*screen->sequenceNumber()), method->id, isAOOwned_);
    // The empty last argument means there is nothing to let go: a stored method stays chosen after
    // it is paid with.
    postPayoff(*postPaymentAmount_, *method->type, basePayoffPostOf(paymentInteractor(), isPartialPayoff_, body, blockingBlock()), {});
}

// --- The wallet sheet --------------------------------------------------------------

void BasePaymentPresenter::launchApplePay() {
    if (!postPaymentAmount_) {
        handleError(basePaymentInternalError(), viewController());
        return;
    }
    auto screen = viewController();
    if (!screen) return;
    // Without the lease the payoff cannot be sent: the person is told, as on
    // the other roads, and the wallet is not asked to approve it.
    if (!screen->sequenceNumber()) return invalidPayment();
    // The request is made from the current amount and the networks kept from the last load.
    auto sheet = platform::PaymentAuthorizationViewController::make(
        MakePaymentWalletSheet::paymentRequest(*postPaymentAmount_, allowedNetworks_));
    // No sheet could be made. No flag has been raised yet, so there is nothing to undo.
    if (!sheet) return;
    // Only this sheet's outcome is shown when it closes: an error kept from
    // an earlier load or post is not this payment's.
    apiError_.reset();
    payoffInFlight_ = true;
    manageRightButton();
    // Copied before the sheet opens, so the payoff does not depend on the screen still being there
    // when the person approves.
    const std::string sequenceNumber = std::to_string(*screen->sequenceNumber());
    std::weak_ptr<BasePaymentPresenter> weak = basePaymentSelf();
    // The sheet shows its own progress: the payoff starts at once.
    auto post = [weak, sequenceNumber](double amount, rizirara::ApplePayInfo info, PaymentAttempt::Accepted accepted,
                                       PaymentAttempt::Failed failed) {
        auto p = weak.lock();
        // Answers with a failure rather than returning silently, so the sheet is not left waiting
        // for a result.
        if (!p) return failed(basePaymentInternalError());
        p->paymentInteractor()->postPayoff(
            p->isPartialPayoff_,
            std::make_shared<rizirara::ApplePayPayoffRequestEntity>(
                sequenceNumber, amount, std::string(rawValue(rizirara::PaymentType::ApplePay)), std::move(info)),
            [accepted](std::shared_ptr<rizirara::PayOffEntity> paid) {
                accepted(paid ? std::optional<std::string>(paid->confirmation) : std::nullopt);
            },
            failed, [](std::function<void()> work) {
                // Runs the work it is given at once, with no loading screen in between. An empty
                // function is skipped, as calling it would throw.
                if (work) work();
            });
    };
    // The result callback lives in walletSheet_, which the presenter owns. A strong pointer there
    // would keep the sheet alive for as long as that object exists.
    std::weak_ptr<platform::PaymentAuthorizationViewController> weakSheet = sheet;
    // The sheet holds its delegate weakly: the presenter keeps it while the sheet is up.
    walletSheet_ = std::make_shared<MakePaymentWalletSheet>(
        post, *postPaymentAmount_, payoffReload(),
        [weak, weakSheet](const MakePaymentWalletSheet::Result& result) {
            // The result is copied because the closure may run after the dismissal, when the
            // reference passed in is no longer valid.
            auto finished = [weak, result] {
                if (auto p = weak.lock()) p->walletSheetFinished(result);
            };
            if (auto shown = weakSheet.lock()) {
                shown->dismiss(true, finished);
            } else {
                // With the sheet already gone there is no dismissal to wait for. The outcome is
                // handled at once, so payoffInFlight_ still comes down.
                finished();
            }
        });
    // Set before the sheet is presented, so its first event already has a receiver.
    sheet->setDelegate(walletSheet_);
    screen->present(sheet, true);
}

void BasePaymentPresenter::walletSheetFinished(const MakePaymentWalletSheet::Result& result) {
    using Outcome = MakePaymentWalletSheet::Outcome;
    // The sheet's delegate is no longer needed. The result belongs to the closure that called this
    // method and not to walletSheet_, so it can still be read below.
    walletSheet_.reset();
    payoffInFlight_ = false;
    // In both outcomes the payoff may have gone through without proof, so they close it.
    // Cancelled, paid and refused leave payoffClosed_ as it was.
    payoffClosed_ = payoffClosed_ || result.outcome == Outcome::receivedWithoutConfirmation ||
                    result.outcome == Outcome::unknown;
    manageRightButton();
    switch (result.outcome) {
    // The person closed the sheet, so no message is shown and the form can be used as before.
    case Outcome::cancelled: return;
    case Outcome::paid: {
        // The amount comes from the sheet's result rather than from the form, so the confirmation
        // shows what that sheet reported.
        ConfirmationViewModel confirmation{.amount = result.amount,
                                           .date = basePaymentToday(),
                                           .confirmation = result.confirmation.value_or(""),
                                           .paymentMethodNickName = getLocalizedString("ApplePay.Title"),
                                           .type = rizirara::PaymentType::ApplePay};
        if (auto screen = viewController()) screen->postPaymentSuccess(confirmation);
        return;
    }
    case Outcome::receivedWithoutConfirmation:
        // The sheet reloaded the payments before it closed.
        PaymentAttempt::showUnconfirmed(*this, PaymentAttempt::Outcome::acceptedUnreadable);
        return;
    case Outcome::unknown:
        PaymentAttempt::showUnconfirmed(*this, PaymentAttempt::Outcome::unknown);
        return;
    case Outcome::refused:
        handleError(result.error ? result.error : basePaymentInternalError(), viewController());
        return;
    }
}

} // namespace veltro
