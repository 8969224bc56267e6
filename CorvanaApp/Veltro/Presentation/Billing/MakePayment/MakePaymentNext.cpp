/*
 * Takes a payment from the tap on Next to its end. nextClicked compares the amount with the total
 * due, warns where they differ, and then opens the review sheet or the wallet sheet. Authorizing
 * the review runs postPayment, whose result arrives in submissionEnded; the wallet's result
 * arrives in walletSheetFinished. Either ends in a confirmation, an error or a notice that the
 * payment is unconfirmed, and that last case sets paymentOutcomeOpen_, which blocks further
 * payments. Callbacks hold the presenter weakly, so a sheet or request that outlives the form does
 * not keep it alive.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentSubmission.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentUtils.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

namespace {

// Serves where data is missing on this side and no answer brought an error: no amount for the
// review, no amount or financial status for the wallet, or an invalid submission that came without
// an error of its own.
std::shared_ptr<ErrorEntity> makePaymentInternalError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL, std::nullopt, std::nullopt, 999);
}

// Read from the clock at the time of the call and not stored. The review and the confirmation
// share one format but take the day separately, so a payment reviewed just before midnight and
// confirmed after it carries the later day on its confirmation.
std::string makePaymentToday() { return toPaymentDateFormat(platform::Clock::current()->now()); }

} // namespace

// --- Next --------------------------------------------------------------------------

std::optional<AmountType> MakePaymentPresenter::totalDueWarning() const {
    // Both values are dereferenced unchecked, so a caller must have tested them, as nextClicked
    // and payUsingApplePay do. With 80.00 due, 100.00 gives MORE_THAN_TOTAL_DUE, 80.00 gives no
    // warning, and 50.00 gives LESS_THAN_PAST_DUE_LIMIT as long as the minimum payment is not
    // above 50.00.
    const double amount = *postPaymentAmount_;
    const double due = financialStatus_->totalDue;
    if (amount > due) return AmountType::MORE_THAN_TOTAL_DUE;
    // Below the minimum there is no warning the user could continue past; the form's own amount
    // check has a message for that case.
    if (amount < due && amount >= rizirara::MIN_PAYMENT_AMOUNT()) return AmountType::LESS_THAN_PAST_DUE_LIMIT;
    return std::nullopt;
}

void MakePaymentPresenter::nextClicked() {
    // A payment whose fate is open is never followed by another.
    if (paymentOutcomeOpen_) return;
    // The wallet branches off before the test below because payUsingApplePay makes its own and
    // answers missing data with an error on screen, where this road just returns.
    if (paymentMethodId_ == kApplePayId) {
        payUsingApplePay();
        return;
    }
    if (!postPaymentAmount_ || !financialStatus_) return;
    // A warning does not end the payment: its Continue action goes on to the review.
    if (auto warning = totalDueWarning()) {
        displayPaymentErrorMessage(*warning);
    } else {
        launchReviewPayment();
    }
}

void MakePaymentPresenter::displayPaymentErrorMessage(AmountType type) {
    const bool overPayment = type == AmountType::MORE_THAN_TOTAL_DUE;
    // Reported before the screen is looked up, so the event is sent even when there is no screen
    // to show the alert on.
    if (overPayment) reportOverPaymentAnalytics();
    auto screen = viewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(
        getLocalizedString(overPayment ? "Alert.Warning.Title" : "Payment.Warning.Title"),
        getLocalizedString(overPayment ? "EditPayment.TotalDueWarningMessage" : "EditPayment.PastDueWarningMessage"),
        platform::AlertController::Style::alert);
    // Cancel has no handler: the alert closes, and the amount and method stay as they were.
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    std::weak_ptr<MakePaymentPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("Continue"), platform::AlertAction::Style::standard, [weak](platform::AlertAction&) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // The method is read when Continue is tapped, not when the alert was made. Both
            // branches bypass totalDueWarning, since going back through nextClicked would raise
            // the same alert again.
            if (presenter->paymentMethodId_ == kApplePayId) {
                presenter->launchApplePay();
            } else {
                presenter->launchReviewPayment();
            }
        }));
    screen->present(alert, true);
}

// --- Review ------------------------------------------------------------------------

std::string MakePaymentPresenter::methodDisplayName() const {
    // An empty nickname counts as none, so the review does not show a blank name.
    if (paymentMethodNickName_ && !paymentMethodNickName_->empty()) return *paymentMethodNickName_;
    return getLocalizedString("Billing.MakePayment.DefaultMethodName");
}

// Returns null after putting the error on screen, so a caller must test the result but need not
// show the failure again.
std::shared_ptr<ReviewPaymentViewModel> MakePaymentPresenter::getReviewModel() {
    if (!postPaymentAmount_) {
        handleError(makePaymentInternalError(), viewController(), true);
        return nullptr;
    }
    // A method without a nickname is reviewed (and confirmed) under a generic
    // name: the review never stops a payment the form allows.
    return std::make_shared<ReviewPaymentViewModel>(veltroui::Formatters::formatForCurrencyDisplay(*postPaymentAmount_),
                                                    methodDisplayName(), makePaymentToday(), std::nullopt);
}

void MakePaymentPresenter::launchReviewPayment() {
    auto model = getReviewModel();
    auto screen = viewController();
    // Without review data the error is on screen and no sheet opens: an empty
    // sheet beneath it would still offer Authorize for a payment with no amount.
    if (model && screen) {
        std::weak_ptr<MakePaymentPresenter> weak = self();
        // The sheet's action pays with what the presenter holds at that moment. The review model
        // is display text and is not read back.
        ReviewPaymentViewController::openSheet(model, screen, [weak] {
            if (auto presenter = weak.lock()) presenter->postPayment();
        });
    }
    reportReviewPaymentAnalytics();
}

// --- Submission --------------------------------------------------------------------

void MakePaymentPresenter::setPastPaymentsInteractor(std::shared_ptr<rizirara::PastPaymentsInteractor> interactor) {
    pastPaymentsInteractor_ = std::move(interactor);
}

MakePaymentSubmission::Refresh MakePaymentPresenter::historyRefresh() {
    // Made on first use unless one was set before. Both the submission and the wallet sheet get
    // their reload of past payments from here.
    if (!pastPaymentsInteractor_) pastPaymentsInteractor_ = std::make_shared<rizirara::PastPaymentsInteractorImpl>();
    return PaymentAttempt::history(pastPaymentsInteractor_);
}

std::shared_ptr<MakePaymentSubmission> MakePaymentPresenter::submission() {
    // One submission is kept and reused, which is what lets it refuse a second payment while the
    // first is under way. It is given its interactors here, once, so replacements have to be set
    // before the first payment.
    if (!submission_) submission_ = std::make_shared<MakePaymentSubmission>(paymentInteractor(), historyRefresh());
    return submission_;
}

// False before the first payment, without making a submission just to ask.
bool MakePaymentPresenter::isSubmitting() const { return submission_ && submission_->inFlight(); }

void MakePaymentPresenter::postPayment() {
    // The choice copies the form's fields at this point, so resetting or replacing one of them
    // later does not change what was submitted.
    MakePaymentSubmission::Choice choice;
    choice.amount = postPaymentAmount_;
    choice.paymentMethodId = paymentMethodId_;
    if (paymentMethodEntity_) choice.storedMethodType = paymentMethodEntity_->type;
    choice.isAOOwned = isAOOwned_;
    choice.expiryDate = expiryDate_;
    choice.oneTimeCredit = oneTimeCredit_;
    choice.oneTimeChecking = oneTimeChecking_;
    choice.nickName = paymentMethodNickName_;
    std::weak_ptr<MakePaymentPresenter> weak = self();
    // The submission's work is handed to the indicator to run. With the presenter gone there is no
    // indicator, so the work runs directly; dropping it would cut the submission off partway.
    auto showStatus = [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading(getLocalizedString("Usage.Processing"), true, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
    // The submission refuses a second payment while one is under way.
    submission()->submit(choice, showStatus, [weak](const MakePaymentSubmission::Result& result) {
        if (auto presenter = weak.lock()) presenter->submissionEnded(result);
    });
}

void MakePaymentPresenter::paymentOutcomeIsOpen() {
    // Set before manageRightButton, which reads it to switch Next off. nextClicked tests it as
    // well, so a tap that still gets through starts nothing.
    paymentOutcomeOpen_ = true;
    manageRightButton();
}

void MakePaymentPresenter::submissionEnded(const MakePaymentSubmission::Result& result) {
    using Outcome = MakePaymentSubmission::Outcome;
    using Kind = MakePaymentSubmission::Kind;
    std::weak_ptr<MakePaymentPresenter> weak = self();
    // The result is copied into the closure because the reference need not be valid by the time
    // the closure runs. The presenter and its screen are looked up inside for the same reason:
    // either can have gone by then.
    indicateNotLoading([weak, result] {
        auto presenter = weak.lock();
        if (!presenter) return;
        auto screen = presenter->viewController();
        // Both outcomes mean the payment was taken; the second just lacks a confirmation to show.
        // After unknown, refused or invalid the held card or account is kept.
        const bool accepted = result.outcome == Outcome::paid || result.outcome == Outcome::receivedWithoutConfirmation;
        if (accepted) {
            // The card or account held for this payment was used: it goes.
            if (result.kind == Kind::oneTimeCard) presenter->clearOneTimeCredit();
            if (result.kind == Kind::oneTimeChecking) presenter->clearOneTimeChecking();
        }
        switch (result.outcome) {
        case Outcome::paid: {
            ConfirmationViewModel model;
            model.amount = result.amount;
            model.date = makePaymentToday();
            // A paid result can lack its confirmation or its type. The screen then gets an empty
            // confirmation text, and the type falls back to a credit card.
            model.confirmation = result.confirmation.value_or("");
            model.paymentMethodNickName = result.methodName;
            model.type = result.type.value_or(rizirara::PaymentType::CreditCard);
            presenter->setConfirmationViewModel(model);
            if (screen) screen->postPaymentSuccess(model);
            return;
        }
        case Outcome::receivedWithoutConfirmation:
            // Marked open before the notice appears, so Next is already off behind it.
            presenter->paymentOutcomeIsOpen();
            PaymentAttempt::showUnconfirmed(*presenter, PaymentAttempt::Outcome::acceptedUnreadable);
            return;
        case Outcome::unknown:
            // Whether the payment was taken is not known, so it is held open just like one
            // accepted without confirmation. Here there is an error to report too, and the notice
            // is given its own key.
            presenter->paymentOutcomeIsOpen();
            presenter->reportErrorAnalytics(result.error);
            PaymentAttempt::showUnconfirmed(*presenter, PaymentAttempt::Outcome::unknown,
                                            PaymentAttempt::kBillPaymentOpenKey);
            return;
        case Outcome::refused:
            // Reported once the indicator is hidden, for every kind of
            // method: the indicator here hides at once (no animation to wait
            // for), so reporting before or after hiding is one turn and sends
            // the same event, and one order serves all three.
            presenter->reportErrorAnalytics(result.error);
            // A stored method closes the form; a card or account entered for
            // this payment stays held so it can be corrected.
            presenter->handleError(result.error, screen, result.kind == Kind::storedMethod);
            return;
        case Outcome::invalid:
            showDebugMessage("invalid payment");
            // An invalid payment can arrive without an error; the internal one then takes its
            // place, so handleError does not get a null.
            presenter->handleError(result.error ? result.error : makePaymentInternalError(), screen, true);
            return;
        }
    });
}

// --- Wallet ------------------------------------------------------------------------

void MakePaymentPresenter::payUsingApplePay() {
    // Tested ahead of totalDueWarning, which dereferences both.
    if (!postPaymentAmount_ || !financialStatus_) {
        handleError(makePaymentInternalError(), viewController(), true);
        return;
    }
    if (auto warning = totalDueWarning()) {
        displayPaymentErrorMessage(*warning);
    } else {
        launchApplePay();
    }
}

void MakePaymentPresenter::launchApplePay() {
    // Tested again because Continue on the warning calls this method directly, possibly some time
    // after payUsingApplePay made its check.
    if (!postPaymentAmount_) {
        handleError(makePaymentInternalError(), viewController(), true);
        return;
    }
    auto sheet = platform::PaymentAuthorizationViewController::make(
        MakePaymentWalletSheet::paymentRequest(*postPaymentAmount_, allowedNetworks_));
    auto screen = viewController();
    // Left before walletSheet_ is replaced, so a wallet that cannot open changes nothing the
    // presenter holds.
    if (!sheet || !screen) return;
    std::weak_ptr<MakePaymentPresenter> weak = self();
    // Weak, so the result handler does not prolong the life of the sheet.
    std::weak_ptr<platform::PaymentAuthorizationViewController> weakSheet = sheet;
    // The sheet holds its delegate weakly: the presenter keeps it while the sheet is up.
    walletSheet_ = std::make_shared<MakePaymentWalletSheet>(
        MakePaymentWalletSheet::billPayment(paymentInteractor()), *postPaymentAmount_,
        PaymentAttempt::inTurn(PaymentAttempt::futurePayments(paymentInteractor()), historyRefresh()),
        [weak, weakSheet](const MakePaymentWalletSheet::Result& result) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // Carries its own copy of the result, since the dismissal can finish after the handler
            // has returned.
            auto finished = [weak, result] {
                if (auto owner = weak.lock()) owner->walletSheetFinished(result);
            };
            // The result is handled once the sheet is down, so a confirmation or alert is not
            // presented while the sheet is still closing. If the sheet is already gone the
            // handling runs at once; otherwise the result would be lost.
            if (auto shown = weakSheet.lock()) {
                shown->dismiss(true, finished);
            } else {
                finished();
            }
        });
    // In place before the sheet is presented, so no event of the sheet finds it without a
    // delegate.
    sheet->setDelegate(walletSheet_);
    walletSheetView_ = sheet;
    screen->present(sheet, true);
}

void MakePaymentPresenter::walletSheetFinished(const MakePaymentWalletSheet::Result& result) {
    using Outcome = MakePaymentWalletSheet::Outcome;
    // Released whatever the outcome, cancelling included; the next launchApplePay makes new ones.
    walletSheet_.reset();
    walletSheetView_.reset();
    auto screen = viewController();
    switch (result.outcome) {
    // The amount and the method stay on the form, ready for another try.
    case Outcome::cancelled: return;
    case Outcome::paid: {
        ConfirmationViewModel model;
        model.amount = result.amount;
        model.date = makePaymentToday();
        model.confirmation = result.confirmation.value_or("");
        // Name and type are fixed for the wallet, where submissionEnded takes them from its
        // result.
        model.paymentMethodNickName = getLocalizedString("ApplePay.Title");
        model.type = rizirara::PaymentType::ApplePay;
        setConfirmationViewModel(model);
        if (screen) screen->postPaymentSuccess(model);
        return;
    }
    case Outcome::refused:
        reportErrorAnalytics(result.error);
        // Passes true, as submissionEnded does for a stored method: no card or account was typed
        // in that the user could correct on the form.
        handleError(result.error, screen, true);
        return;
    case Outcome::receivedWithoutConfirmation:
        // The sheet reloaded the payments before it closed.
        paymentOutcomeIsOpen();
        PaymentAttempt::showUnconfirmed(*this, PaymentAttempt::Outcome::acceptedUnreadable);
        return;
    case Outcome::unknown:
        paymentOutcomeIsOpen();
        reportErrorAnalytics(result.error);
        PaymentAttempt::showUnconfirmed(*this, PaymentAttempt::Outcome::unknown,
                                            PaymentAttempt::kBillPaymentOpenKey);
        return;
    }
}

// --- Analytics ---------------------------------------------------------------------

void MakePaymentPresenter::reportOverPaymentAnalytics() {
    // Sent for an amount above the total due; the warning about a lower amount sends no event.
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_OVER_PAYMENT));
}

void MakePaymentPresenter::reportReviewPaymentAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(AnalyticsConstants::BillingConstants::PAGE_NAME_REVIEW_PAYMENT));
}

} // namespace veltro
