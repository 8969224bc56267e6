/*
 * Drives the express payment form from loading through to the outcome of a payment. presentScene
 * settles any open payment first, then loads the policy and wallet networks, and then has the view
 * manager build the rows. Field events feed userInputValidated, which decides whether Continue is
 * enabled. A tap on Continue leads either to a card request, a review sheet and postPayment, or to
 * the wallet sheet and walletSheetFinished. Both roads share paid_, which blocks a further payment
 * once one has gone through or its outcome is unclear.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ExpressPay/ExpressPayPaymentMethodViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentSubmission.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentWalletSheet.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ReviewPayment/ReviewPaymentViewModel.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {
using ExpressPayBilling = AnalyticsConstants::BillingConstants;

std::string expressPaySubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING);
}

// Builds a fresh dictionary on each call, so a caller may add its own keys without affecting other
// events.
AnalyticsDictionary expressPaySiteSection() {
    return {{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_SITE_SECTION),
             std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)}};
}

// Takes the day from the platform clock when a payment succeeds, so the confirmation carries the
// date of the result and not the date the form was opened.
std::string expressPayToday() { return toPaymentDateFormat(platform::Clock::current()->now()); }
} // namespace

// Yields null when no shared_ptr owns the presenter, so nothing that relies on it can run during
// construction. The static cast is enough because the weak pointer refers to this very object.
std::shared_ptr<ExpressPayPaymentMethodPresenter> ExpressPayPaymentMethodPresenter::self() {
    return std::static_pointer_cast<ExpressPayPaymentMethodPresenter>(appBaseWeak().lock());
}

// Null when there is no screen or the attached one is of another class. Callers test the result,
// since replies can arrive after the screen has gone.
std::shared_ptr<ExpressPayPaymentMethodViewController> ExpressPayPaymentMethodPresenter::viewController() const {
    return std::dynamic_pointer_cast<ExpressPayPaymentMethodViewController>(viewControllerObject());
}

// Made on first use and then kept, so repeated loads of the form work with the same view manager.
std::shared_ptr<ExpressPayPaymentMethodViewManager> ExpressPayPaymentMethodPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<ExpressPayPaymentMethodViewManager>(self());
    return viewManager_;
}

// Falls back to the standard interactor on first use, unless setPaymentInteractor has supplied one
// before that.
std::shared_ptr<rizirara::PaymentInteractor> ExpressPayPaymentMethodPresenter::paymentInteractor() {
    if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
    return paymentInteractor_;
}

// Call this before the first payment. postPayment hands the current interactor to submission_ once
// and keeps that object, so a replacement set later reaches new loads and wallet payments but not
// card posts. Setting null brings the default back on next use.
void ExpressPayPaymentMethodPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    paymentInteractor_ = std::move(interactor);
}

// Passes the presenter on weakly, so an indicator block held by a running request does not keep
// the presenter alive.
rizirara::ShowStatusBlock ExpressPayPaymentMethodPresenter::loadingBlock(bool blockUI) {
    return PaymentFormLoads::loadingBlock(appBaseWeak(), blockUI);
}

// --- Loading -----------------------------------------------------------------

void ExpressPayPaymentMethodPresenter::reset() {
    // Drops the last error and policy so that a repeated presentation cannot show results of the
    // previous load. paid_ is deliberately not part of this: a form that has paid stays blocked
    // even when it is presented again.
    errorEntity_.reset();
    paymentPolicy_.reset();
}

void ExpressPayPaymentMethodPresenter::presentScene() {
    reset();
    std::weak_ptr<ExpressPayPaymentMethodPresenter> weak = self();
    // Nothing is offered before what became of a payment left open is known.
    OpenPaymentNotice::first(appBaseWeak(), nullptr, OpenPaymentNotice::Road::form, loadingBlock(),
                             [weak](const rizirara::OpenPaymentResolution&) {
                                 // The resolution itself is not used here. The form loads whatever
                                 // it says, and only the order matters: notice first, form second.
                                 if (auto presenter = weak.lock()) presenter->loadForm();
                             });
}

// Starts both loads in one group and builds the form when the group is done, so the rows are set
// up with the policy and the networks in place. Each callback locks a weak pointer, because the
// presenter may be gone before the reply comes.
void ExpressPayPaymentMethodPresenter::loadForm() {
    platform::DispatchGroup group;
    const PaymentFormLoads::Pass load{appBaseWeak(), group, std::nullopt, loadingBlock()};
    std::weak_ptr<ExpressPayPaymentMethodPresenter> weak = self();
    // A policy that does not load shows no accepted brands.
    PaymentFormLoads::paymentPolicy(load, paymentInteractor(), [weak](std::shared_ptr<rizirara::PaymentPolicyEntity> policy) {
        // A null policy is stored as it is. getallowedPaymentMethods then returns an empty list,
        // and the form is still built.
        if (auto presenter = weak.lock()) presenter->paymentPolicy_ = std::move(policy);
    });
    // The networks are kept for launchApplePay, which puts them into the wallet's payment request.
    PaymentFormLoads::walletNetworks(load, paymentInteractor(), true, [weak](auto networks, bool) {
        if (auto presenter = weak.lock()) presenter->allowedPaymentNetworks_ = std::move(networks);
    });
    PaymentFormLoads::whenLoaded(load, {}, [weak] {
        auto loaded = weak.lock();
        if (!loaded) return;
        if (auto screen = loaded->viewController()) {
            // The delegate is made before the rows are set up, and it reports back to this
            // presenter. Without a screen it is not made, though the builder still runs.
            loaded->carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
            loaded->carrierTextFieldDelegate_->setTextFieldValidationDelegate(loaded);
        }
        loaded->viewManager()->setUpBuilderView();
    });
}

// Lists the card brands a guest may use for a bill payment, in the order of the policy. A missing
// policy, amounts list, billPay entry, guest part or method list gives an empty result, so callers
// need no separate check for a failed load.
std::vector<rizirara::CardType> ExpressPayPaymentMethodPresenter::getallowedPaymentMethods() const {
    std::vector<rizirara::CardType> brands;
    if (!paymentPolicy_ || !paymentPolicy_->minMaxAmounts) return brands;
    const auto& entries = *paymentPolicy_->minMaxAmounts;
    auto billPay = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.transactionType == rizirara::PaymentPolicyEntity::TransactionType::billPay;
    });
    // The order of these tests matters: the iterator must be compared with end() before it is
    // followed, and each optional part must be checked before the next is read.
    if (billPay == entries.end() || !billPay->guest || !billPay->guest->allowedPaymentMethods) return brands;
    for (auto method : *billPay->guest->allowedPaymentMethods) {
        std::string name(rawValue(method));
        // The lookup is done with a lower-case name, so "VISA" would be looked up as "visa". The
        // parameter is unsigned char because tolower is undefined for negative char values.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        auto brand = rizirara::CardType::fromCardName(name);
        // Two methods can map to the same brand. Only the first is added, so a brand is not listed
        // twice.
        if (std::find(brands.begin(), brands.end(), brand) == brands.end()) brands.push_back(std::move(brand));
    }
    return brands;
}

// --- Fields ------------------------------------------------------------------

bool ExpressPayPaymentMethodPresenter::isPostInFlight() const { return submission_ && submission_->inFlight(); }

// The one place that decides Continue from the state of the form. It must be called after each
// change that can affect the result; the fields are read from the members, while the amount comes
// in as text. No amount counts as invalid, and without a button there is nothing to decide.
void ExpressPayPaymentMethodPresenter::userInputValidated(const std::optional<std::string>& amount) {
    if (!continueButton) return;
    const bool amountOk = amount && PaymentAmountChecks::isEnteredAmountValid(*amount);
    // While a post is under way, or once paid (or a payment's outcome is
    // unknown: the form closes), Continue stays off.
    if (isPostInFlight() || paid_) {
        continueButton->setEnabled(false);
        return;
    }
    auto screen = viewController();
    if (screen && screen->isApplePayPayment()) {
        // The wallet supplies the card, so a valid amount is enough and the card fields are not
        // looked at.
        continueButton->setEnabled(amountOk);
        return;
    }
    const auto valid = [](const std::shared_ptr<ValidatingField>& field) { return field && field->isValid(); };
    // The CVV is checked against the card number and not on its own, so a change of number can
    // turn an accepted CVV into a wrong one. A field that has not been created counts as invalid.
    const bool cardOk = valid(cardNumberField) && valid(nameField) && valid(expirationDateField) &&
                        valid(zipCodeField) && cvvField && cvvField->isCvvValid(cardNumberField->text());
    continueButton->setEnabled(cardOk && amountOk);
}

// Puts the amount into an editable form while it is being typed. carrierTextFieldDidEndEditing
// turns it back into currency display. Other fields are left alone.
void ExpressPayPaymentMethodPresenter::carrierTextFieldDidBeginEditing(platform::TextField& field) {
    if (!amountField || &field != amountField.get()) return;
    field.setText(veltroui::Formatters::formatToEditableString(field.text()));
}

// Runs on each edit. The text is adjusted first and Continue decided last, so the decision sees
// the amount as it now stands in the field.
void ExpressPayPaymentMethodPresenter::carrierTextFieldChanged(platform::TextField& field) {
    // Reformatting is limited to an amount the field accepts, so other text stays as typed. A
    // valid empty field becomes "0.00".
    if (amountField && &field == amountField.get() && amountField->isValid()) {
        field.setText(field.text().empty() ? "0.00" : StringFormatting::getAmountString(field.text()));
    }
    auto* changed = dynamic_cast<ValidatingField*>(&field);
    // A new card number can change which CVV is right, so an entered CVV is checked again. An
    // empty one is skipped, which avoids an error on a field the user has not reached.
    if (changed && changed->hasKind(TextFieldValidationType::Kind::CardNumber) && cvvField && !cvvField->text().empty()) {
        if (auto cell = cvvField->parentView()) cell->validateCVVInput(changed->text());
    }
    userInputValidated(amountField ? std::optional<std::string>(amountField->text()) : std::nullopt);
}

void ExpressPayPaymentMethodPresenter::carrierTextFieldDidEndEditing(platform::TextField& field) {
    auto* ended = dynamic_cast<ValidatingField*>(&field);
    if (!ended) return;
    // The CVV is checked once there is a card number to check it against. Until then no verdict is
    // given, and a later change of the number triggers the check in carrierTextFieldChanged.
    if (ended->hasKind(TextFieldValidationType::Kind::CVV) && cardNumberField && !cardNumberField->text().empty()) {
        if (auto cell = ended->parentView()) cell->validateCVVInput(cardNumberField->text());
    }
    if (!amountField || ended != amountField.get()) return;
    // The text is copied before the field is rewritten, so the check and the error message below
    // work on what was entered and not on the currency display.
    const std::string text = amountField->text();
    amountField->setText(text.empty() ? std::string() : veltroui::Formatters::formatForCurrencyDisplay(text));
    auto cell = amountField->parentView();
    if (!cell) return;
    if (PaymentAmountChecks::isEnteredAmountValid(text)) {
        cell->hideError();
    } else {
        cell->showError(setInvalidAmountFieldString(text));
    }
}

// Moves the focus along amount, name, card number, expiry, ZIP and CVV. The CVV starts no pair, so
// Return there moves nowhere. If the next field does not exist the focus stays put; it does not
// skip to the one after.
void ExpressPayPaymentMethodPresenter::carrierTextFieldShouldReturn(platform::TextField& field) {
    const std::pair<std::shared_ptr<ValidatingField>, std::shared_ptr<ValidatingField>> order[] = {
        {amountField, nameField},          {nameField, cardNumberField}, {cardNumberField, expirationDateField},
        {expirationDateField, zipCodeField}, {zipCodeField, cvvField},
    };
    for (const auto& [from, to] : order) {
        if (!from || from.get() != &field) continue;
        if (to) to->becomeFirstResponder();
        return;
    }
}

// Picks the message for an amount that has failed the check. An empty result still marks the
// field, because the caller passes it to showError all the same.
std::string ExpressPayPaymentMethodPresenter::setInvalidAmountFieldString(const std::string& text) const {
    // Text that is no amount gets the error mark alone.
    if (!veltroui::Formatters::getAmountValue(text)) return {};
    switch (PaymentAmountChecks::getInvalidAmountType(text)) {
    case AmountType::INVALID_MIN_AMOUNT: return PaymentAmountChecks::invalidMinAmountString();
    case AmountType::AMOUNT_EXCEEDS_LIMIT: return PaymentAmountChecks::amountExceedsString();
    default: return {};
    }
}

void ExpressPayPaymentMethodPresenter::cardScanned(const std::optional<platform::CardScanResult>& result) {
    // Without a scan result nothing changes: the fields keep their text and the panel stays as it
    // is.
    if (!result) return;
    if (cardNumberField) {
        cardNumberField->setText(result->cardNumber);
        cardNumberField->setValid(true);
        // The number was set by code and not typed, so the cell is asked to check it here.
        if (auto cell = cardNumberField->parentView()) cell->validateInput();
    }
    userInputValidated(amountField ? std::optional<std::string>(amountField->text()) : std::nullopt);
    // The scanner reads "3/2027"; the field and the post take "03/27".
    if (auto expiry = StringFormatting::scannedExpiry(result->expiry); expiry && !hasExpirationDateExpired(*expiry)) {
        // Reached for an expiry that could be read and has not passed. Otherwise the field keeps
        // what it had, and the user can still type a date while the scanned number stays.
        if (expirationDateField) expirationDateField->setValue(*expiry);
        // Decided again with the expiry in place: decided only before it, a
        // form the scan completed would keep Continue off until the next key.
        userInputValidated(amountField ? std::optional<std::string>(amountField->text()) : std::nullopt);
    }
    // The panel is closed, not switched: a switch would open a panel closed meanwhile.
    if (expandableView && expandableView->isExpanded()) expandableView->toggle();
}

// --- Taps --------------------------------------------------------------------

void ExpressPayPaymentMethodPresenter::continueButtonTapped() {
    // Guards the tap itself as well as the button's enabled state, so a tap that still gets
    // through during a post, or after a payment, starts nothing.
    if (isPostInFlight() || paid_) return;
    makeAPayment();
}

void ExpressPayPaymentMethodPresenter::cancelButtonTapped() {
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->popViewController(true);
}

void ExpressPayPaymentMethodPresenter::infoButtonTapped() {
    auto help = std::dynamic_pointer_cast<AddPaymentAlertViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentAlert"));
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    // Both the help screen and a navigation stack are needed. The account type is set before the
    // push so that the screen has it when it appears.
    if (!help || !navigation) return;
    help->accountType = "CREDITCARD";
    navigation->pushViewController(help, true);
}

// Reads the amount from the field's current text, which may be in currency display by now. No
// value means there is no field or the text is not an amount; it is not the same as zero.
std::optional<double> ExpressPayPaymentMethodPresenter::amountValue() const {
    if (!amountField) return std::nullopt;
    return veltroui::Formatters::getAmountValue(amountField->text());
}

// Splits the two roads: the wallet goes straight to its sheet, a card payment goes through the
// review sheet first. The card road checks its fields again instead of relying on Continue having
// been enabled.
void ExpressPayPaymentMethodPresenter::makeAPayment() {
    auto screen = viewController();
    if (screen && screen->isApplePayPayment()) {
        launchApplePay();
        return;
    }
    const auto amount = amountValue();
    // This tests presence and not validity, which userInputValidated judges. The order protects
    // the later `*amount` and the field accesses. The name is not among the required items and is
    // passed on as an optional.
    const bool complete = amount && zipCodeField && !zipCodeField->text().empty() && cardNumberField &&
                          !cardNumberField->text().empty() && expirationDateField &&
                          !expirationDateField->text().empty() && cvvField && !cvvField->text().empty();
    if (!complete) {
        showDebugMessage("missing vital elements of the payment data for post payment");
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), screen, false);
        return;
    }
    std::optional<std::string> name;
    if (nameField) name = nameField->text();
    launchReviewPayment(std::make_shared<rizirara::OneTimePaymentRequestEntity>(
        *amount, rizirara::PaymentType::CreditCard, cardNumberField->text(), cvvField->text(),
        expirationDateField->text(), name, zipCodeField->text(), false));
}

// Shows what is about to be paid and posts only when the sheet's callback runs. The callback holds
// the request built at the tap, so the post sends those values even if a field changes meanwhile.
void ExpressPayPaymentMethodPresenter::launchReviewPayment(std::shared_ptr<rizirara::OneTimePaymentRequestEntity> body) {
    const std::string amountText = amountField ? amountField->text() : std::string();
    auto review = std::make_shared<ReviewPaymentViewModel>(
        amountText.empty() ? std::optional<std::string>() : veltroui::Formatters::formatForCurrencyDisplay(amountText),
        PaymentAmountChecks::getNickName(body->type, body->number),
        paymentMethodDate ? std::optional<std::string>(paymentMethodDate->text()) : std::nullopt);
    if (auto screen = viewController()) {
        std::weak_ptr<ExpressPayPaymentMethodPresenter> weak = self();
        ReviewPaymentViewController::openSheet(review, screen, [weak, body] {
            if (auto presenter = weak.lock()) presenter->postPayment(body);
        });
    }
    reportReviewPaymentAnalytics();
}

// Supplies the reload the wallet sheet uses for a payment it could not confirm, made of the future
// payments and the history. The history interactor is made once and shared with the card road.
PaymentAttempt::Reload ExpressPayPaymentMethodPresenter::paymentsReload() {
    if (!pastPaymentsInteractor_) pastPaymentsInteractor_ = std::make_shared<rizirara::PastPaymentsInteractorImpl>();
    return PaymentAttempt::inTurn(PaymentAttempt::futurePayments(paymentInteractor()),
                                  PaymentAttempt::history(pastPaymentsInteractor_));
}

void ExpressPayPaymentMethodPresenter::postPayment(const std::shared_ptr<rizirara::OneTimePaymentRequestEntity>& body) {
    // Made once and kept, because isPostInFlight asks this same object. A new submission for each
    // post would lose track of one still running.
    if (!submission_) {
        if (!pastPaymentsInteractor_) pastPaymentsInteractor_ = std::make_shared<rizirara::PastPaymentsInteractorImpl>();
        submission_ = std::make_shared<MakePaymentSubmission>(paymentInteractor(),
                                                              PaymentAttempt::history(pastPaymentsInteractor_));
    }
    // Checked again although continueButtonTapped did so, because the review sheet lies between
    // the tap and this call and its callback could come more than once.
    if (isPostInFlight() || paid_) return;
    MakePaymentSubmission::Choice choice;
    choice.amount = body->amount;
    choice.oneTimeCredit = body;
    choice.nickName = PaymentAmountChecks::getNickName(body->type, body->number);
    // A strong reference, unlike the weak ones used elsewhere: the presenter must last until the
    // result has set paid_ and been shown.
    auto keep = self();
    // The payment holds the window while it runs (a blocking indicator, not the
    // loads' one): a Back or a second tap then would leave a payment whose fate
    // nobody is shown.
    const bool sent = submission_->submit(choice, loadingBlock(true), [keep](const MakePaymentSubmission::Result& result) {
        using Outcome = MakePaymentSubmission::Outcome;
        const bool accepted = result.outcome == Outcome::paid || result.outcome == Outcome::receivedWithoutConfirmation;
        // Set before the indicator is taken down, so no tap can slip in between. For example, an
        // unknown outcome has accepted false but still sets paid_, and Continue stays off; a
        // refused one leaves paid_ false and the user may try again.
        if (accepted || result.outcome == Outcome::unknown) keep->paid_ = true;
        keep->indicateNotLoading([keep, result] {
            switch (result.outcome) {
            case Outcome::paid: {
                ConfirmationViewModel confirmation{.amount = result.amount,
                                                   .date = expressPayToday(),
                                                   .confirmation = result.confirmation.value_or(""),
                                                   .paymentMethodNickName = result.methodName,
                                                   .type = result.type.value_or(rizirara::PaymentType::CreditCard)};
                // The confirmation number may be missing, in which case it is shown as empty text,
                // and a missing type counts as a credit card.
                if (auto screen = keep->viewController()) screen->postPaymentSuccess(confirmation);
                keep->reportPaymentConfirmation(false);
                return;
            }
            case Outcome::receivedWithoutConfirmation:
                PaymentAttempt::showUnconfirmed(*keep, PaymentAttempt::Outcome::acceptedUnreadable);
                return;
            case Outcome::unknown:
                PaymentAttempt::showUnconfirmed(*keep, PaymentAttempt::Outcome::unknown,
                                                PaymentAttempt::kBillPaymentOpenKey);
                return;
            case Outcome::refused:
            case Outcome::invalid:
                keep->handleError(result.error, keep->viewController(), false);
                // Continue was switched off when the post was sent. With paid_ still false this
                // turns it on again, provided the fields are valid.
                keep->userInputValidated(keep->amountField ? std::optional<std::string>(keep->amountField->text())
                                                           : std::nullopt);
                return;
            }
        });
        // Covers the unknown outcome as well as refused and invalid ones, since accepted is false
        // for all three.
        if (!accepted) keep->reportErrorAnalytics(std::string(ExpressPayBilling::PAGE_NAME_EXPRESS_PAY_PAYMENT_ERROR),
                                                  result.error);
    });
    // When submit declines to send, the button keeps its state, because no post is running that it
    // would have to wait for.
    if (!sent) return;
    if (continueButton) continueButton->setEnabled(false);
}

// --- Wallet ------------------------------------------------------------------

void ExpressPayPaymentMethodPresenter::launchApplePay() {
    auto screen = viewController();
    const auto amount = amountValue();
    // Checked before the sheet is made, because the payment request needs a definite sum.
    if (!amount) {
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), screen, true);
        return;
    }
    auto sheet = platform::PaymentAuthorizationViewController::make(
        MakePaymentWalletSheet::paymentRequest(*amount, allowedPaymentNetworks_));
    if (!sheet) return;
    // The answer's closure holds the presenter weakly, as all deferred work
    // here does, not strongly: the post itself does not depend on it (the
    // sheet object keeps itself alive until the sheet has its result), and a
    // presenter that is gone has no screen left to show the outcome on. While
    // the sheet is up it covers the form, so the form cannot be left under it.
    std::weak_ptr<ExpressPayPaymentMethodPresenter> weak = self();
    std::weak_ptr<platform::PaymentAuthorizationViewController> weakSheet = sheet;
    walletSheet_ = std::make_shared<MakePaymentWalletSheet>(
        MakePaymentWalletSheet::billPayment(paymentInteractor()), *amount, paymentsReload(),
        [weak, weakSheet](const MakePaymentWalletSheet::Result& result) {
            auto presenter = weak.lock();
            if (!presenter) return;
            using Outcome = MakePaymentWalletSheet::Outcome;
            // The result is only recorded here. It is shown by walletSheetFinished once the sheet
            // has gone, so that no confirmation or error is put up while the sheet still covers
            // the form.
            presenter->walletOutcome_ = result.outcome;
            if (result.outcome == Outcome::paid) {
                presenter->confirmationModel_ = ConfirmationViewModel{.amount = result.amount,
                                                                      .date = expressPayToday(),
                                                                      .confirmation = result.confirmation.value_or(""),
                                                                      .paymentMethodNickName =
                                                                          getLocalizedString("ApplePay.Title"),
                                                                      .type = rizirara::PaymentType::ApplePay};
                presenter->isApplePaymentSuccess_ = true;
                presenter->paid_ = true;
            } else if (result.outcome == Outcome::receivedWithoutConfirmation || result.outcome == Outcome::unknown) {
                // No second payment from this form: Continue goes off and stays off.
                presenter->paid_ = true;
                presenter->userInputValidated(presenter->amountField
                                                  ? std::optional<std::string>(presenter->amountField->text())
                                                  : std::nullopt);
            } else if (result.outcome != Outcome::cancelled) {
                // A cancelled sheet does not come here and leaves no error, so the form returns
                // without a message and with Continue as it was. A failure without details gets
                // the internal error, so it is not passed over in silence.
                presenter->errorEntity_ = result.error ? result.error
                                                       : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
            }
            if (auto shown = weakSheet.lock()) {
                shown->dismiss(true, [weak, weakSheet] {
                    if (auto owner = weak.lock()) owner->walletSheetFinished(weakSheet.lock());
                });
            } else {
                // With the sheet already gone there is no dismissal to wait for, so the outcome is
                // shown at once.
                presenter->walletSheetFinished(nullptr);
            }
        });
    sheet->setDelegate(walletSheet_);
    if (screen) screen->present(sheet, true);
}

void ExpressPayPaymentMethodPresenter::walletSheetFinished(
    const std::shared_ptr<platform::PaymentAuthorizationViewController>&) {
    // Success is tested first, then the unclear outcomes, then an ordinary error. One call
    // therefore shows one result at most, and nothing at all after a cancel.
    if (isApplePaymentSuccess_ && confirmationModel_) {
        if (auto screen = viewController()) screen->postPaymentSuccess(*confirmationModel_);
        reportPaymentConfirmation(true);
        return;
    }
    // The sheet reloaded the payments of a try it could not confirm.
    using Outcome = MakePaymentWalletSheet::Outcome;
    if (walletOutcome_ == Outcome::receivedWithoutConfirmation) {
        PaymentAttempt::showUnconfirmed(*this, PaymentAttempt::Outcome::acceptedUnreadable);
        return;
    }
    if (walletOutcome_ == Outcome::unknown) {
        // Clears any stored error, so that the notice about the unknown payment is the only
        // message and an old error cannot surface later.
        errorEntity_.reset();
        PaymentAttempt::showUnconfirmed(*this, PaymentAttempt::Outcome::unknown, PaymentAttempt::kBillPaymentOpenKey);
        return;
    }
    if (errorEntity_) {
        // The error is copied before the member is cleared, so it is still there for handleError,
        // while a later cancelled sheet does not show it again.
        auto error = errorEntity_;
        errorEntity_.reset();
        handleError(error, viewController(), true);
    }
}

// --- Analytics ---------------------------------------------------------------

void ExpressPayPaymentMethodPresenter::reportReviewPaymentAnalytics() {
    trackPage(expressPaySubsection(), std::string(ExpressPayBilling::PAGE_NAME_EXPRESS_PAY_REVIEW_PAYMENT),
              expressPaySiteSection());
}

// Shared by both roads. The flag changes just the payment type that is reported: the wallet's
// value when true, the card's when false.
void ExpressPayPaymentMethodPresenter::reportPaymentConfirmation(bool isApplePay) {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(expressPaySubsection(), std::string(ExpressPayBilling::PAGE_NAME_EXPRESS_PAY_CONFIRMATION),
              {{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
               {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), std::string(ExpressPayBilling::SELF_SERVICE_EXPRESS_PAY)},
               {std::string(Keys::KEY_APP_APP_PAYMENT_TYPE),
                std::string(isApplePay ? ExpressPayBilling::PAYMENT_TYPE_APPLEPAY : ExpressPayBilling::PAYMENT_TYPE_CC)}});
}

// Sends the error along with the page view. postPayment calls it for card payments that were not
// accepted.
void ExpressPayPaymentMethodPresenter::reportErrorAnalytics(const std::string& pageName,
                                                            const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(expressPaySubsection(), pageName, expressPaySiteSection(), errorEntity);
}

void ExpressPayPaymentMethodPresenter::cameraIconClickedAnalytics() {
    auto data = expressPaySiteSection();
    // Adds the page of the tap to this call's own copy of the site section data.
    data[std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_PAGENAME_ONLCLICK)] =
        std::string(ExpressPayBilling::PAGE_NAME_ADD_PAYMENT);
    trackAction(expressPaySubsection(), std::string(ExpressPayBilling::ACTION_ID_SKANVO_CLICKED),
                std::string(ExpressPayBilling::PAGE_NAME_EXPRESS_PAY_MAKE_A_PAYMENT), data);
}

} // namespace veltro
