/*
 * Runs the wallet screen: loads the stored methods and what goes with them, has the view manager
 * build their rows, and lets the user edit, save or remove the method of the selected row.
 * Selecting a row points the field members at that row's record; an edit is then compared with the
 * stored method to set the Save button and the unsaved-changes flag. A save or a removal runs as a
 * guarded tap that has to call its done closure however it ends, and success loads the scene
 * again. Requests and alerts hold the presenter weakly, so late answers find it gone and only
 * finish their tap.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/SurveyManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentMethodViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentFormLoads.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/MakePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentView.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentViewManager.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Switch.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/Entities/CardAOOwned.hpp"
#include "Rizirara/Domain/Payment/Entities/DeletePaymentMethodRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/FuturePayment.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCheckingPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/UpdateCreditPaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"
#include "VeltroCommon/Shared/Utilities/AppLogger.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <algorithm>

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;
using rizirara::PaymentType;

// Saving and removing go to runGuardedTap() under different names, so the two actions are told
// apart there.
constexpr const char* kWalletSaveAction = "wallet.save";
constexpr const char* kWalletRemoveAction = "wallet.remove";

std::string walletBilling() { return std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING); }

// The text of a control, none without the control.
std::optional<std::string> walletText(const std::shared_ptr<ValidatingField>& field) {
    // A field the user has emptied gives "", which is not the same as none when compared with a
    // stored value.
    if (!field) return std::nullopt;
    return field->text();
}

// None, not false, for a row without the switch, so that "off" and "absent" stay different in
// comparisons. saveButtonTapped() sends an absent switch as false.
std::optional<bool> walletSwitch(const std::shared_ptr<platform::Switch>& control) {
    if (!control) return std::nullopt;
    return control->isOn();
}

// A type that is saved with the bank-account body.
bool walletSavesAsBank(PaymentType type) { return type == PaymentType::Checking || type == PaymentType::Savings; }

} // namespace

// --- Set-up ----------------------------------------------------------------------

std::shared_ptr<ManagePaymentPresenter> ManagePaymentPresenter::self() {
    // The base hands out a weak pointer to its own type, so it is cast back to this class.
    // Closures in this class keep the result weakly, because a strong one stored in a request or
    // an alert would hold the presenter alive.
    return std::static_pointer_cast<ManagePaymentPresenter>(appBaseWeak().lock());
}

std::shared_ptr<ManagePaymentViewController> ManagePaymentPresenter::viewController() const {
    // Null when no screen is attached or when it is of another type, so callers check the result
    // before they use it.
    return std::dynamic_pointer_cast<ManagePaymentViewController>(viewControllerObject());
}

std::shared_ptr<ManagePaymentViewManager> ManagePaymentPresenter::viewManager() {
    // Made on first use rather than in a constructor, because it needs a shared pointer to the
    // presenter, and that does not exist while the presenter is being constructed.
    if (!viewManager_) viewManager_ = std::make_shared<ManagePaymentViewManager>(self());
    return viewManager_;
}

void ManagePaymentPresenter::setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor) {
    paymentMethodInteractor_ = std::move(interactor);
}
void ManagePaymentPresenter::setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor) {
    paymentInteractor_ = std::move(interactor);
}
void ManagePaymentPresenter::setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor) {
    configurationInteractor_ = std::move(interactor);
}
// An interactor that was set beforehand is used as it is, and the default is made only when none
// is there. One set after the first load serves later requests only, so set it before
// presentScene(). The two getters below follow the same rule.
std::shared_ptr<rizirara::PaymentMethodInteractor> ManagePaymentPresenter::paymentMethodInteractor() {
    if (!paymentMethodInteractor_) paymentMethodInteractor_ = std::make_shared<rizirara::PaymentMethodInteractorImpl>();
    return paymentMethodInteractor_;
}
std::shared_ptr<rizirara::PaymentInteractor> ManagePaymentPresenter::paymentInteractor() {
    if (!paymentInteractor_) paymentInteractor_ = std::make_shared<rizirara::PaymentInteractorImpl>();
    return paymentInteractor_;
}
std::shared_ptr<rizirara::ConfigurationInteractor> ManagePaymentPresenter::configurationInteractor() {
    if (!configurationInteractor_) configurationInteractor_ = std::make_shared<rizirara::ConfigurationInteractorImpl>();
    return configurationInteractor_;
}

// Sends the text events of the screen's fields to this presenter through one delegate object that
// the presenter keeps. Without a screen nothing is made, so call this once the screen is attached.
void ManagePaymentPresenter::setTextValidator() {
    auto screen = viewController();
    if (!screen) return;
    carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
    carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
}

void ManagePaymentPresenter::appendRecord(std::shared_ptr<ManagePaymentView> record) {
    // Null records are dropped here, which lets recordFor() read each entry without a check.
    if (record) validatingFieldHolder_.push_back(std::move(record));
}

std::shared_ptr<ManagePaymentView> ManagePaymentPresenter::recordFor(const std::string& methodId) const {
    for (const auto& record : validatingFieldHolder_) {
        // The first record with the id wins. A method without a record gives null, which
        // toggleAndAssign() turns into null field members.
        if (record->methodId == methodId) return record;
    }
    return nullptr;
}

// --- Loading ---------------------------------------------------------------------

rizirara::ShowStatusBlock ManagePaymentPresenter::loadingBlock() { return PaymentFormLoads::loadingBlock(appBaseWeak()); }

// Drops what belongs to the rows of the previous load: the records, the selected row and the
// unsaved-changes flag. A flag left set would raise the lose-data alert on freshly built rows.
void ManagePaymentPresenter::resetForRefresh() {
    sortedPaymentMethods_ = {};
    validatingFieldHolder_ = {};
    changesMadeOnScreen_ = false;
    selectedExpandableView_.reset();
    expandedId_.reset();
}

void ManagePaymentPresenter::presentScene() {
    resetForRefresh();
    // Cleared before the requests start, because whenLoaded() below is given this member as the
    // outcome; an error from an earlier load would pass for a failure of this one.
    errorEntity_.reset();
    currentPaymentEntity_.reset();
    // Taken before a request starts, so the loads below carry the pass of this call and not that
    // of an earlier one.
    const LoadPass pass = beginLoadPass();
    // The four loads share this group and are started without waiting for each other. whenLoaded()
    // gets the same group, so the rows are built once from all the answers and not once per
    // answer.
    platform::DispatchGroup group;
    const PaymentFormLoads::Pass load{appBaseWeak(), group, pass, loadingBlock()};
    std::weak_ptr<ManagePaymentPresenter> weak = self();
    // Both error closures record the failure, but the first passes false for the report and so
    // sends no analytics.
    PaymentFormLoads::ownershipTexts(
        load, configurationInteractor(),
        [weak](PaymentFormLoads::OwnershipTexts texts) {
            if (auto p = weak.lock()) {
                p->poofQuestion_ = std::move(texts.question);
                p->poofDisclaimer_ = std::move(texts.disclaimer);
            }
        },
        [weak](std::shared_ptr<ErrorEntity> error) { if (auto p = weak.lock()) p->failed(error, false); },
        [weak](std::shared_ptr<ErrorEntity> error) { if (auto p = weak.lock()) p->failed(error, true); });
    PaymentFormLoads::storedMethods(
        load, paymentMethodInteractor(),
        [weak](MethodList methods) { if (auto p = weak.lock()) p->paymentMethodEntities_ = std::move(methods); },
        [weak](std::shared_ptr<ErrorEntity> error) { if (auto p = weak.lock()) p->failed(error, true); });
    PaymentFormLoads::futurePayments(
        load, paymentInteractor(),
        [weak](FuturePayments payments) { if (auto p = weak.lock()) p->futurePayments_ = std::move(payments); },
        [weak](std::shared_ptr<ErrorEntity> error) {
            if (auto p = weak.lock()) {
                p->failed(error, true);
                // A failed load leaves no list rather than the one of an earlier load, so
                // checkIfHasFuturePay() does not answer from outdated payments.
                p->futurePayments_.reset();
            }
        });
    // The page does not depend on the policy.
    PaymentFormLoads::paymentPolicy(load, paymentInteractor(), [weak](auto policy) {
        if (auto p = weak.lock()) p->paymentPolicy_ = std::move(policy);
    });
    PaymentFormLoads::whenLoaded(
        load, [weak] { auto p = weak.lock(); return p ? p->errorEntity_ : nullptr; },
        [weak] {
            auto p = weak.lock();
            if (!p) return;
            // Sorting comes first: the rows are built from the sorted list, and toggleAndAssign()
            // later looks up the tapped method in that same list.
            p->sortedPaymentMethods_ = sortPaymentMethods(p->paymentMethodEntities_);
            p->viewManager()->build(p->sortedPaymentMethods_);
            p->reportAnalytics();
        });
}

void ManagePaymentPresenter::failed(const std::shared_ptr<ErrorEntity>& error, bool report) {
    // Null in errorEntity_ means that nothing failed, so a failure that brings no error is given
    // an internal one. When several loads fail, the error that arrived last is the one kept.
    errorEntity_ = error ? error : PaymentFormLoads::internalError();
    if (report) reportErrorAnalytics(errorEntity_);
}

// Puts methods with the primary or autopay flag first. Two passes keep the given order within each
// group: if the flags at positions 0 to 3 are none, autopay, primary, none, the result is 1, 2, 0,
// 3, so primary does not go ahead of autopay. Null entries are dropped, which lets later loops
// read each method without a check.
ManagePaymentPresenter::MethodList ManagePaymentPresenter::sortPaymentMethods(const MethodList& paymentMethodEntities) {
    const auto leading = [](const rizirara::PaymentMethodEntity& method) {
        return method.isPrimary.value_or(false) || method.isAutopay.value_or(false);
    };
    MethodList sorted;
    for (const auto& method : paymentMethodEntities) {
        if (method && leading(*method)) sorted.push_back(method);
    }
    // A method without one of the flags counts as not having it.
    for (const auto& method : paymentMethodEntities) {
        if (method && !leading(*method)) sorted.push_back(method);
    }
    return sorted;
}

// --- Navigation ------------------------------------------------------------------

void ManagePaymentPresenter::pushScreen(const std::shared_ptr<platform::ViewController>& screen) {
    auto wallet = viewController();
    if (!screen || !wallet) return;
    if (canProceed()) {
        if (auto stack = wallet->navigationController()) stack->pushViewController(screen, true);
        return;
    }
    // While the alert is up, the wallet is held weakly, but the new screen strongly: until it is
    // pushed, this closure is what keeps it alive. If the wallet has gone by then, nothing is
    // pushed.
    std::weak_ptr<platform::ViewController> weakWallet = wallet;
    wallet->showLoseDataAlert([weakWallet, screen] {
        auto shown = weakWallet.lock();
        auto stack = shown ? shown->navigationController() : nullptr;
        if (stack) stack->pushViewController(screen, true);
    });
}

void ManagePaymentPresenter::launchAddPaymentMethod() {
    auto adding = std::dynamic_pointer_cast<AddPaymentMethodViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentMethod"));
    if (!adding) return;
    // Set before the push, so the flag is in place when the screen appears.
    adding->addCardFromManagePayment = true;
    pushScreen(adding);
}

void ManagePaymentPresenter::launchEditPayment() {
    auto wallet = viewController();
    if (!wallet) return;
    if (auto logger = AppLogger::sharedInstance()) logger->logScreenLayout(wallet, 0.5);
    auto paying = std::dynamic_pointer_cast<MakePaymentViewController>(Utils::getStoryboardInitialViewController("MakePayment"));
    if (!paying) return;
    pushScreen(paying);
}

// --- The open row ------------------------------------------------------------------

void ManagePaymentPresenter::selectedExpandableView(const std::string& id, veltroui::ExpandableView& view) {
    // Handles a tap on a row. Without unsaved edits the row toggles at once; with them the user is
    // asked first, even when the tapped row is the one being edited, because closing it would lose
    // them too.
    if (!changesMadeOnScreen_) {
        toggleAndAssign(id, view);
        return;
    }
    auto wallet = viewController();
    if (!wallet) return;
    std::weak_ptr<ManagePaymentPresenter> weak = self();
    auto tapped = std::static_pointer_cast<veltroui::ExpandableView>(view.shared_from_this());
    // Rows can be rebuilt while the alert is up, so the tapped one is held weakly and the tap is
    // dropped if the row no longer exists.
    std::weak_ptr<veltroui::ExpandableView> weakView = tapped;
    wallet->showLoseDataAlert([weak, weakView, id] {
        auto presenter = weak.lock();
        auto row = weakView.lock();
        if (!presenter || !row) return;
        // The order matters: resetFields() works on the row that was edited, and toggleAndAssign()
        // then points the field members at the tapped row. The other way round, the stored values
        // would be written to the wrong row.
        presenter->resetFields();
        presenter->toggleAndAssign(id, *row);
    });
}

void ManagePaymentPresenter::toggleAndAssign(const std::string& id, veltroui::ExpandableView& view) {
    view.setExpanded(!view.isExpanded());
    auto previous = selectedExpandableView_.lock();
    // Closes the row selected before, so that one row at most is open. When the same row is tapped
    // twice, previous is that row, and the flip above has already done the work.
    if (previous && previous.get() != &view && previous->isExpanded()) previous->setExpanded(false);
    // The selection does not depend on whether the row ended up open: a row that was just closed
    // remains the selected one, along with its method and fields.
    selectedExpandableView_ = std::static_pointer_cast<veltroui::ExpandableView>(view.shared_from_this());
    expandedId_ = id;
    currentPaymentEntity_.reset();
    for (const auto& method : sortedPaymentMethods_) {
        if (method->id == id) currentPaymentEntity_ = method;
    }
    // A row without a record, or a record without some control, leaves the matching members null.
    // That is how rows with different fields share the code below, which checks a member before
    // using it.
    currentRecord_ = recordFor(id);
    expirationDate_ = currentRecord_ ? currentRecord_->expirationDate : nullptr;
    zipCode_ = currentRecord_ ? currentRecord_->zipCode : nullptr;
    nickname_ = currentRecord_ ? currentRecord_->nickname : nullptr;
    primarySwitch_ = currentRecord_ ? currentRecord_->primarySwitch : nullptr;
    saveButton_ = currentRecord_ ? currentRecord_->saveButton : nullptr;
    auto question = currentRecord_ ? currentRecord_->creditCardOwnershipView : nullptr;
    isAOOwner_ = question ? question->initialSelectorState() : std::nullopt;
    // Writing the preset back moves the selector and its answer to where they started, which drops
    // a choice made on this row earlier and not saved. The delegate is not called, so this does
    // not count as an edit.
    if (question) question->setInitialSelectorState(question->initialSelectorState());
}

// Puts the stored values back into the fields of the selected row, with an empty text or an off
// switch for what is not stored. The field members must still point at the row whose edits are
// given up.
void ManagePaymentPresenter::resetFields() {
    const auto& stored = currentPaymentEntity_;
    if (expirationDate_) expirationDate_->setText(stored ? stored->expDate.value_or("") : "");
    if (zipCode_) {
        zipCode_->setText(stored ? stored->zip.value_or("") : "");
        // An error shown for the discarded ZIP text would otherwise stay beside the restored one.
        if (auto cell = zipCode_->parentView()) cell->hideError();
    }
    if (nickname_) nickname_->setText(stored ? stored->nickname.value_or("") : "");
    if (primarySwitch_) primarySwitch_->setOn(stored && stored->isPrimary.value_or(false));
    if (saveButton_) saveButton_->setEnabled(false);
    isAOOwner_ = stored ? rizirara::CardAOOwnedConversion::convertToBool(stored->isCardAOOwned) : std::nullopt;
    changesMadeOnScreen_ = false;
}

bool ManagePaymentPresenter::fieldsDiffer() const {
    const auto& stored = currentPaymentEntity_;
    // Without a selected method there is nothing to compare with, so nothing counts as changed.
    if (!stored) return false;
    return walletText(expirationDate_) != stored->expDate || walletText(zipCode_) != stored->zip ||
           walletText(nickname_) != stored->nickname || walletSwitch(primarySwitch_) != stored->isPrimary;
}

bool ManagePaymentPresenter::editsPending() const {
    // The answer counts only in a row that asks the question. Elsewhere isAOOwner_ is none after
    // selection, which could look like a change from the stored answer.
    const bool answered = currentRecord_ && currentRecord_->creditCardOwnershipView;
    const bool ownershipChanged = answered && currentPaymentEntity_ &&
                                  rizirara::CardAOOwnedConversion::convertToEnum(isAOOwner_) !=
                                      currentPaymentEntity_->isCardAOOwned;
    return fieldsDiffer() || ownershipChanged;
}

// Every kind of edit (text, switch, ownership answer) counts, whichever came
// last, so no unsaved edit is dropped without the alert.
void ManagePaymentPresenter::carrierTextFieldChanged(platform::TextField&) {
    // Worked out afresh rather than set to true, so an edit that the user undoes by hand can stop
    // counting as one.
    changesMadeOnScreen_ = editsPending();
    userInputValidated();
}

void ManagePaymentPresenter::carrierTextFieldShouldReturn(platform::TextField& field) {
    // Return moves from expiry to ZIP and from ZIP to nickname. The nickname is the last field, so
    // Return in it moves nowhere.
    if (expirationDate_ && &field == expirationDate_.get()) {
        if (zipCode_) zipCode_->becomeFirstResponder();
    } else if (zipCode_ && &field == zipCode_.get()) {
        if (nickname_) nickname_->becomeFirstResponder();
    }
}

void ManagePaymentPresenter::optionSelected(CreditCardOwnershipView& view) {
    // Copied first, because both calls below read isAOOwner_ and not the view.
    isAOOwner_ = view.isAccountOwner();
    changesMadeOnScreen_ = editsPending();
    userInputValidated();
}

void ManagePaymentPresenter::primarySwitchChanged() {
    // The switch is read through primarySwitch_ when the values are compared, so there is no state
    // to copy here.
    changesMadeOnScreen_ = editsPending();
    userInputValidated();
}

// Gives the message for a method that cannot be saved, or none when it can. The type is checked
// first because it decides which body a save sends. userInputValidated() uses the result to keep
// Save off, and saveButtonTapped() to send nothing.
std::optional<std::string> ManagePaymentPresenter::saveRefusal(const rizirara::PaymentMethodEntity& method) {
    if (!method.type) return getLocalizedString("ManagePayment.CannotSave.Message");
    // A debit card is changed with the card body, which needs its stored expiry and ZIP code.
    if (*method.type == PaymentType::DebitCard && (!method.expDate || !method.zip)) {
        return getLocalizedString("ManagePayment.CannotSave.Message");
    }
    return std::nullopt;
}

void ManagePaymentPresenter::userInputValidated() {
    if (!saveButton_) return;
    const auto& stored = currentPaymentEntity_;
    // The type is optional. A method without one does not compare equal to a credit card and takes
    // the other branch, where saveRefusal() keeps Save off.
    const bool isCard = stored && stored->type == PaymentType::CreditCard;
    bool valid = false;
    bool changed = false;
    if (isCard) {
        // A credit card row needs its three fields present and valid, and the ownership question
        // answered; with no answer, Save stays off even if the texts are fine.
        valid = expirationDate_ && expirationDate_->isValid() && zipCode_ && zipCode_->isValid() && nickname_ &&
                nickname_->isValid() && isAOOwner_.has_value();
        changed = fieldsDiffer() || rizirara::CardAOOwnedConversion::convertToEnum(isAOOwner_) != stored->isCardAOOwned;
    } else {
        // Only the nickname is checked as typed text here. What a debit card sends from its stored
        // values is covered by saveRefusal().
        valid = nickname_ && nickname_->isValid() && stored && !saveRefusal(*stored);
        changed = stored && (walletText(nickname_) != stored->nickname || walletSwitch(primarySwitch_) != stored->isPrimary);
        // A debit card sends its ownership answer too.
        if (stored && currentRecord_ && currentRecord_->creditCardOwnershipView) {
            changed = changed || rizirara::CardAOOwnedConversion::convertToEnum(isAOOwner_) != stored->isCardAOOwned;
        }
    }
    // Both must hold: a valid nickname that equals the stored one, with nothing else altered,
    // gives valid true and changed false, so Save stays off.
    saveButton_->setEnabled(valid && changed);
}

void ManagePaymentPresenter::saveButtonTapped() {
    const auto stored = currentPaymentEntity_;
    // Repeats the conditions on the stored method, so a tap that arrives when they do not hold
    // sends nothing.
    if (!stored || !stored->type || saveRefusal(*stored)) return;
    const bool isPrimary = walletSwitch(primarySwitch_).value_or(false);
    const auto nickname = walletText(nickname_);
    if (walletSavesAsBank(*stored->type)) {
        // The bank body carries no expiry, ZIP or ownership answer, so checking and savings
        // accounts are done before those are looked at.
        submitUpdate(std::make_shared<rizirara::UpdateCheckingPaymentMethodEntity>(*stored->type, nickname, isPrimary));
        return;
    }
    // The row's answer goes first, then the stored one, then false. A credit card has an answer by
    // the time Save is enabled, so the fallback matters for a debit card left unanswered.
    const bool owned =
        isAOOwner_ ? *isAOOwner_ : rizirara::CardAOOwnedConversion::convertToBool(stored->isCardAOOwned).value_or(false);
    // A card row without expiry or ZIP fields (a debit card) sends the stored ones.
    const auto expDate = expirationDate_ ? walletText(expirationDate_) : stored->expDate;
    const auto zip = zipCode_ ? walletText(zipCode_) : stored->zip;
    // The card body takes both as plain values, so nothing is sent while either is missing after
    // the fallback to the stored one.
    if (!expDate || !zip) return;
    submitUpdate(std::make_shared<rizirara::UpdateCreditPaymentMethodEntity>(*stored->type, *expDate, nickname, *zip,
                                                                                   isPrimary, owned));
}

// Sends the open row's changes, one save at a time.
template <typename Body>
void ManagePaymentPresenter::submitUpdate(std::shared_ptr<Body> body) {
    if (!currentPaymentEntity_) return;
    // Copied now, so the request and its answer stay with this method whichever row is selected
    // when they run.
    const std::string id = currentPaymentEntity_->id;
    std::weak_ptr<ManagePaymentPresenter> weak = self();
    // The tap stays guarded until done is called, so each way out has to call it: the presenter
    // gone before the request, success, and failure. A new branch that forgets it would leave Save
    // blocked.
    runGuardedTap(
        kWalletSaveAction,
        [weak, id, body](std::function<void()> done) {
            auto presenter = weak.lock();
            if (!presenter) return done();
            presenter->paymentMethodInteractor()->updatePaymentMethod(
                id, body, [weak, id, done] { if (auto p = weak.lock()) p->submitted(id, done, nullptr); else done(); },
                [weak, id, done](std::shared_ptr<ErrorEntity> error) {
                    // submitted() takes a null error for success, so a failure that brings none is
                    // given an internal error.
                    if (auto p = weak.lock()) p->submitted(id, done, error ? error : PaymentFormLoads::internalError()); else done();
                },
                [weak](std::function<void()> work) {
                    // The request's work is handed to the loading indicator to start. With no
                    // presenter left to show one, the work runs directly; if it were dropped, the
                    // request would not go on and done would not be called.
                    if (auto p = weak.lock()) p->indicateLoading(getLocalizedString("Loading.Saving.Title"), true, nullptr, std::move(work));
                    else if (work) work();
                });
        },
        saveButton_);
}

// The common end of a save; a null error means it succeeded. The rest runs from the closure given
// to indicateNotLoading(), so that an alert or the reload does not compete with the loading
// indicator.
void ManagePaymentPresenter::submitted(const std::string& paymentMethodId, std::function<void()> done,
                                       const std::shared_ptr<ErrorEntity>& error) {
    std::weak_ptr<ManagePaymentPresenter> weak = self();
    if (error) reportErrorAnalytics(error);
    indicateNotLoading([weak, paymentMethodId, done, error] {
        // Called before the presenter is checked, so the tap is finished even if the screen has
        // gone meanwhile.
        done();
        auto presenter = weak.lock();
        if (!presenter) return;
        if (error) {
            presenter->handleError(error, presenter->viewController(), false);
            // The edits stay, and so does Save.
            presenter->userInputValidated();
            return;
        }
        presenter->submitPaymentMethodSuccess(paymentMethodId);
    });
}

void ManagePaymentPresenter::submitPaymentMethodSuccess(const std::string&) {
    std::weak_ptr<ManagePaymentPresenter> weak = self();
    convertStatusControllerToTranscient([weak] {
        auto presenter = weak.lock();
        if (!presenter) return;
        // Loads the whole scene again instead of patching the saved row, because a changed primary
        // flag can also change the order of the rows.
        presenter->presentScene();
        if (auto wallet = presenter->viewController()) SurveyManager::shared().displaySurvey(wallet);
    });
}

// --- Removal ---------------------------------------------------------------------

void ManagePaymentPresenter::removeButtonTapped() {
    // A method that a scheduled payment relies on is not offered for removal: the user gets a
    // notice instead of the question.
    if (currentPaymentEntity_ && checkIfHasFuturePay(currentPaymentEntity_->id)) {
        displayFuturePayAlert();
    } else {
        displayRemovePayAlert();
    }
}

bool ManagePaymentPresenter::checkIfHasFuturePay(const std::string& paymentMethodID) const {
    if (!futurePayments_) return false;
    // Automatic payments do not count here, since the removal question has its own warning for
    // them. A method with only an AutoPay payment gives false; one with any other scheduled
    // payment gives true.
    return std::any_of(futurePayments_->begin(), futurePayments_->end(), [&](const auto& payment) {
        return payment && payment->paymentMethodId == paymentMethodID &&
               payment->paymentType != rizirara::FuturePayment::FuturePaymentType::AutoPay;
    });
}

void ManagePaymentPresenter::displayFuturePayAlert() {
    auto wallet = viewController();
    if (!wallet) return;
    auto alert = veltroui::BaseAlertController::make(std::nullopt, getLocalizedString("Billing.Payment.Arrangement.Delete"));
    // The notice has this single button, so no removal can start from it.
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::cancel));
    wallet->present(alert, true);
}

void ManagePaymentPresenter::displayRemovePayAlert() {
    auto wallet = viewController();
    if (!wallet) return;
    // Reported when the question is shown and not when it is confirmed, so cancelled removals are
    // counted too.
    reportRemovePaymentMethodAnalytics();
    // Picks the message and is also captured for the delete request, so the flag that is sent
    // matches the warning the user read.
    const bool isAutoPay = currentPaymentEntity_ && currentPaymentEntity_->isAutopay.value_or(false);
    std::string message;
    if (isAutoPay) {
        message = getLocalizedString("ManagePayment.RemoveAutoPayPaymentMethodWarningMessage");
    } else {
        message = getLocalizedString("ManagePayment.RemovePaymentMethodWarningMessage");
        // A method saved without a nickname is named by its kind and last
        // digits, as its row is: with an empty name the question would not
        // say which method goes.
        const std::string name =
            currentPaymentEntity_ ? PaymentAmountChecks::storedMethodName(*currentPaymentEntity_) : std::string();
        // Fills the first slot only; a translation without a slot is shown as it is.
        if (const auto at = message.find("%@"); at != std::string::npos) message.replace(at, 2, name);
    }
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("ManagePayment.RemovePaymentMethodWarningTitle"),
                                                     message);
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    std::weak_ptr<ManagePaymentPresenter> weak = self();
    alert->addAction(platform::AlertAction::make(
        getLocalizedString("ManagePayment.Delete.Title"), platform::AlertAction::Style::standard,
        [weak, isAutoPay](platform::AlertAction&) {
            auto presenter = weak.lock();
            if (!presenter) return;
            // Read again at the tap: if a reload cleared the selected method while the question
            // was up, nothing is removed.
            const auto method = presenter->currentPaymentEntity_;
            if (!method || !method->type) return;
            presenter->deletePaymentMethod(method->id, isAutoPay, *method->type);
        }));
    wallet->present(alert, true);
}

void ManagePaymentPresenter::deletePaymentMethod(const std::string& paymentMethodId, bool isAutoPay,
                                                 PaymentType paymentType) {
    auto body = std::make_shared<rizirara::DeletePaymentMethodRequestEntity>(paymentType, isAutoPay);
    std::weak_ptr<ManagePaymentPresenter> weak = self();
    // Follows the same rule as submitUpdate(): done is called on each way out, here from the
    // closure of indicateNotLoading() as long as the presenter lives, and directly when it has
    // gone.
    runGuardedTap(kWalletRemoveAction, [weak, paymentMethodId, body](std::function<void()> done) {
        auto presenter = weak.lock();
        if (!presenter) return done();
        presenter->paymentMethodInteractor()->deletePaymentMethod(
            paymentMethodId, body,
            [weak, done] {
                auto p = weak.lock();
                if (!p) return done();
                p->indicateNotLoading([weak, done] {
                    done();
                    auto shown = weak.lock();
                    if (!shown) return;
                    // The reload starts from the closure of this step and not beside it. It
                    // rebuilds the list from the server's answer, so the removed method is not
                    // taken out by hand.
                    shown->convertStatusControllerToTranscient([weak] {
                        if (auto again = weak.lock()) again->presentScene();
                    });
                });
            },
            [weak, done](std::shared_ptr<ErrorEntity> error) {
                auto p = weak.lock();
                if (!p) return done();
                // Stands in for a missing error, so that the report and the alert below have one
                // to work with.
                if (!error) error = std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
                p->reportErrorAnalytics(error);
                p->indicateNotLoading([weak, done, error] {
                    done();
                    // A failed removal does not reload: the rows and any edits in them stay as
                    // they were.
                    if (auto shown = weak.lock()) shown->handleError(error, shown->viewController(), false);
                });
            },
            [weak](std::function<void()> work) {
                // As with a save, the work has to run even when there is no presenter to show the
                // indicator.
                if (auto p = weak.lock()) p->indicateLoading(getLocalizedString("Loading.Removing.Title"), true, nullptr, std::move(work));
                else if (work) work();
            });
    });
}

// --- Analytics -------------------------------------------------------------------

void ManagePaymentPresenter::reportAnalytics() {
    trackPage(walletBilling(), std::string(Analytics::BillingConstants::PAGE_NAME_MANAGE_PAYMENT_METHODS));
}

// Uses the same page name as reportAnalytics() with the error attached, so a failure is counted on
// the page where it happened.
void ManagePaymentPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(walletBilling(), std::string(Analytics::BillingConstants::PAGE_NAME_MANAGE_PAYMENT_METHODS), {}, errorEntity);
}

// Shares its page name with reportRemovePaymentMethodAnalytics(); the message is what tells the
// two warnings apart. It is the localized text, so its value changes with the language of the app.
void ManagePaymentPresenter::reportLossDataWarningAnalytics() {
    trackPage(walletBilling(), std::string(Analytics::BillingConstants::PAGE_NAME_PAYMENT_WARNING),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_MESSAGE),
                getLocalizedString("ManagePayment.CollapseCellWarningMessage")}});
}

void ManagePaymentPresenter::reportPOOFAnalytics() {
    trackPage(walletBilling(), std::string(Analytics::BillingConstants::PAGE_NAME_POOF_DISPLAYED));
}

void ManagePaymentPresenter::reportRemovePaymentMethodAnalytics() {
    trackPage(walletBilling(), std::string(Analytics::BillingConstants::PAGE_NAME_PAYMENT_WARNING),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_MESSAGE),
                getLocalizedString("ManagePayment.RemovePaymentMethodWarningTitle")}});
}

} // namespace veltro
