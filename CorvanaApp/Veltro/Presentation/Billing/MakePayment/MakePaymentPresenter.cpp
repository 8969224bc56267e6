/*
 * Loads the payment form's data, picks a default amount and method, and keeps both in step with
 * what the user types or chooses. presentScene starts callAPI, which first deals with a payment
 * left open; loadForm then runs its loads in one group, and when they are done setValues fills the
 * defaults and the view manager builds the screen. Field events and method choices change the held
 * amount, method and expiry date, from which manageRightButton works out whether Next is on. The
 * submission reads those same fields, so they have to match what the form shows.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentPresenter.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/OpenPaymentNotice.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/StoredMethodChoice.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewManager.hpp"
#include "Platform/UI/Button.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/OneTimePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentUtils.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"

namespace veltro {

using Analytics = AnalyticsConstants;

// The cast is unchecked, which holds because the pointer refers to this very object. The result is
// null once no shared owner is left. Callers that start asynchronous work store it as a weak
// pointer, so a pending answer does not keep the presenter alive.
std::shared_ptr<MakePaymentPresenter> MakePaymentPresenter::self() {
    return std::static_pointer_cast<MakePaymentPresenter>(appBaseWeak().lock());
}

// Null when the screen is gone or is of another type, so callers test it before use.
std::shared_ptr<MakePaymentViewController> MakePaymentPresenter::viewController() const {
    return std::dynamic_pointer_cast<MakePaymentViewController>(viewControllerObject());
}

std::shared_ptr<rizirara::PaymentInteractor> MakePaymentPresenter::paymentInteractor() {
    // Made on first use, so one set beforehand through setPaymentInteractor is used and the
    // default is not created. The other interactors follow the same pattern in loadForm.
    if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
    return paymentInteractor_;
}
void MakePaymentPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    paymentInteractor_ = std::move(interactor);
}
void MakePaymentPresenter::setBillingSummaryInteractor(std::shared_ptr<rizirara::BillingSummaryInteractor> interactor) {
    billingSummaryInteractor_ = std::move(interactor);
}
void MakePaymentPresenter::setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor) {
    paymentMethodInteractor_ = std::move(interactor);
}
void MakePaymentPresenter::setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor) {
    configurationInteractor_ = std::move(interactor);
}

rizirara::ShowStatusBlock MakePaymentPresenter::loadingBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

// --- Loading -------------------------------------------------------------------

std::shared_ptr<MakePaymentViewManager> MakePaymentPresenter::viewManager() {
    // Kept after the first call, because optionSelected later asks this same manager for the
    // ownership question it put on screen.
    if (!viewManager_) viewManager_ = std::make_shared<MakePaymentViewManager>(self());
    return viewManager_;
}

void MakePaymentPresenter::presentScene() {
    if (auto screen = viewController()) {
        // Field events reach this presenter through this delegate and end in the carrierTextField
        // methods below. It needs the screen, so it is not made without one, while the data loads
        // either way.
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
    }
    callAPI();
}

// Clears what belongs to the previous load. An old error would otherwise be handed to whenLoaded
// as if this load had failed. The amount, the method id and a held one-time card or account are
// left alone, so what the user entered survives a reload.
void MakePaymentPresenter::reset() {
    errorEntity_.reset();
    paymentMethodEntity_.reset();
}

void MakePaymentPresenter::callAPI() {
    reset();
    // The pass is taken once here and goes both to the notice and to the loads, so the two belong
    // to the same round of loading.
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<MakePaymentPresenter> weak = self();
    // Nothing is offered before what became of a payment left open is known.
    OpenPaymentNotice::first(appBaseWeak(), OpenPaymentNotice::Road::form, loadingBlock(), pass, [weak, pass] {
        if (auto p = weak.lock()) p->loadForm(pass);
    });
}

void MakePaymentPresenter::loadForm(LoadPass pass) {
    // The loads below share this group, and whenLoaded at the end waits on it. A new load has to
    // be added before that call and be given the same Pass.
    platform::DispatchGroup group;
    const PaymentFormLoads::Pass load{appBaseWeak(), group, pass, loadingBlock()};
    std::weak_ptr<MakePaymentPresenter> weak = self();
    // Several loads can fail in one pass. Each failure is reported, but errorEntity_ holds one
    // error, so the last to arrive is the one whenLoaded gets.
    const auto failedAndReported = [weak](std::shared_ptr<ErrorEntity> error) {
        if (auto p = weak.lock()) {
            p->errorEntity_ = std::move(error);
            p->reportErrorAnalytics(p->errorEntity_);
        }
    };
    // Keeps the error without sending an event; used for the ownership texts.
    const auto failed = [weak](std::shared_ptr<ErrorEntity> error) {
        if (auto p = weak.lock()) p->errorEntity_ = std::move(error);
    };
    if (!billingSummaryInteractor_) billingSummaryInteractor_ = std::make_shared<rizirara::BillingSummaryInteractorImpl>();
    // The loads write straight into the presenter's fields as they answer, in no fixed order. None
    // of these callbacks may rely on another's result; work that needs several of them belongs in
    // the last block of whenLoaded.
    PaymentFormLoads::billingSummary(
        load, billingSummaryInteractor_,
        [weak](auto status) { if (auto p = weak.lock()) p->financialStatus_ = std::move(status); }, failedAndReported);
    PaymentFormLoads::futurePayments(
        load, paymentInteractor(),
        [weak](FuturePayments list) { if (auto p = weak.lock()) p->futurePaymentsEntity_ = std::move(list); },
        failedAndReported);
    if (!paymentMethodInteractor_) paymentMethodInteractor_ = std::make_shared<rizirara::PaymentMethodInteractorImpl>();
    PaymentFormLoads::primaryMethodsAndAutopay(
        load, paymentMethodInteractor_,
        [weak](MethodList methods, bool hasAutopay) {
            if (auto p = weak.lock()) {
                p->paymentMethods_ = std::move(methods);
                p->autopay_ = hasAutopay;
            }
        },
        failedAndReported);
    if (!configurationInteractor_) configurationInteractor_ = std::make_shared<rizirara::ConfigurationInteractorImpl>();
    PaymentFormLoads::ownershipTexts(
        load, configurationInteractor_,
        [weak](PaymentFormLoads::OwnershipTexts texts) {
            if (auto p = weak.lock()) {
                p->poofQuestion_ = std::move(texts.question);
                p->poofDisclaimer_ = std::move(texts.disclaimer);
            }
        },
        failed, failed);
    // Later answers of the networks only overwrite them.
    PaymentFormLoads::walletNetworks(load, paymentInteractor(), false, [weak](auto networks, bool supported) {
        if (auto p = weak.lock()) {
            p->isApplePaySupported_ = supported;
            p->allowedNetworks_ = std::move(networks);
        }
    });
    // A policy that does not load leaves the brands as they were.
    PaymentFormLoads::paymentPolicy(load, paymentInteractor(), [weak](auto policy) {
        if (auto p = weak.lock()) p->paymentPolicy_ = std::move(policy);
    });
    // Called after the loads above have been given the group. The error is passed as a function,
    // not a value, because at this point the loads may not have answered yet.
    PaymentFormLoads::whenLoaded(
        load, [weak] { auto p = weak.lock(); return p ? p->errorEntity_ : nullptr; },
        [weak] {
            auto p = weak.lock();
            // Without these two results the form is not built, even if no error was kept.
            if (!p || !p->financialStatus_ || !p->autopay_) return;
            // The defaults are set before build, so the screen is built with an amount and a
            // method already chosen.
            p->setValues();
            p->reportPageAnalytics();
            p->viewManager()->build();
        });
}

// --- Defaults ------------------------------------------------------------------

std::vector<rizirara::CardType> MakePaymentPresenter::getallowedPaymentMethods() const {
    // The policy pointer is null until one has loaded, so acceptedBrands is also asked without a
    // policy.
    return PaymentAmountChecks::acceptedBrands(paymentPolicy_.get());
}

// What the user has already chosen wins over the defaults. The wallet is left as it is, then a
// held one-time card or account, then the stored method whose id is held; failing those, the
// primary or first stored method is taken.
void MakePaymentPresenter::setValues() {
    if (paymentMethodId_ == kApplePayId) return;
    // The total due is just a starting value. With 45.20 due, a first load sets 45.20; if the user
    // then types 20.00, a reload leaves 20.00 in place.
    if (!postPaymentAmount_ && financialStatus_) postPaymentAmount_ = financialStatus_->totalDue;
    if (oneTimeCredit_ || oneTimeChecking_) return;
    if (paymentMethodId_ && paymentMethods_) {
        // The id can come from a choice made before this load, so the entity is looked up again in
        // the fresh list. An id no longer in the list falls through to the default below.
        if (auto named = StoredMethodChoice::withId(*paymentMethods_, *paymentMethodId_)) {
            setPaymentInfo(named);
            return;
        }
    }
    auto chosen = paymentMethods_ ? StoredMethodChoice::primaryOrFirst(*paymentMethods_) : nullptr;
    // Set even when nothing was found, so an entity does not outlast the list it came from.
    // setPaymentInfo is skipped then, as it dereferences its argument.
    paymentMethodEntity_ = chosen;
    if (chosen) setPaymentInfo(chosen);
}

// Makes a stored method the one paid with: id, entity, ownership, name and drawn card are replaced
// together, so they describe the same method. The argument must not be null.
void MakePaymentPresenter::setPaymentInfo(const std::shared_ptr<rizirara::PaymentMethodEntity>& method) {
    paymentMethodId_ = method->id;
    paymentMethodEntity_ = method;
    isAOOwned_ = rizirara::CardAOOwnedConversion::convertToBool(method->isCardAOOwned);
    // A card saved without a nickname is named by its kind and last digits,
    // on the form, the review and the confirmation alike.
    paymentMethodNickName_ = PaymentAmountChecks::storedMethodName(*method);
    if (!method->type || !method->number) {
        // A method whose kind or number is not known has no card to draw; the
        // one drawn before belongs to another method and must not stand for
        // the method that will be paid with.
        paymentModel_.reset();
        return;
    }
    // The kind and number are dereferenced here, which the early return above makes possible. The
    // name is the one just worked out, so the card and the review agree.
    paymentModel_ = PaymentMethodViewModel{.expDate = method->expDate,
                                           .type = *method->type,
                                           .cardImage = std::nullopt,
                                           .number = *method->number,
                                           .isCardAOOwned = isAOOwned_,
                                           .nickName = paymentMethodNickName_};
}

// Gives the text of the method row and whether it names a method; false goes with the invitation
// to add one. Despite its name it can also change the choice: with no method to name and the
// wallet supported, it selects the wallet.
std::pair<std::string, bool> MakePaymentPresenter::getDefaultPaymentMethod() {
    if (paymentModel_ && paymentModel_->nickName) return {*paymentModel_->nickName, true};
    if (paymentModel_) return {PaymentAmountChecks::getNickName(paymentModel_->type, paymentModel_->number), true};
    // A stored method without a card to draw is still the one chosen: the row
    // names it as the review does, and the wallet does not take its place.
    if (paymentMethodEntity_ && paymentMethodId_ == paymentMethodEntity_->id) return {methodDisplayName(), true};
    if (!isApplePaySupported_) return {getLocalizedString("AddPayment.title"), false};
    // From here on the wallet counts as chosen: nextClicked takes the wallet road, and setValues
    // leaves the choice alone on a reload.
    paymentMethodId_ = kApplePayId;
    return {getLocalizedString("ApplePay.Title"), true};
}

// --- Amount entry --------------------------------------------------------------

std::optional<double> MakePaymentPresenter::totalDue() const {
    // No value means the total is not known yet. The validity checks receive it in that form, not
    // as a zero that would read as nothing owed.
    if (!financialStatus_) return std::nullopt;
    return financialStatus_->totalDue;
}

std::string MakePaymentPresenter::amountChanged(const std::string& text) {
    // A cleared field becomes 0.00, so emptying it does not leave the previous amount held. The
    // returned text goes back into the field, and the amount is read from that same text.
    const std::string formatted = text.empty() ? "0.00" : StringFormatting::getAmountString(text);
    postPaymentAmount_ = veltroui::Formatters::getAmountValue(formatted);
    return formatted;
}

std::string MakePaymentPresenter::amountEndedEditing(const std::string& text) {
    const std::string display = veltroui::Formatters::formatForCurrencyDisplay(text);
    // Parsed from the formatted text and not from the raw input, so the amount held is the one the
    // user sees once the field is left.
    postPaymentAmount_ = veltroui::Formatters::getAmountValue(display);
    return display;
}

void MakePaymentPresenter::carrierTextFieldDidBeginEditing(platform::TextField& field) {
    // The delegate serves more than one field, so fields are told apart by address. Only the
    // amount switches to its editable form, the reverse of the currency format applied when
    // editing ends.
    if (!amountField || &field != amountField.get() || field.text().empty()) return;
    field.setText(veltroui::Formatters::formatToEditableString(field.text()));
}

void MakePaymentPresenter::carrierTextFieldChanged(platform::TextField& field) {
    if (amountField && &field == amountField.get()) {
        // setText comes after amountChanged has stored the amount, so field and stored amount come
        // from one formatted text.
        if (amountField->isValid()) field.setText(amountChanged(field.text()));
        // Next is off while the amount cannot be paid: the field says why as it is typed.
        checkAmountField();
    } else if (expirydateField && &field == expirydateField.get()) {
        expiryDate_ = field.text();
    }
    // Runs after either field has been stored, because both the amount and the expiry date decide
    // whether Next is on.
    manageRightButton();
}

void MakePaymentPresenter::carrierTextFieldDidEndEditing(platform::TextField& field) {
    if (!amountField || &field != amountField.get()) return;
    field.setText(amountEndedEditing(field.text()));
    checkAmountField();
}

void MakePaymentPresenter::carrierTextFieldShouldReturn(platform::TextField& field) {
    if (!amountField || &field != amountField.get()) return;
    // The return key moves on from the amount to the expiry date; without such a field the focus
    // is not moved.
    if (expirydateField) expirydateField->becomeFirstResponder();
}

void MakePaymentPresenter::checkAmountField() {
    // Judges the text in the field, not the stored amount, so the message fits what the user is
    // looking at.
    const std::string text = amountField ? amountField->text() : std::string();
    auto cell = amountField ? amountField->parentView() : nullptr;
    if (!cell) return;
    if (auto error = checkAmount(text)) {
        cell->showError(*error);
    } else {
        // Hidden as soon as the text passes, or the old message would stay under a corrected
        // amount.
        cell->hideError();
    }
}

void MakePaymentPresenter::expiryDateChanged(const std::string& text) {
    // Does the same as the expiry branch of carrierTextFieldChanged, for a caller that has the
    // text but no field.
    expiryDate_ = text;
    manageRightButton();
}

std::optional<std::string> MakePaymentPresenter::checkAmount(const std::string& text) const {
    // No value means the amount can be paid. isValidAmount alone decides that; the method below
    // just finds the words for a refusal.
    if (rizirara::PaymentUtils::isValidAmount(text, totalDue())) return std::nullopt;
    return setInvalidAmountFieldString(text);
}

// Changes nothing despite its name; it returns the message. Call it for a text already refused,
// since it has a message even for a good amount.
std::string MakePaymentPresenter::setInvalidAmountFieldString(const std::string& text) const {
    // A text that is no number is judged by the validity rule alone.
    const auto value = veltroui::Formatters::getAmountValue(text);
    if (value) {
        // The sign is dropped before the limits are compared, so -3.00 is measured as 3.00. A
        // negative amount of ordinary size therefore passes both limits and ends with the general
        // message, as does a text that is no number.
        const double magnitude = *value < 0 ? -*value : *value;
        if (magnitude < PaymentAmountChecks::minimumAmount()) return PaymentAmountChecks::invalidMinAmountString();
        if (magnitude > PaymentAmountChecks::maximumAmount()) return PaymentAmountChecks::amountExceedsString();
    }
    return getLocalizedString("Billing.PaymentAmount.Label");
}

// --- Method choice -------------------------------------------------------------

void MakePaymentPresenter::paymentMethodClicked() {
    paymentModel_.reset();
    auto chooser = std::dynamic_pointer_cast<SelectPaymentViewController>(
        Utils::getStoryboardInitialViewController("SelectPayment"));
    if (!chooser) return;
    if (auto listPresenter = chooser->selectPaymentPresenter()) {
        // The presenter is set as both delegates before the push, so a choice made in the list, or
        // a method added from there, can be passed back to the form.
        listPresenter->setDelegate(self());
        listPresenter->setAddPaymentDelegate(self());
        // The chooser ticks the method the form holds now, not the account's primary one.
        listPresenter->setSelectedId(paymentMethodId_);
    }
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(chooser, true);
}

void MakePaymentPresenter::addPaymentMethodClicked() {
    auto addScreen = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentMethod"));
    if (!addScreen) return;
    if (auto addPresenter = addScreen->presenter()) addPresenter->setDelegate(self());
    // Set, like the delegate, before the screen is pushed, so both are in place when it appears.
    addScreen->addCardFromMakePayment = true;
    auto screen = viewController();
    if (auto navigation = screen ? screen->navigationController() : nullptr)
        navigation->pushViewController(addScreen, true);
}

void MakePaymentPresenter::selectedPayment(const std::string& id) {
    // The method chosen last is the one paid with: a held one-time method goes.
    paymentMethodId_ = id;
    oneTimeCredit_.reset();
    oneTimeChecking_.reset();
    // The date was typed for the method chosen before. Left in place, an expired one would keep
    // Next off for the new method.
    expiryDate_.reset();
}

void MakePaymentPresenter::payment(const std::string& id) {
    paymentMethodId_ = id;
    expiryDate_.reset();
}

void MakePaymentPresenter::localSavedCredit(const std::string& number, const std::string& securityCode,
                                            const std::string& expDate, const std::string& name,
                                            const std::string& zip, bool isCardAOOwned, const std::string& nickName) {
    // A one-time card replaces both a stored method and a one-time checking account. Without an
    // id, isNextEnabled gets to its one-time branches, and setValues sees the held card and keeps
    // it on a reload.
    paymentMethodId_.reset();
    oneTimeChecking_.reset();
    expiryDate_.reset();
    oneTimeCredit_ = std::make_shared<rizirara::OneTimePaymentRequestEntity>(
        0, rizirara::PaymentType::CreditCard, number, securityCode, expDate, name, zip, isCardAOOwned);
    // Set here because setValues returns early for a one-time method and so does not fill in the
    // card to draw.
    paymentModel_ = PaymentMethodViewModel{.expDate = expDate,
                                           .type = rizirara::PaymentType::CreditCard,
                                           .cardImage = std::nullopt,
                                           .number = number,
                                           .isCardAOOwned = isCardAOOwned,
                                           .nickName = nickName};
    paymentMethodNickName_ = nickName;
}

void MakePaymentPresenter::localSavedChecking(const std::string& number, const std::string& routingNumber,
                                              const std::string& nickName) {
    // The counterpart of localSavedCredit: the id and the one-time card go, so the account is the
    // method held.
    paymentMethodId_.reset();
    oneTimeCredit_.reset();
    expiryDate_.reset();
    oneTimeChecking_ = std::make_shared<rizirara::OneTimePaymentCheckingRequestEntity>(
        0, rizirara::PaymentType::Checking, number, routingNumber);
    // A checking account has neither an expiry date nor an answer about card ownership, so both
    // stay unset.
    paymentModel_ = PaymentMethodViewModel{.expDate = std::nullopt,
                                           .type = rizirara::PaymentType::Checking,
                                           .cardImage = std::nullopt,
                                           .number = number,
                                           .isCardAOOwned = std::nullopt,
                                           .nickName = nickName};
    paymentMethodNickName_ = nickName;
}

void MakePaymentPresenter::optionSelected(CreditCardOwnershipView&) {
    // The view passed in is not used; the answer is read from the one the manager holds.
    // viewManager_ is read directly, because calling viewManager() would create a manager just to
    // find no question in it.
    auto question = viewManager_ ? viewManager_->creditCardOwnershipView() : nullptr;
    // Without a question on screen there is no answer, which is different from the answer no:
    // isNextEnabled treats the two differently.
    isAOOwned_ = question ? question->isAccountOwner() : std::nullopt;
    manageRightButton();
}

// --- Screen actions ------------------------------------------------------------

bool MakePaymentPresenter::isAmountAcceptable() const {
    char buffer[64];
    // The checks take text, so the amount is written out first: 25.5 becomes 25.500000. A missing
    // amount becomes 0.000000 and fails the test for more than zero.
    std::snprintf(buffer, sizeof buffer, "%f", postPaymentAmount_.value_or(0));
    return rizirara::PaymentUtils::isValidAmount(buffer, totalDue()) &&
           rizirara::PaymentUtils::isValueGreaterThanZero(buffer);
}

bool MakePaymentPresenter::isNextEnabled() const {
    const bool amountOk = isAmountAcceptable();
    // No expiry date typed means nothing to hold against the method; a date counts once it is
    // there.
    const bool expired = expiryDate_ && hasExpirationDateExpired(*expiryDate_);
    if (amountOk && paymentMethodId_ && !paymentMethodId_->empty() && !expired) {
        const bool isChecking = paymentMethodEntity_ && paymentMethodEntity_->type == rizirara::PaymentType::Checking;
        const bool ownershipUnknown = paymentMethodEntity_ &&
                                      paymentMethodEntity_->isCardAOOwned == rizirara::CardAOOwned::undefined;
        // Next waits just for a method that is not a checking account, whose ownership is
        // undefined and whose question is unanswered. isAOOwned_ is tested for having a value, not
        // for being true: for such a card Next is off without an answer and on after either yes or
        // no.
        return !(!isChecking && !isAOOwned_ && ownershipUnknown);
    }
    // Reached when no usable id is held, as after localSavedCredit or localSavedChecking. A
    // one-time method needs nothing more than an acceptable amount.
    if (oneTimeChecking_ && amountOk) return true;
    if (oneTimeCredit_ && amountOk) return true;
    return paymentMethodId_ == kApplePayId && amountOk;
}

// Has to be called after a change to the amount, the method, the expiry date, the ownership answer
// or paymentOutcomeOpen_, as the button does not follow those fields by itself.
void MakePaymentPresenter::manageRightButton() {
    if (!nextButton) return;
    // An open payment outweighs a form that is otherwise complete.
    const bool on = !paymentOutcomeOpen_ && isNextEnabled();
    nextButton->setEnabled(on);
    // Off, Next says what it waits for: an amount it can take, else a way to pay.
    std::string reason;
    if (!on && !paymentOutcomeOpen_) {
        const auto money = [](double amount) { return Utils::doubleToCurrency(amount).value_or(""); };
        // The amount is looked at first: an amount of 0 gives the text with the allowed range. If
        // the amount is fine, the text asks for a method, also when one is held but its date has
        // expired or its ownership question is open.
        reason = isAmountAcceptable() ? getLocalizedString("EditPayment.Next.NeedsMethod")
                                      : StringFormatting::format(getLocalizedString("EditPayment.Next.AmountRange"),
                                                                 {money(rizirara::MIN_PAYMENT_AMOUNT()),
                                                                  money(rizirara::MAX_PAYMENT_AMOUNT())});
    }
    // Set on each call, so an empty reason clears the one from before when Next comes on, and an
    // open payment shows none.
    nextButton->setDisabledReason(reason);
}

void MakePaymentPresenter::dateFieldClicked() {
    // The date cannot be changed here, so a tap just explains. The review and the confirmation
    // take the current day.
    showMessageAlert(getLocalizedString("EditPayment.Date.FutureMessage"), false);
}

void MakePaymentPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void MakePaymentPresenter::showTermsAndConditions() {
    if (auto screen = viewController())
        screen->showTermsAlert(getLocalizedString("termsandconditions.Title"),
                               getLocalizedString("EditPayment.CheckingAccountT&Cs"));
}

void MakePaymentPresenter::reportPageAnalytics() {
    // Sent from loadForm once the data is there, so a load that fails does not count as a page
    // view and a successful reload counts again.
    trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(Analytics::BillingConstants::PAGE_NAME_MAKE_PAYMENT),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_SITE_SECTION),
                std::string(Analytics::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
               {std::string(Analytics::KeyDefinitions::KEY_APP_SELF_SERVICE_INITIATION),
                std::string(Analytics::KeyValues::KEY_VALUE_TRUE)},
               {std::string(Analytics::KeyDefinitions::KEY_APP_SELF_SERVICE_TYPE),
                std::string(Analytics::BillingConstants::ID_APP_PAY_BILL)}});
}

void MakePaymentPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    // Shared by the loads, the submission and the wallet. The empty braces stand where
    // reportPageAnalytics passes its extra values, so that the error lands in the parameter after
    // them.
    trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(Analytics::BillingConstants::PAGE_NAME_EDIT_PAYMENT), {}, errorEntity);
}

void MakePaymentPresenter::reportPOOFAnalytics() {
    trackPage(std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(Analytics::BillingConstants::PAGE_NAME_POOF_DISPLAYED));
}

} // namespace veltro
