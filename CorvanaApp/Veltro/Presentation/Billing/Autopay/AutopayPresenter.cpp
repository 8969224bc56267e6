/*
 * Runs the automatic-payment page from loading to enrolment. Each presentation first settles any
 * payment left open, then loads the stored methods with the discount, the bill summary and the
 * ownership texts as one group, and from these picks a method and builds the page. The selected id
 * outlives a reload while the selected entity is looked up again from the fresh list, which is how
 * a choice made on another screen reaches the form. Authorize sends that method through one kept
 * PaymentAttempt, whose closed state also disables the button.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutoPayTermsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Autopay/AutopayViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/StoredMethodChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentConfirmation/PaymentConfirmationViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/AutoPay/AutoPaySelectPaymentViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdatePaymentMethodForAutoPayEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

namespace {
constexpr const char* kAutopayAuthorizeTap = "Autopay.Authorize";
} // namespace

// Needs a shared_ptr to own the presenter already; after that owner is gone the result is null.
// The cast is unchecked, so the object behind appBaseWeak() has to be an AutopayPresenter.
std::shared_ptr<AutopayPresenter> AutopayPresenter::self() {
    return std::static_pointer_cast<AutopayPresenter>(appBaseWeak().lock());
}

std::shared_ptr<AutopayViewController> AutopayPresenter::viewController() const {
    return std::dynamic_pointer_cast<AutopayViewController>(viewControllerObject());
}

// Made on first use, because self() has nothing to lock while the presenter is still being
// constructed. Later builds get the same manager.
std::shared_ptr<AutopayViewManager> AutopayPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<AutopayViewManager>(self());
    return viewManager_;
}

rizirara::ShowStatusBlock AutopayPresenter::loadingBlock(bool blockUI) {
    return PaymentFormLoads::loadingBlock(appBaseWeak(), blockUI);
}

// --- Loading -------------------------------------------------------------------

void AutopayPresenter::reset() {
    // Without this an error from an earlier load would still be found by the check in loadForm()
    // after a successful retry. selectedPaymentId_ is left alone on purpose of the reload:
    // getSelectPayment() uses it to find the same method in the new list.
    errorEntity_.reset();
    selectedPaymentEntity_.reset();
}

void AutopayPresenter::presentScene() {
    reset();
    // This one pass travels through the notice and loadForm() into each answerFor(), which ties
    // the answers to the presentation that asked for them.
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<AutopayPresenter> weak = self();
    // Automatic payment's first payment is a payment of the bill too: nothing
    // is offered before what became of a payment left open is known.
    OpenPaymentNotice::first(appBaseWeak(), OpenPaymentNotice::Road::form, loadingBlock(), pass, [weak, pass] {
        if (auto presenter = weak.lock()) presenter->loadForm(pass);
    });
}

// Starts three loads on one group: methods with discount, bill summary, ownership texts. Their
// failures all write errorEntity_, so when several fail the one that answers last is kept. The
// summary and texts are stored as they arrive, and buildPage() reads the results together.
void AutopayPresenter::loadForm(LoadPass pass) {
    platform::DispatchGroup group;
    getPaymentMethods(group, pass, loadingBlock());
    const PaymentFormLoads::Pass load{appBaseWeak(), group, pass, loadingBlock()};
    std::weak_ptr<AutopayPresenter> weak = self();
    const auto failed = [weak](std::shared_ptr<ErrorEntity> error) {
        if (auto presenter = weak.lock()) presenter->errorEntity_ = std::move(error);
    };
    PaymentFormLoads::billingSummary(
        load, std::make_shared<rizirara::BillingSummaryInteractorImpl>(),
        [weak](std::shared_ptr<rizirara::FinancialStatus> summary) {
            if (auto presenter = weak.lock()) presenter->financialStatus_ = std::move(summary);
        },
        failed);
    if (!configurationInteractor_) configurationInteractor_ = std::make_shared<rizirara::ConfigurationInteractorImpl>();
    PaymentFormLoads::ownershipTexts(
        load, configurationInteractor_,
        [weak](PaymentFormLoads::OwnershipTexts texts) {
            if (auto presenter = weak.lock()) {
                presenter->poofQuestion_ = std::move(texts.question);
                presenter->poofDisclaimer_ = std::move(texts.disclaimer);
            }
        },
        failed, failed);
    // The error is handed over as a callback, not a value: at this point the loads may still be
    // running, and errorEntity_ has to be read after they have answered. The group is entered in
    // getPaymentMethods() before this call.
    PaymentFormLoads::whenLoaded(
        load, [weak] { auto presenter = weak.lock(); return presenter ? presenter->errorEntity_ : nullptr; },
        [weak] {
            if (auto presenter = weak.lock()) presenter->buildPage();
        });
}

// An interactor that has been set serves both requests; otherwise each call makes a new one, so
// the methods and the discount are then asked of separate instances.
std::shared_ptr<rizirara::PaymentMethodInteractor> AutopayPresenter::loadInteractor() const {
    if (loadInteractor_) return loadInteractor_;
    return std::make_shared<rizirara::PaymentMethodInteractorImpl>();
}

void AutopayPresenter::getPaymentMethods(platform::DispatchGroup group, LoadPass pass,
                                         rizirara::ShowStatusBlock status) {
    // One enter covers two requests in a row, so exactly one leave must follow: from the discount
    // when the methods arrived, from here otherwise. A second leave would unbalance the group, and
    // a missing one would keep the page from being built.
    group.enter();
    // The discount load follows the methods and leaves the group for both;
    // every other outcome leaves it here.
    auto handedOn = std::make_shared<bool>(false);
    // If the presenter is gone when the methods arrive, the handler returns before the flag is
    // set, and the closing callback then leaves the group. The flag is shared because the two
    // callbacks are separate closures that must see the same value.
    std::weak_ptr<AutopayPresenter> weak = self();
    loadInteractor()->getPaymentMethods(
        answerFor<MethodList>(
            pass,
            [weak, group, pass, status, handedOn](MethodList methods) {
                auto presenter = weak.lock();
                if (!presenter) return;
                // Cleared first, so that a reload in which no method is flagged doesn't keep the
                // old one. The first flagged entry wins, null entries are skipped, and a missing
                // flag counts as false.
                presenter->autoPayMethod_.reset();
                for (const auto& method : methods) {
                    if (method && method->isAutopay.value_or(false)) {
                        presenter->autoPayMethod_ = method;
                        break;
                    }
                }
                // The move comes after the search, which still reads the list. autoPayMethod_
                // shares its entity with the stored list.
                presenter->paymentMethods_ = std::move(methods);
                *handedOn = true;
                presenter->getAutopayDiscount(group, pass, status);
            },
            [group, handedOn]() mutable {
                if (!*handedOn) group.leave();
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                if (auto presenter = weak.lock()) presenter->errorEntity_ = error ? error : PaymentFormLoads::internalError();
            },
            [group]() mutable { group.leave(); }),
        std::move(status));
}

// Doesn't enter the group: it takes over the leave owed by getPaymentMethods(), and calling it
// without a matching enter would unbalance the group. Of the three values in the answer only the
// middle one is kept. A failure leaves errorEntity_ untouched, so it doesn't count as a failed
// load, and availableMacDiscount_ keeps its previous value.
void AutopayPresenter::getAutopayDiscount(platform::DispatchGroup group, LoadPass pass,
                                          rizirara::ShowStatusBlock status) {
    const auto leave = [group]() mutable { group.leave(); };
    std::weak_ptr<AutopayPresenter> weak = self();
    loadInteractor()->getAutoPaymentDiscount(
        answerFor<bool, float, float>(
            pass,
            [weak](bool, float availableDiscount, float) {
                if (auto presenter = weak.lock()) presenter->availableMacDiscount_ = availableDiscount;
            },
            leave),
        // The page is built without a new discount.
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [](std::shared_ptr<ErrorEntity>) { showDebugMessage("Error Retrieving AutoPay Discount"); }, leave),
        std::move(status));
}

void AutopayPresenter::buildPage() {
    auto screen = viewController();
    // The screen's id is only a starting choice: it is taken when the presenter has none, so it
    // can't override what the user picked later.
    if (!selectedPaymentId_ && screen && screen->selectedPaymentId()) selectedPaymentId_ = screen->selectedPaymentId();
    getSelectPayment();
    const auto& method = selectedPaymentEntity_;
    // Both values are derived anew from the selected method on each build, so an ownership answer
    // belonging to a previous method isn't carried over. With no method, ownership is unknown;
    // with no method or no expiry date, the card counts as not expired.
    isAOOwned_ = method ? rizirara::CardAOOwnedConversion::convertToBool(method->isCardAOOwned) : std::nullopt;
    isCardExpired_ = method && method->expDate && hasExpirationDateExpired(*method->expDate);
    viewManager()->build();
}

// Picks in this order: the method with the selected id, the one flagged for automatic payment, the
// primary one, the first non-null entry. With methods A, B (flagged) and C (primary) and no id, B
// is chosen; with the id of A, A is; with the id of a removed method, B again. A default choice
// also overwrites the id, so that id and entity name the same method. An empty list leaves no
// entity and keeps the id.
void AutopayPresenter::getSelectPayment() {
    selectedPaymentEntity_.reset();
    if (!paymentMethods_ || paymentMethods_->empty()) return;
    if (selectedPaymentId_) {
        if (auto named = StoredMethodChoice::withId(*paymentMethods_, *selectedPaymentId_)) {
            selectedPaymentEntity_ = named;
            return;
        }
        // The named method is gone (removed meanwhile): the default choice.
    }
    std::shared_ptr<rizirara::PaymentMethodEntity> chosen = autoPayMethod_;
    if (!chosen) chosen = StoredMethodChoice::primary(*paymentMethods_);
    if (!chosen) {
        for (const auto& method : *paymentMethods_) {
            if (method) {
                chosen = method;
                break;
            }
        }
    }
    if (!chosen) return;
    selectedPaymentEntity_ = chosen;
    selectedPaymentId_ = chosen->id;
}

// --- Actions ---------------------------------------------------------------------

void AutopayPresenter::manageRightButton() {
    // Null until a button has been assigned, and then there is no state to set.
    if (!authorizeButton) return;
    const auto& method = selectedPaymentEntity_;
    // After an enrolment of unknown outcome the page only closes.
    if (!method || (enrolmentAttempt_ && enrolmentAttempt_->isClosed())) {
        authorizeButton->setEnabled(false);
    } else if (method->type == rizirara::PaymentType::Checking) {
        authorizeButton->setEnabled(true);
    } else {
        // What counts is that the ownership question has an answer, not which one: for an
        // unexpired card, "no" enables the button just as "yes" does, while an unanswered question
        // disables it. An expired card stays disabled whatever the answer. Checking accounts skip
        // both conditions.
        authorizeButton->setEnabled(!isCardExpired_ && isAOOwned_.has_value());
    }
}

void AutopayPresenter::optionSelected(CreditCardOwnershipView& view) {
    // The question held by the view manager takes precedence over the view that sent the event,
    // which serves only when there is none. The member is read directly so that an event doesn't
    // create a manager.
    auto question = viewManager_ ? viewManager_->creditCardOwnershipView() : nullptr;
    isAOOwned_ = question ? question->isAccountOwner() : view.isAccountOwner();
    manageRightButton();
}

// Dropping the entity makes authorizeClicked() do nothing until the next build has looked the id
// up in the loaded list.
void AutopayPresenter::selectedPayment(const std::string& id) {
    selectedPaymentEntity_.reset();
    selectedPaymentId_ = id;
}

// Stores only the id; the entity follows when getSelectPayment() next runs.
void AutopayPresenter::payment(const std::string& id) { selectedPaymentId_ = id; }

// Method, id and ownership are captured before the request starts, so a selection changed while it
// runs affects neither what is sent nor what the confirmation shows. The user's answer on the page
// goes before the ownership stored with the method, which fills in only when there is no answer.
void AutopayPresenter::authorizeClicked() {
    auto method = selectedPaymentEntity_;
    if (!method || !method->type || !selectedPaymentId_) return;
    const std::string methodId = *selectedPaymentId_;
    const std::optional<bool> owned =
        isAOOwned_ ? isAOOwned_ : rizirara::CardAOOwnedConversion::convertToBool(method->isCardAOOwned);
    auto body = std::make_shared<rizirara::UpdatePaymentMethodForAutoPayEntity>(*method->type, true, owned);
    std::weak_ptr<AutopayPresenter> weak = self();
    auto status = loadingBlock(true);
    auto attempt = enrolmentAttempt();
    // One request at a time: Authorize stays disabled until it has answered.
    runGuardedTap(
        kAutopayAuthorizeTap,
        [weak, attempt, method, methodId, body, status](std::function<void()> done) {
            // Adapts the update call to the attempt: its success carries no value, so nullopt is
            // passed on, while a failure goes through unchanged.
            auto send = [methodId, body, status](PaymentAttempt::Accepted accepted, PaymentAttempt::Failed failed) {
                rizirara::PaymentMethodInteractorImpl().updatePaymentMethod(
                    methodId, body, [accepted] { accepted(std::nullopt); }, failed, status);
            };
            // Each way out has to call done() once, or the guarded tap would never end: when the
            // presenter is gone, after the loading indicator has been taken down, and when start()
            // reports that nothing was sent.
            const bool sent = attempt->start(send, [weak, method, done](const PaymentAttempt::Answer& answer) {
                auto presenter = weak.lock();
                if (!presenter) return done();
                presenter->indicateNotLoading([weak, method, done, answer] {
                    done();
                    auto shown = weak.lock();
                    if (!shown) return;
                    if (answer.accepted()) {
                        shown->authorized(method);
                        return;
                    }
                    // An answer may come without an error object; the internal error stands in, so
                    // that analytics and handleError() get one to work with.
                    const auto failure =
                        answer.error ? answer.error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                    shown->reportErrorAnalytics(failure);
                    // Placed after done(), so the button's final state is the one decided here:
                    // disabled if the attempt is now closed or the selection no longer qualifies.
                    shown->manageRightButton();
                    // The methods were reloaded: the page closes with the advice to look.
                    if (PaymentAttempt::showUnconfirmed(*shown, answer.outcome, "Billing.Autopay.OutcomeUnknown")) return;
                    shown->handleError(failure, shown->viewController(), false);
                });
            });
            if (!sent) done();
        },
        authorizeButton);
}

// Created at the first Authorize and kept across page builds, because a closed attempt must go on
// blocking the button; a new object per tap would forget that. manageRightButton() reads the
// member instead of calling this, so merely drawing the page creates no attempt. Interactors
// already set are reused.
std::shared_ptr<PaymentAttempt> AutopayPresenter::enrolmentAttempt() {
    if (!enrolmentAttempt_) {
        if (!paymentMethodInteractor_) paymentMethodInteractor_ = std::make_shared<rizirara::PaymentMethodInteractorImpl>();
        if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
        enrolmentAttempt_ = std::make_shared<PaymentAttempt>(
            PaymentAttempt::inTurn(PaymentAttempt::storedMethods(paymentMethodInteractor_),
                                   PaymentAttempt::futurePayments(paymentInteractor_)));
    }
    return enrolmentAttempt_;
}

void AutopayPresenter::authorized(const std::shared_ptr<rizirara::PaymentMethodEntity>& method) {
    auto confirmation = std::dynamic_pointer_cast<PaymentConfirmationViewController>(
        Utils::getStoryboardInitialViewController(PaymentConfirmationViewController::kStoryboard));
    if (!confirmation) return;
    // Passes on what the load gathered together with the method that was actually sent, which may
    // differ from the current selection.
    confirmation->setAutoPayInfo(AutoPayInfo{financialStatus_, paymentMethods_, method, availableMacDiscount_});
    // The confirmation reads its type when its view loads, which the push does.
    confirmation->setType(PaymentConfirmationViewController::PaymentConfirmationType::autopay);
    // With the id cleared, the next build starts over from the screen's id or, without one, the
    // default choice.
    selectedPaymentId_.reset();
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) {
        navigation->pushViewController(confirmation, true);
    }
}

void AutopayPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void AutopayPresenter::showTermsAndConditions() {
    auto terms = std::dynamic_pointer_cast<AutoPayTermsViewController>(
        Utils::getStoryboardInitialViewController(AutoPayTermsViewController::kStoryboard));
    if (!terms) return;
    // The terms page holds the delegate weakly, so something else must keep it alive. Without one,
    // OK simply closes the page.
    terms->setDelegate(autoPayDelegate());
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(terms, true);
}

// The presenter takes both delegate roles of the list. A choice comes back as an id, which reset()
// spares, so the next load can select that method.
void AutopayPresenter::goToSelectPayment() {
    auto list = std::dynamic_pointer_cast<AutoPaySelectPaymentViewController>(
        Utils::getStoryboardInitialViewController(AutoPaySelectPaymentViewController::kStoryboard));
    if (!list) return;
    if (auto listPresenter = list->selectPaymentPresenter()) {
        listPresenter->setDelegate(self());
        listPresenter->setAddPaymentDelegate(self());
    }
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(list, true);
}

void AutopayPresenter::addPaymentMethodClicked() {
    auto adding = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentMethod"));
    if (!adding) return;
    // Set before the push, so the flag is already in place when the pushed screen loads its view.
    adding->addCardFromAutoPay = true;
    if (auto addPresenter = adding->presenter()) addPresenter->setDelegate(self());
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(adding, true);
}

// --- Analytics -------------------------------------------------------------------

void AutopayPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_AUTOPAY_SETUP), {}, errorEntity);
}

void AutopayPresenter::reportPOOFAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_POOF_DISPLAYED));
}

} // namespace veltro
