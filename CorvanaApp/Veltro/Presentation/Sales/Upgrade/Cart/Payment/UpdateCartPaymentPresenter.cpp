/*
 * Loads three things in parallel into members, joins them on the main queue and builds the form
 * only when all have arrived. Each round of loading carries a pass token, so a round that a newer
 * one has replaced is dropped. Text-field callbacks then keep Continue's enabled state in step
 * with the fields, and also drive the code's error line and the move of focus. A tap on Continue
 * gathers the fields into a payment record and posts it under a tap guard, which the completion
 * callback handed down the chain releases on success, on failure and when there is nothing to
 * post.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentAlertViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/CheckoutPaymentLoad.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Payment/UpdateCartPaymentViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/SideScreenButtons.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

using rizirara::CartPaymentOptionsEntity;
using rizirara::CartSummaryPaymentEntity;
using AddressRule = CartPaymentOptionsEntity::PaymentAddressType;

constexpr const char* kSaveAction = "UpdateCartPayment.save";

// Stands in where something failed without an error of its own, so that the error handling
// downstream gets an object and not null.
std::shared_ptr<ErrorEntity> storedCardInternalError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

// A field the form has not handed over counts as invalid, so Continue cannot be enabled before its
// rows exist.
bool isValidField(const std::shared_ptr<ValidatingField>& field) { return field && field->isValid(); }

} // namespace

UpdateCartPaymentPresenter::UpdateCartPaymentPresenter() = default;
UpdateCartPaymentPresenter::~UpdateCartPaymentPresenter() = default;

std::shared_ptr<UpdateCartPaymentViewController> UpdateCartPaymentPresenter::viewController() const {
    return std::dynamic_pointer_cast<UpdateCartPaymentViewController>(viewControllerObject());
}

// The cast is unchecked: it relies on the base's weak pointer referring to this very object. An
// expired pointer gives null.
std::shared_ptr<UpdateCartPaymentPresenter> UpdateCartPaymentPresenter::self() {
    return std::static_pointer_cast<UpdateCartPaymentPresenter>(appBaseWeak().lock());
}

// Made at the first call and then kept, so a reload lays the form out again through the same
// manager.
std::shared_ptr<UpdateCartPaymentViewManager> UpdateCartPaymentPresenter::viewManager() {
    if (!viewManager_) viewManager_ = std::make_shared<UpdateCartPaymentViewManager>(self());
    return viewManager_;
}

// --- Loading ---

void UpdateCartPaymentPresenter::presentScene() {
    if (auto screen = viewController()) {
        // Set up before the loads start, so the delegate is in place by the time loaded() builds
        // the rows.
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
    }
    callApi();
}

void UpdateCartPaymentPresenter::callApi() {
    const LoadPass pass = beginLoadPass();
    platform::DispatchGroup group;
    // Must come before the loads: clearing later could wipe an answer already stored, and not
    // clearing would let an entity or error of the previous pass decide this one.
    reset();
    using Presenter = UpdateCartPaymentPresenter;
    const auto status = SideScreenButtons::loadingBlock(appBaseWeak());
    // Each of the three calls names the member for its entity and the one for its error, the pair
    // that loaded() reads once the group is done.
    CheckoutPaymentLoad::intoMembers<Presenter, rizirara::UpgradeSummaryContent>(
        self(), group, pass, &Presenter::aemEntity_, &Presenter::aemError_, nullptr,
        [](auto success, auto failure, auto shown) {
            rizirara::SalesContentInteractorImpl().getUpgradeSummaryContent(success, failure, shown);
        },
        status);
    CheckoutPaymentLoad::intoMembers<Presenter, CartPaymentOptionsEntity>(
        self(), group, pass, &Presenter::paymentOptions_, &Presenter::paymentOptionsError_, nullptr,
        [](auto success, auto failure, auto shown) {
            rizirara::SalesPaymentInteractorImpl().getCartPaymentOptions(success, failure, shown);
        },
        status);
    CheckoutPaymentLoad::intoMembers<Presenter, CartSummaryPaymentEntity>(
        self(), group, pass, &Presenter::paymentInfo_, &Presenter::paymentInfoError_, nullptr,
        [](auto success, auto failure, auto shown) {
            rizirara::SalesPaymentInteractorImpl().getCartPaymentEntity(success, failure, shown);
        },
        status);
    // Held weakly so that a pending load does not keep a closed screen's presenter alive. It is
    // locked again in each step, since it can go away between them.
    std::weak_ptr<UpdateCartPaymentPresenter> weak = self();
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto presenter = weak.lock();
        if (!presenter) return;
        presenter->indicateNotLoading([weak, pass] {
            if (auto owner = weak.lock()) owner->loaded(pass);
        });
    });
}

void UpdateCartPaymentPresenter::loaded(LoadPass pass) {
    if (!isCurrentLoadPass(pass)) return;
    // getCartPaymentInfo() is called for its effect too: it fills cartPaymentInfo_, which the
    // checks and the posted record read. It tests paymentOptions_ itself, so the options need no
    // test here.
    if (aemEntity_ && getCartPaymentInfo() && paymentInfo_) {
        viewManager()->buildUI();
        loadSucceeded(pass);
        return;
    }
    // The order of the list decides which error shows. If the options and the payment both failed
    // while the texts arrived, the options error is reported and the payment's is not.
    for (const auto& error : {aemError_, paymentOptionsError_, paymentInfoError_}) {
        if (error) {
            failLoad(pass, error, true);
            return;
        }
    }
    // Reached when no load reported an error and something is still missing, for example when all
    // three answered but no card in the options has the chosen wallet id.
    failLoad(pass, storedCardInternalError(), true);
}

const UpdateCartPaymentPresenter::AccountCreditCard* UpdateCartPaymentPresenter::getCartPaymentInfo() {
    // Without a wallet id there is no card to pay with (the opener names it).
    if (!selectedWalletId || !paymentOptions_) return nullptr;
    for (const auto& card : paymentOptions_->accountCreditCards) {
        if (card.walletEntryUniqueID == *selectedWalletId) {
            // The match is copied, and the pointer returned is to that copy, so it stays usable
            // after reset() drops the options. A later match overwrites the value it points to.
            cartPaymentInfo_ = card;
            return &*cartPaymentInfo_;
        }
    }
    return nullptr;
}

void UpdateCartPaymentPresenter::reset() {
    paymentOptionsError_.reset();
    paymentInfoError_.reset();
    aemError_.reset();
    paymentInfo_.reset();
    aemEntity_.reset();
    paymentOptions_.reset();
}

// --- Checks ---

// The code's length in bytes is its length in characters: its field takes digits only.
bool UpdateCartPaymentPresenter::isValidCVV() const {
    // For type "AMEX" the code "1234" passes and "123" does not; for other types it is the
    // reverse. Until a card has been found, three digits are expected.
    const std::size_t expected = cartPaymentInfo_ && cartPaymentInfo_->creditCardType == "AMEX" ? 4 : 3;
    return cvvField && !cvvField->text().empty() && cvvField->text().size() == expected;
}

void UpdateCartPaymentPresenter::userInputValidated() {
    if (!saveButton) return;
    const bool cardValid = isValidField(expirationDateField) && isValidCVV();
    // Without a found card this is false, so the address is then required.
    const bool takesNoAddress =
        cartPaymentInfo_ && cartPaymentInfo_->walletPaymentAddressType == AddressRule::NOT_ALLOWED;
    const bool addressValid = takesNoAddress || (isValidField(address1Field) && isValidField(cityField) &&
                                                 isValidField(stateField) && isValidField(zipCodeField));
    saveButton->setEnabled(cardValid && addressValid);
}

void UpdateCartPaymentPresenter::carrierTextFieldChanged(platform::TextField&) { userInputValidated(); }

void UpdateCartPaymentPresenter::carrierTextFieldDidEndEditing(platform::TextField& textField) {
    auto* field = dynamic_cast<ValidatingField*>(&textField);
    if (!field || !field->hasKind(TextFieldValidationType::Kind::CVV)) return;
    auto row = field->parentView();
    if (!row) return;
    // Checked with isValidCVV() and not with the field's own isValid(), because the right length
    // depends on the card. The validator only supplies the message, and without one the row gets
    // no text.
    if (isValidCVV()) {
        row->hideError();
    } else {
        const auto& validator = field->textFieldValidator();
        row->showError(validator ? std::optional<std::string>(validator->getErrorMessage()) : std::nullopt);
    }
}

// Return goes on down the form. Line 2 hands on to the city, the next row on
// the screen, not past it to the state's picker: the keyboard's road would
// otherwise pass over a required row, left to a tap. The city hands on to the
// ZIP code, past the state, which is chosen from its picker.
void UpdateCartPaymentPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    // Built from the current fields at each call. A null source never matches the field being
    // edited, and a null target leaves the focus where it is. The security code and the ZIP code
    // have no entry, so Return moves nowhere from them.
    const std::pair<std::shared_ptr<ValidatingField>, std::shared_ptr<ValidatingField>> moves[] = {
        {expirationDateField, address1Field},
        {address1Field, address2Field},
        {address2Field, cityField},
        {cityField, zipCodeField},
    };
    for (const auto& [from, to] : moves) {
        if (from.get() == &textField) {
            if (to) to->becomeFirstResponder();
            return;
        }
    }
}

// --- Taps ---

void UpdateCartPaymentPresenter::launchCVVInfoView() {
    auto help = std::dynamic_pointer_cast<AddPaymentAlertViewController>(
        Utils::getStoryboardInitialViewController("AddPaymentAlert"));
    auto screen = viewController();
    auto navigation = screen ? screen->navigationController() : nullptr;
    if (!help || !navigation) return;
    // Set before the push, so the help screen has its type by the time it appears.
    help->accountType = "CREDITCARD";
    navigation->pushViewController(help, true);
}

std::shared_ptr<rizirara::AddressEntity> UpdateCartPaymentPresenter::getAddressEntity() const {
    if (!address1Field || !stateField || !cityField || !zipCodeField) return nullptr;
    std::optional<std::string> address2;
    if (address2Field) address2 = address2Field->text();
    return std::make_shared<rizirara::AddressEntity>(address1Field->text(), address2, std::nullopt,
                                                     zipCodeField->text(), cityField->text(), stateField->text());
}

std::shared_ptr<CartSummaryPaymentEntity> UpdateCartPaymentPresenter::createCartPaymentMethodEntity() const {
    // Tests only that the parts exist, not that they are valid; validity is what
    // userInputValidated() enables the button on.
    if (!cvvField || !expirationDateField || !paymentInfo_ || !cartPaymentInfo_) return nullptr;
    auto card = std::make_shared<rizirara::SalesAccountCreditCardEntity>(
        cartPaymentInfo_->walletEntryUniqueID, cvvField->text(), expirationDateField->text());
    auto address = cartPaymentInfo_->walletPaymentAddressType == AddressRule::NOT_ALLOWED ? nullptr : getAddressEntity();
    // A record of its own: the loaded payment is the cached answer and stays as loaded. The
    // stored card replaces whatever paid before: no new card and no wallet-pay token go with it.
    return std::make_shared<CartSummaryPaymentEntity>(CartSummaryPaymentEntity::CartPaymentType::EXISTING_CARD,
                                                      nullptr, card, address, nullptr);
}

void UpdateCartPaymentPresenter::saveButtonClick() {
    std::weak_ptr<UpdateCartPaymentPresenter> weak = self();
    runGuardedTap(
        kSaveAction,
        [weak](std::function<void()> done) {
            auto presenter = weak.lock();
            // Every way out has to call done(), this one included, because the guarded tap ends
            // with it.
            if (!presenter) return done();
            presenter->postCartsPayment(std::move(done));
        },
        saveButton);
}

void UpdateCartPaymentPresenter::postCartsPayment(std::function<void()> done) {
    // Kept in a member while the post runs, and cleared in both answers since it carries the
    // security code. If no record can be made, the tap ends at once and nothing is sent.
    postedPayment_ = createCartPaymentMethodEntity();
    if (!postedPayment_) return done();
    std::weak_ptr<UpdateCartPaymentPresenter> weak = self();
    auto presenter = self();
    rizirara::SalesPaymentInteractorImpl().postCartsPayment(
        postedPayment_,
        [weak, done] {
            auto owner = weak.lock();
            if (!owner) return done();
            // The record held the security code: it goes now.
            owner->postedPayment_.reset();
            // done() runs in the confirmation's callback and not before, so the tap stays guarded
            // while the message shows. The presenter is locked afresh there, as it may have gone
            // in the meantime.
            owner->convertStatusControllerToTranscient(getLocalizedString("AccountPreferences.Success"), true,
                                                       "Checkmark", [weak, done] {
                                                           done();
                                                           auto shown = weak.lock();
                                                           if (auto screen = shown ? shown->viewController() : nullptr) {
                                                               screen->popVC(true);
                                                           }
                                                       });
        },
        [presenter, done](std::shared_ptr<ErrorEntity> error) {
            // This callback holds the presenter strongly, so it is still there to handle the
            // error. The record goes first; another tap builds a new one from the fields.
            presenter->postedPayment_.reset();
            if (!error) error = storedCardInternalError();
            presenter->indicateNotLoading([presenter, done, error] {
                // The error is handed over before done() releases the tap, so Continue cannot post
                // again ahead of it.
                presenter->handleError(error, presenter->viewController(), false);
                done();
            });
        },
        CheckoutPaymentLoad::blockingStatus(appBaseWeak()));
}

} // namespace veltro
