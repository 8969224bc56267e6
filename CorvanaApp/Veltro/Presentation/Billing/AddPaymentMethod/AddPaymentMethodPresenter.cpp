/*
 * Runs the add-payment form from loading to saving. presentScene() starts three requests in one
 * dispatch group, and formLoaded() then builds the form for segmentType or shows the error. Text
 * edits, the card scanner and the ownership choice lead to userInputValidated(), which sets
 * whether Save can be tapped. A tap on Save goes one of four ways, by card or bank account and by
 * wallet or one-time use; the wallet ways submit the method, the one-time ways have it checked and
 * hand the typed values to the delegate. Each way must call its done callback, which ends the
 * guarded tap.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/TextFieldValidationType.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPayment/TableViewCell/AcceptedBrandsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewModelBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingControllermanager.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/BillingLandingViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/CardScannerView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SegmentedControl.hpp"
#include "Platform/UI/Switch.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodCheckingRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodCreditRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodValidationRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {
using BillingNames = AnalyticsConstants::BillingConstants;

std::string addPaymentBillingSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING);
}

} // namespace

AddPaymentMethodPresenter::AddPaymentMethodPresenter()
    : paymentMethodInteractor_(std::make_shared<rizirara::PaymentMethodInteractorImpl>()),
      paymentInteractor_(std::make_shared<rizirara::PaymentInteractorImpl>()),
      configurationInteractor_(std::make_shared<rizirara::ConfigurationInteractorImpl>()) {}

// Gives a strong pointer to this presenter. Callbacks that capture it keep the presenter alive
// until they are dropped; those that should not do so store it in a weak pointer.
std::shared_ptr<AddPaymentMethodPresenter> AddPaymentMethodPresenter::self() {
    return std::static_pointer_cast<AddPaymentMethodPresenter>(appBaseWeak().lock());
}

std::shared_ptr<AddPaymentMethodViewController> AddPaymentMethodPresenter::viewController() const {
    return std::dynamic_pointer_cast<AddPaymentMethodViewController>(viewControllerObject());
}

std::shared_ptr<AddPaymentMethodViewModelBuilder> AddPaymentMethodPresenter::viewManager() {
    // Made on first use because self() needs the shared pointer that owns the presenter, which
    // does not exist yet in the constructor. It is then kept, so the ownership view and the
    // accepted brands are asked of the same builder that built the form.
    if (!viewManager_) viewManager_ = std::make_shared<AddPaymentMethodViewModelBuilder>(self());
    return viewManager_;
}

void AddPaymentMethodPresenter::setPaymentMethodInteractor(
    std::shared_ptr<rizirara::PaymentMethodInteractor> interactor) {
    // A new interactor serves only the calls made from now on. Set it before presentScene() if the
    // whole load is to go through it.
    paymentMethodInteractor_ = std::move(interactor);
}

void AddPaymentMethodPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    paymentInteractor_ = std::move(interactor);
}

void AddPaymentMethodPresenter::setConfigurationInteractor(
    std::shared_ptr<rizirara::ConfigurationInteractor> interactor) {
    configurationInteractor_ = std::move(interactor);
}

// ---- Loading

void AddPaymentMethodPresenter::reset() {
    // An error left from an earlier load would make formLoaded() fail one that went well, and an
    // old policy would still give its brands after the new policy request failed. isFirstPayment_
    // and the two texts are not cleared; they keep their values until an answer replaces them.
    errorEntity_.reset();
    paymentPolicy_.reset();
}

void AddPaymentMethodPresenter::presentScene() {
    reset();
    // The pass marks this load. When a newer one has begun, formLoaded() sees that its pass is no
    // longer current and leaves the form alone.
    const auto pass = beginLoadPass();
    platform::DispatchGroup group;
    std::weak_ptr<AddPaymentMethodPresenter> weak = self();
    // The status is shown only while the presenter lives, but the work handed in is run either
    // way, so that a presenter that has gone does not swallow it.
    rizirara::ShowStatusBlock showStatus = [weak](std::function<void()> work) {
        if (auto presenter = weak.lock()) {
            presenter->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
    getAemContent(group, pass, showStatus);
    getPaymentMethods(group, pass, showStatus);
    callPaymentPolicy(group, pass, showStatus);
    auto keep = self();
    // Runs once the three requests have each left the group. Each enters before it is started, so
    // an answer that arrives at once cannot empty the group early. The strong pointer keeps the
    // presenter until the form is built.
    group.notify(platform::DispatchQueue::main(), [keep, pass] {
        keep->indicateNotLoading([keep, pass] { keep->formLoaded(pass); });
    });
}

void AddPaymentMethodPresenter::formLoaded(LoadPass pass) {
    if (!isCurrentLoadPass(pass)) return;
    // The error comes from the texts or from the payment methods. A failed policy request sets
    // none, so the form is then built without a policy.
    if (errorEntity_) {
        // The segment is put back before the failure is shown, so that the form behind the message
        // and the selected segment agree.
        keepTheShownForm();
        failLoad(pass, errorEntity_, false);
        return;
    }
    // Both values are dereferenced below: the payment methods' answer sets the first, and the
    // segment must have been chosen by the time the load ends.
    if (!isFirstPayment_ || !segmentType) return;
    viewManager()->buildUI(*segmentType, *isFirstPayment_);
    // Recorded only after a build, so during a failed switch it still names the form that is on
    // screen.
    builtSegment_ = segmentType;
    loadSucceeded(pass);
    if (*segmentType == PaymentMethodSegmentType::CreditCard) {
        reportAddCCAnalytics();
    } else {
        reportAddACHAnalytics();
    }
}

// A switch of form whose load failed leaves the form that was on screen: the
// segment says it again and its fields are checked and saved as before, so
// that Save never sends the other form's fields, nor stays stuck.
void AddPaymentMethodPresenter::keepTheShownForm() {
    // There is nothing to put back when no form was built yet or when the same form was being
    // reloaded. Otherwise, with the card form built and a failed switch to the bank form,
    // segmentType returns to CreditCard and the segment to index 0.
    if (!builtSegment_ || builtSegment_ == segmentType) return;
    segmentType = builtSegment_;
    auto screen = viewController();
    if (auto segment = screen ? screen->paymentTypeSelectionSegment() : nullptr) {
        segment->setSelectedSegmentIndex(*builtSegment_ == PaymentMethodSegmentType::CreditCard ? 0 : 1);
    }
    // The flag must be cleared first, because userInputValidated() returns early while it is set.
    // The segment's index is already back by now, so the check reads the fields of the form that
    // is shown.
    segmentInTransition = false;
    userInputValidated();
}

void AddPaymentMethodPresenter::getAemContent(platform::DispatchGroup group, LoadPass pass,
                                              rizirara::ShowStatusBlock showStatusBlock) {
    // Entered before the request starts. The matching leave is a separate argument of answerFor
    // rather than part of the handler, where the early return for a presenter that has gone would
    // skip it.
    group.enter();
    auto configuration = configurationInteractor_;
    std::weak_ptr<AddPaymentMethodPresenter> weak = self();
    configuration->getData(
        answerFor<>(pass,
                    [weak, configuration] {
                        auto me = weak.lock();
                        if (!me) return;
                        me->poofQuestion_ = configuration->getString(std::string(rizirara::ConstantKeys::POOFQuestion));
                        me->poofDisclaimer_ =
                            configuration->getString(std::string(rizirara::ConstantKeys::POOFDisclaimer));
                        // A request that succeeds but lacks either text still fails the load. Only
                        // the failure answer below reports an error page; this case just sets the
                        // error.
                        if (!me->poofQuestion_ || !me->poofDisclaimer_) {
                            me->errorEntity_ = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL,
                                                                             std::nullopt, "AEM Content recieved nil");
                        }
                    },
                    [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto me = weak.lock();
                if (!me) return;
                // The requests share this one field: if the texts and the payment methods both
                // fail, the later answer is the one shown, though each has reported its own.
                me->errorEntity_ = error;
                me->reportErrorAnalytics(std::string(BillingNames::PAGE_NAME_ADD_PAYMENT), error);
            },
            [group]() mutable { group.leave(); }),
        showStatusBlock);
}

void AddPaymentMethodPresenter::getPaymentMethods(platform::DispatchGroup group, LoadPass pass,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<AddPaymentMethodPresenter> weak = self();
    paymentMethodInteractor_->getPaymentMethods(
        answerFor<std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>>(
            pass,
            [weak](std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> methods) {
                // An empty list means that the method being added is the first, which later forces
                // the primary switch on in saveSwitchChanged().
                if (auto me = weak.lock()) me->isFirstPayment_ = methods.empty();
            },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass,
            [weak](std::shared_ptr<ErrorEntity> error) {
                auto me = weak.lock();
                if (!me) return;
                me->errorEntity_ = error;
                me->reportErrorAnalytics(std::string(BillingNames::PAGE_NAME_ADD_PAYMENT), error);
                // A failed list counts as a first payment. formLoaded() stops at the error before
                // it reads this, but the value stays until the next answer.
                me->isFirstPayment_ = true;
            },
            [group]() mutable { group.leave(); }),
        showStatusBlock);
}

void AddPaymentMethodPresenter::callPaymentPolicy(platform::DispatchGroup group, LoadPass pass,
                                                  rizirara::ShowStatusBlock showStatusBlock) {
    group.enter();
    std::weak_ptr<AddPaymentMethodPresenter> weak = self();
    // The failure answer does nothing but leave the group: the policy is optional, and without it
    // getallowedPaymentMethods() returns an empty list.
    paymentInteractor_->getPaymentPolicy(
        answerFor<std::shared_ptr<rizirara::PaymentPolicyEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::PaymentPolicyEntity> policy) {
                if (auto me = weak.lock()) me->paymentPolicy_ = policy;
            },
            [group]() mutable { group.leave(); }),
        [group](std::shared_ptr<ErrorEntity>) mutable { group.leave(); }, showStatusBlock);
}

// Lists the card brands the policy allows for bill payment, in the policy's order and without
// repeats. The wallet and one-time use have separate limits. If the policy, the bill-pay entry or
// its limits are missing, the list is empty, which says that nothing is known rather than that no
// card is accepted.
std::vector<rizirara::CardType> AddPaymentMethodPresenter::getallowedPaymentMethods(bool isWallet) const {
    std::vector<rizirara::CardType> allowed;
    if (!paymentPolicy_ || !paymentPolicy_->minMaxAmounts) return allowed;
    const auto& entries = *paymentPolicy_->minMaxAmounts;
    auto billPay = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.transactionType == rizirara::PaymentPolicyEntity::TransactionType::billPay;
    });
    if (billPay == entries.end()) return allowed;
    const auto& limits = isWallet ? billPay->wallet : billPay->nonWallet;
    if (!limits || !limits->allowedPaymentMethods) return allowed;
    for (auto method : *limits->allowedPaymentMethods) {
        std::string name(rawValue(method));
        // The brand is looked up by its lower-case name, so a raw value "VISA" would be asked for
        // as "visa". The unsigned char parameter matters: std::tolower is undefined for negative
        // values, which a plain char can hold.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        auto brand = rizirara::CardType::fromCardName(name);
        // Two methods can map to one brand. The first keeps its place and the second is skipped,
        // so methods giving brands A, B, A yield A, B.
        if (std::find(allowed.begin(), allowed.end(), brand) == allowed.end()) allowed.push_back(brand);
    }
    return allowed;
}

// ---- Fields

void AddPaymentMethodPresenter::setTextValidator() {
    auto screen = viewController();
    if (!screen) return;
    // Needs a screen and does nothing without one. The screen is handed to the new delegate
    // object, and the presenter registers with it to hear of field changes; the member keeps that
    // object alive.
    carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
    carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
}

// Goes by the segment as it stands now, not by segmentType: index 0 is the card form, the same
// numbering keepTheShownForm() writes. Without a screen or a segment the answer is false, which
// callers treat as the bank form.
bool AddPaymentMethodPresenter::isCardForm() const {
    auto screen = viewController();
    auto segment = screen ? screen->paymentTypeSelectionSegment() : nullptr;
    return segment && segment->selectedSegmentIndex() == 0;
}

void AddPaymentMethodPresenter::userInputValidated() {
    // During a switch of form the segment may already name one form while the fields belong to the
    // other, so the button is left as it was.
    if (!viewController() || segmentInTransition) return;
    auto fieldValid = [](const std::shared_ptr<ValidatingField>& field) { return field && field->isValid(); };
    bool valid = true;
    if (!isCardForm()) {
        valid = fieldValid(accountNumberField) && fieldValid(routingNumberField) && fieldValid(nicknameField);
    } else {
        // The order matters: && stops at the first failure, so cardNumberField is known to exist
        // by the time its text is read for the security code. That code is judged together with
        // the number because its valid length depends on the card.
        valid = fieldValid(cardNumberField) && fieldValid(nameField) && fieldValid(expirationDateField) &&
                fieldValid(zipcodeField) && fieldValid(nicknameField) && cvvField &&
                cvvField->isCvvValid(cardNumberField->text());
        if (valid) {
            // Either answer to the ownership question will do; only an unanswered one keeps Save
            // off.
            auto ownership = viewManager()->creditCardOwnershipView();
            valid = ownership && ownership->isAccountOwner().has_value();
        }
    }
    if (saveButton) saveButton->setEnabled(valid);
}

void AddPaymentMethodPresenter::carrierTextFieldChanged(platform::TextField& field) {
    if (!viewController()) return;
    // Null for a text field of another class. Such a field skips the security code check but still
    // leads to the general one.
    auto* changed = dynamic_cast<ValidatingField*>(&field);
    // A changed card number can make a code already typed wrong, for example three digits once the
    // number becomes that of a card with a four-digit code. An empty code is left alone, so that
    // no error appears before the user has typed one.
    if (isCardForm() && changed && changed->hasKind(TextFieldValidationType::Kind::CardNumber) && cvvField &&
        !cvvField->text().empty()) {
        if (auto cell = cvvField->parentView()) cell->validateCVVInput(changed->text());
    }
    userInputValidated();
}

void AddPaymentMethodPresenter::carrierTextFieldDidEndEditing(platform::TextField& field) {
    auto* ended = dynamic_cast<ValidatingField*>(&field);
    // Only leaving the security code field matters here, and its check needs the card number to
    // compare with.
    if (!ended || !ended->hasKind(TextFieldValidationType::Kind::CVV) || !cardNumberField) return;
    if (auto cell = ended->parentView()) cell->validateCVVInput(cardNumberField->text());
}

// Moves the focus on when Return is pressed. The card form goes name, number, expiry, zip,
// security code, nickname; the bank form goes routing number, account number, nickname.
void AddPaymentMethodPresenter::carrierTextFieldShouldReturn(platform::TextField& field) {
    const std::pair<std::shared_ptr<ValidatingField>, std::shared_ptr<ValidatingField>> order[] = {
        {nameField, cardNumberField},     {cardNumberField, expirationDateField}, {expirationDateField, zipcodeField},
        {zipcodeField, cvvField},         {cvvField, nicknameField},              {nicknameField, nullptr},
        {routingNumberField, accountNumberField}, {accountNumberField, nicknameField},
    };
    for (const auto& [from, to] : order) {
        // Fields that do not exist are null and are passed over, so one table serves both forms.
        if (!from || from.get() != &field) continue;
        // The nickname ends both chains, so the keyboard is dismissed instead of moving on.
        // Elsewhere, if the next field is missing, the focus stays where it is.
        if (from == nicknameField) {
            nicknameField->resignFirstResponder();
        } else if (to) {
            to->becomeFirstResponder();
        }
        return;
    }
}

// Choosing an owner is no text edit, so Save has to be judged from here; otherwise an answer given
// last would leave it off.
void AddPaymentMethodPresenter::optionSelected(CreditCardOwnershipView&) { userInputValidated(); }

void AddPaymentMethodPresenter::cardScannerView(const std::optional<platform::CardScanResult>& result) {
    // Without a result the fields stay as they are and the scanner panel stays open.
    if (!result) return;
    if (cardNumberField) {
        cardNumberField->setText(result->cardNumber);
        cardNumberField->setValid(true);
        if (auto cell = cardNumberField->parentView()) cell->validateInput();
    }
    // Needed apart from the check below, which is reached only when the scanned expiry can be read
    // and has not passed.
    userInputValidated();
    // The scanner reads the year in four digits: the expiry is put in the
    // field's own form first, so that the check below and the request judge
    // the text the field will hold.
    if (auto expiry = StringFormatting::scannedExpiry(result->expiry); expiry && !hasExpirationDateExpired(*expiry)) {
        if (expirationDateField) expirationDateField->setValue(*expiry);
        // A text put in from code is no edit: Save is judged again here, or it
        // would stay off over a complete form until the next keystroke.
        userInputValidated();
    }
    // toggle() works both ways, so calling it on a closed panel would open it.
    if (expandableView && expandableView->isExpanded()) expandableView->toggle();
}

// ---- Help pages, Cancel

void AddPaymentMethodPresenter::openHelpPage(const std::string& accountType) {
    auto help = std::dynamic_pointer_cast<AddPaymentAlertViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentAlert"));
    auto screen = viewController();
    auto stack = screen ? screen->navigationController() : nullptr;
    if (!help || !stack) return;
    help->accountType = accountType;
    stack->pushViewController(help, true);
}

void AddPaymentMethodPresenter::cvvInfoButtonTapped() { openHelpPage("CREDITCARD"); }

// The routing and account number buttons open the same page, since one picture there explains both
// numbers.
void AddPaymentMethodPresenter::routingNumberInfoButtonTapped() { openHelpPage("CHECKINGS"); }

void AddPaymentMethodPresenter::accountNumberInfoButtonTapped() { openHelpPage("CHECKINGS"); }

void AddPaymentMethodPresenter::cancelButtonTapped() {
    auto screen = viewController();
    if (auto stack = screen ? screen->navigationController() : nullptr) stack->popViewController(true);
}

// ---- Saving

void AddPaymentMethodPresenter::saveSwitchChanged() {
    if (!saveSwitch) return;
    // On means the method goes to the wallet: the button says Save and the primary switch can be
    // used. Off means one-time use: the button says Continue, and the primary switch is turned off
    // and locked, since nothing is stored that could be primary.
    const bool on = saveSwitch->isOn();
    if (primarySwitch) {
        if (on) {
            primarySwitch->setEnabled(true);
            // The first method in the wallet has to be the primary one, so the switch is turned on
            // and locked. An unknown value does not equal true and leaves the choice to the user.
            if (isFirstPayment_ == true) {
                primarySwitch->setEnabled(false);
                primarySwitch->setOn(true);
            }
        } else {
            primarySwitch->setEnabled(false);
            primarySwitch->setOn(false);
        }
    }
    // The policy sets separate limits for the wallet and for one-time use, so the brands shown
    // must follow the switch.
    if (auto brands = viewManager()->acceptedBrands()) brands->setCards(getallowedPaymentMethods(on));
    if (saveButton) saveButton->setTitle(getLocalizedString(on ? "Save" : "Continue"), platform::ControlState::normal);
}

void AddPaymentMethodPresenter::saveButtonTapped() {
    // Both choices are read at the tap and copied into the task, so one tap cannot mix the two
    // forms or the two kinds of saving.
    const bool card = isCardForm();
    const bool toWallet = saveSwitch && saveSwitch->isOn();
    std::weak_ptr<AddPaymentMethodPresenter> weak = self();
    // One tap, one request: the button stays disabled until the answer.
    runGuardedTap(
        "AddPaymentMethod.Save",
        [weak, card, toWallet](std::function<void()> done) {
            auto presenter = weak.lock();
            // done must be called on this path too; a task that returned without it would leave
            // the tap unfinished and the button disabled.
            if (!presenter) return done();
            if (card) {
                toWallet ? presenter->submitNewCardDetails(done) : presenter->storeCardDetails(done);
            } else {
                toWallet ? presenter->submitCheckingAccount(done) : presenter->storeCheckingAccount(done);
            }
        },
        saveButton);
    // Reports the tap, not its outcome: a failed request is reported by saveFailed() when its
    // answer comes.
    reportSaveAnalytics(std::string(card ? BillingNames::PAGE_NAME_ADD_PAYMENT_CC : BillingNames::PAGE_NAME_ADD_PAYMENT_ACH));
}

// For failures found on the device or by a negative check. Unlike saveFailed() it neither takes
// down the loading status nor reports an error page, so a caller that has put up a status must
// remove it first.
void AddPaymentMethodPresenter::localFailure(ErrorConstants constant, const std::string& debugLine, bool pop) {
    handleError(std::make_shared<ErrorEntity>(constant), viewController(), pop);
    showDebugMessage(debugLine);
}

void AddPaymentMethodPresenter::saveFailed(const std::shared_ptr<ErrorEntity>& error, const std::string& pageName) {
    auto keep = self();
    // The error is shown from the completion of the loading status, so the two are not on screen
    // together. The analytics report does not wait for that.
    indicateNotLoading([keep, error] { keep->handleError(error, keep->viewController(), false); });
    reportErrorAnalytics(pageName, error);
}

// Makes the callbacks for a method stored in the wallet. They hold the presenter strongly, so the
// new id can still reach the delegate while the request runs. Success and failure both end with
// done, whichever comes.
AddPaymentMethodPresenter::SaveAnswers AddPaymentMethodPresenter::walletSaveAnswers(bool card,
                                                                                    std::function<void()> done) {
    auto keep = self();
    const std::string page(card ? BillingNames::PAGE_NAME_ADD_PAYMENT_CC : BillingNames::PAGE_NAME_ADD_PAYMENT_ACH);
    SaveAnswers answers;
    answers.saved = [keep, done, card](std::string id) {
        keep->convertStatusControllerToTranscient([keep, id, card] {
            // The delegate is told first, because reloadViewController() takes this screen off the
            // stack. Only a card is followed by the change confirmation report.
            if (auto listener = keep->delegate()) listener->payment(id);
            keep->reloadViewController();
            if (card) keep->reportPaymentChangeConfirmation();
        });
        // Ends the tap as soon as the answer is in, without waiting for the status to finish its
        // change.
        done();
    };
    answers.failed = [keep, done, page](std::shared_ptr<ErrorEntity> error) {
        keep->saveFailed(error, page);
        done();
    };
    answers.showStatus = [keep](std::function<void()> work) {
        keep->indicateLoading(getLocalizedString("Loading.Saving.Title"), true, nullptr, std::move(work));
    };
    return answers;
}

// Makes the callbacks for a method used once. Here a request can succeed and still say no:
// checked(false) shows the refusal and keeps the form open, while failed is for a request that got
// no verdict. handBack runs only after checked(true).
AddPaymentMethodPresenter::SaveAnswers AddPaymentMethodPresenter::oneTimeAnswers(bool card,
                                                                                 std::function<void()> handBack,
                                                                                 std::function<void()> done) {
    auto keep = self();
    const std::string page(card ? BillingNames::PAGE_NAME_ADD_PAYMENT_CC : BillingNames::PAGE_NAME_ADD_PAYMENT_ACH);
    // A refused card is an internal error, a refused bank account an external one.
    const auto refusal = card ? ErrorConstants::error_INTERNAL : ErrorConstants::error_EXTERNAL;
    SaveAnswers answers;
    answers.checked = [keep, done, handBack, refusal](bool isValid) {
        keep->indicateNotLoading([keep, isValid, handBack, refusal] {
            if (!isValid) {
                keep->localFailure(refusal, "Invalid details");
                return;
            }
            // The values are handed over before the screen is removed, as in the wallet case.
            handBack();
            keep->reloadViewController();
        });
        done();
    };
    answers.failed = [keep, done, page](std::shared_ptr<ErrorEntity> error) {
        keep->saveFailed(error, page);
        done();
    };
    answers.showStatus = [keep](std::function<void()> work) { keep->indicateLoading({}, true, nullptr, std::move(work)); };
    return answers;
}

void AddPaymentMethodPresenter::submitNewCardDetails(std::function<void()> done) {
    auto ownership = viewManager()->creditCardOwnershipView();
    // Three states: yes, no and not answered. Only the last stops the save; a "no" is sent on as
    // false.
    auto owner = ownership ? ownership->isAccountOwner() : std::nullopt;
    if (!owner || !cardNumberField || !expirationDateField || !nameField || !zipcodeField || !cvvField) {
        localFailure(ErrorConstants::error_INTERNAL, "not enough info");
        return done();
    }
    std::optional<std::string> nickname;
    // std::nullopt stands for a missing field, not for one left empty: an empty field sends its
    // empty text. The one-time ways differ and make up a nickname instead.
    if (nicknameField) nickname = nicknameField->text();
    auto request = std::make_shared<rizirara::PaymentMethodCreditRequestEntity>(
        rizirara::PaymentType::CreditCard, cardNumberField->text(), expirationDateField->text(), nameField->text(),
        nickname, false, primarySwitch && primarySwitch->isOn(), zipcodeField->text(), cvvField->text(), *owner);
    // done is moved away here, so this has to come after the check above, which still calls it.
    auto answers = walletSaveAnswers(true, std::move(done));
    paymentMethodInteractor_->submitPaymentMethod(request, answers.saved, answers.failed, answers.showStatus);
}

// The bank counterpart of submitNewCardDetails(). It asks for no owner, and passing false to
// walletSaveAnswers() picks the bank page name and leaves out the change confirmation report.
void AddPaymentMethodPresenter::submitCheckingAccount(std::function<void()> done) {
    if (!routingNumberField || !accountNumberField) {
        localFailure(ErrorConstants::error_INTERNAL, "not enough info");
        return done();
    }
    std::optional<std::string> nickname;
    if (nicknameField) nickname = nicknameField->text();
    auto request = std::make_shared<rizirara::PaymentMethodCheckingRequestEntity>(
        rizirara::PaymentType::Checking, routingNumberField->text(), accountNumberField->text(), nickname, false,
        primarySwitch && primarySwitch->isOn());
    auto answers = walletSaveAnswers(false, std::move(done));
    paymentMethodInteractor_->submitPaymentMethod(request, answers.saved, answers.failed, answers.showStatus);
}

// Uses the typed nickname if it is a valid string; otherwise one is derived from the payment type
// and the card or account number, so the delegate gets a name even when the user typed none.
std::string AddPaymentMethodPresenter::oneTimeNickname(rizirara::PaymentType type, const std::string& number) const {
    if (nicknameField && isValidString(nicknameField->text())) return nicknameField->text();
    return PaymentAmountChecks::getNickName(type, number);
}

void AddPaymentMethodPresenter::storeCardDetails(std::function<void()> done) {
    auto ownership = viewManager()->creditCardOwnershipView();
    auto owner = ownership ? ownership->isAccountOwner() : std::nullopt;
    if (!owner) {
        localFailure(ErrorConstants::error_INTERNAL, "CreditCardOwnershipView should never be nil");
        return done();
    }
    if (!cardNumberField || !cvvField || !expirationDateField || !nameField || !zipcodeField) return done();
    // The texts are copied before the request goes out, so the delegate receives exactly the
    // values that were checked, even if a field is edited while the answer is awaited.
    const auto number = cardNumberField->text();
    const auto securityCode = cvvField->text();
    const auto expiry = expirationDateField->text();
    const auto name = nameField->text();
    const auto zip = zipcodeField->text();
    // The third argument is the routing number, which a card does not have; storeCheckingAccount()
    // fills it and leaves out the card's values.
    auto request = std::make_shared<rizirara::PaymentMethodValidationRequestEntity>(
        rizirara::PaymentType::CreditCard, number, std::nullopt, expiry, zip, securityCode);
    std::weak_ptr<AddPaymentMethodPresenter> weak = self();
    const bool isOwner = *owner;
    auto answers = oneTimeAnswers(
        true,
        [weak, number, securityCode, expiry, name, zip, isOwner] {
            auto me = weak.lock();
            if (!me) return;
            // Unlike the copied values, the nickname is read when the answer arrives, so an edit
            // made in the meantime counts. It takes no part in the check.
            const auto nickname = me->oneTimeNickname(rizirara::PaymentType::CreditCard, number);
            if (auto listener = me->delegate()) {
                listener->localSavedCredit(number, securityCode, expiry, name, zip, isOwner, nickname);
            }
        },
        std::move(done));
    paymentMethodInteractor_->validatePaymentMethod(request, answers.checked, answers.failed, answers.showStatus);
}

void AddPaymentMethodPresenter::storeCheckingAccount(std::function<void()> done) {
    if (!accountNumberField || !routingNumberField) return done();
    // Copied before the request for the same reason as the card's values: what is handed back must
    // be what was checked.
    const auto account = accountNumberField->text();
    const auto routing = routingNumberField->text();
    auto request = std::make_shared<rizirara::PaymentMethodValidationRequestEntity>(rizirara::PaymentType::Checking,
                                                                                     account, routing);
    std::weak_ptr<AddPaymentMethodPresenter> weak = self();
    auto answers = oneTimeAnswers(
        false,
        [weak, account, routing] {
            auto me = weak.lock();
            if (!me) return;
            const auto nickname = me->oneTimeNickname(rizirara::PaymentType::Checking, account);
            if (auto listener = me->delegate()) listener->localSavedChecking(account, routing, nickname);
        },
        std::move(done));
    paymentMethodInteractor_->validatePaymentMethod(request, answers.checked, answers.failed, answers.showStatus);
}

// Closes the form after a successful save. If the billing landing page lies directly beneath, the
// page for managing payment methods is asked for first; over other screens the form is just
// removed.
void AddPaymentMethodPresenter::reloadViewController() {
    auto screen = viewController();
    auto stack = screen ? screen->navigationController() : nullptr;
    if (stack) {
        const auto& screens = stack->viewControllers();
        // This screen is taken to be the top one, so the one beneath is at size - 2: in a stack of
        // home, landing and form, that is 3 - 2 = 1, the landing page. The size test comes first
        // because with fewer than two screens the unsigned subtraction would give no usable index.
        if (screens.size() >= 2 &&
            std::dynamic_pointer_cast<BillingLandingViewController>(screens[screens.size() - 2])) {
            BillingControllermanager::getViewController(BillingPage::ManagepaymentMethods, nullptr);
        }
    }
    // Removed last, because the look beneath relies on this screen still being on the stack.
    if (screen) Utils::removeControllerFromStack(screen, false);
}

// ---- Analytics

void AddPaymentMethodPresenter::reportAddCCAnalytics() {
    trackPage(addPaymentBillingSubsection(), std::string(BillingNames::PAGE_NAME_ADD_PAYMENT_CC));
}

void AddPaymentMethodPresenter::reportAddACHAnalytics() {
    trackPage(addPaymentBillingSubsection(), std::string(BillingNames::PAGE_NAME_ADD_PAYMENT_ACH));
}

void AddPaymentMethodPresenter::reportErrorAnalytics(const std::string& pageName,
                                                     const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(addPaymentBillingSubsection(), pageName, {}, errorEntity);
}

void AddPaymentMethodPresenter::reportPOOFAnalytics() {
    trackPage(addPaymentBillingSubsection(), std::string(BillingNames::PAGE_NAME_POOF_DISPLAYED));
}

void AddPaymentMethodPresenter::cameraIconClickedAnalytics() {
    trackAction(addPaymentBillingSubsection(), std::string(BillingNames::ACTION_ID_SKANVO_CLICKED),
                std::string(BillingNames::PAGE_NAME_ADD_PAYMENT));
}

// Puts the interaction name into two texts: with page P, link L and app section S, the action is
// called "P - L" and the widget entry reads "S : L".
void AddPaymentMethodPresenter::reportSaveAnalytics(const std::string& pageName) {
    const std::string link(BillingNames::BILLING_WIDGET_INTERACTION);
    AnalyticsDictionary data;
    data[std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_WIDGETINTERACTION)] =
        std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP) + " : " + link;
    trackAction(addPaymentBillingSubsection(), pageName + " - " + link, pageName, data);
}

void AddPaymentMethodPresenter::reportPaymentChangeConfirmation() {
    trackPage(addPaymentBillingSubsection(), std::string(BillingNames::PAGE_NAME_PAYMENT_METHOD_CHANGE_CONFIRMATION));
}

} // namespace veltro
