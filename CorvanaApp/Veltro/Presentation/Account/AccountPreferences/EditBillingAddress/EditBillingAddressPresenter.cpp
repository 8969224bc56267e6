/*
 * Loads the account and the billing contact, fills the billing address form from them and sends
 * the edited address to be checked. createViewData starts both reads under one load pass and one
 * dispatch group; once both have answered, showFormOrError either keeps the loaded values and
 * builds the form or reports one error. Field changes then switch the continue button by comparing
 * the fields with those kept values. A submission reads the contact again, has the address checked
 * and, if it is confirmed, opens the suggestion screen; nothing is saved here.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressCheck.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AddressErrorAnalytics.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditBillingAddressViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Accounts/AccountEntity.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/BillingContact/AddressValidationEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {
constexpr const char* kSubmitTap = "editBillingAddress.continue";
using BillingFormConstants = AnalyticsConstants::AccountPreferencesConstants;

std::string billingFormSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string formPage() { return std::string(BillingFormConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_BILLING_ADDRESS); }

// Takes out dashes and nothing else: "555-010-0199" becomes "5550100199", while spaces and
// brackets stay.
std::string withoutDashes(std::string text) {
    std::erase(text, '-');
    return text;
}
// A field that does not exist reads as empty text, so callers need no null check of their own.
std::string textOf(const std::shared_ptr<ValidatingField>& field) { return field ? field->text() : std::string(); }
} // namespace

// Gives null once the object has no shared owner left. The cast is unchecked, so the weak pointer
// has to be this object's own.
std::shared_ptr<EditBillingAddressPresenter> EditBillingAddressPresenter::self() {
    return std::static_pointer_cast<EditBillingAddressPresenter>(appBaseWeak().lock());
}

std::shared_ptr<EditBillingAddressViewController> EditBillingAddressPresenter::viewController() const {
    return std::dynamic_pointer_cast<EditBillingAddressViewController>(viewControllerObject());
}

std::shared_ptr<EditBillingAddressViewManager> EditBillingAddressPresenter::viewManager() {
    // Made at the first call and then kept, since it needs self(), which has nothing to give
    // before a shared owner exists.
    if (!viewManager_) viewManager_ = std::make_shared<EditBillingAddressViewManager>(self());
    return viewManager_;
}

// Field events go to the text field delegate, which hands them on to this presenter as its
// validation delegate. Without a screen nothing is set up.
void EditBillingAddressPresenter::setTextValidator() {
    auto screen = viewController();
    if (!screen) return;
    carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
    carrierTextFieldDelegate_->setTextFieldValidationDelegate(self());
}

void EditBillingAddressPresenter::presentScene() { createViewData(); }

// The account itself is not cleared here; getCurrentAccount does that before it sends its request.
void EditBillingAddressPresenter::reset() {
    accountError = nullptr;
    billingContactError = nullptr;
    billingContact = nullptr;
}

void EditBillingAddressPresenter::createViewData() {
    reset();
    // The pass number marks this round of loading. If createViewData runs again, the earlier round
    // is no longer current and its notify block returns without touching the form.
    const LoadPass pass = beginLoadPass();
    std::weak_ptr<EditBillingAddressPresenter> weak = self();
    const auto status = RecoveryRequests::status(weak, false);
    platform::DispatchGroup group;
    // Both calls enter the group before they return, so the group is already occupied when notify
    // is registered; an empty group would notify at once, before either answer had come.
    getCurrentAccount(group, pass, status);
    getBillingContact(group, pass, status);
    group.notify(platform::DispatchQueue::main(), [weak, pass] {
        auto s = weak.lock();
        if (!s || !s->isCurrentLoadPass(pass)) return;
        // The form or the error waits until the loading indicator has gone. The presenter may
        // disappear in the meantime, so the inner block locks the weak pointer afresh.
        s->indicateNotLoading([weak, pass] {
            if (auto shown = weak.lock()) shown->showFormOrError(pass);
        });
    });
}

void EditBillingAddressPresenter::getCurrentAccount(platform::DispatchGroup group, LoadPass pass,
                                                    const rizirara::ShowStatusBlock& showStatusBlock) {
    accountError = nullptr;
    account = nullptr;
    std::weak_ptr<EditBillingAddressPresenter> weak = self();
    // One enter is balanced by one leave, from whichever of the two handlers answers. The leave is
    // handed over apart from the storing step and does not depend on the presenter being alive;
    // without it the group would not finish and neither form nor error would appear.
    group.enter();
    rizirara::AccountsInteractor().getCurrentAccount(
        answerFor<std::shared_ptr<rizirara::AccountEntity>>(
            pass, [weak](auto answer) { if (auto s = weak.lock()) s->account = std::move(answer); },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak](auto error) { if (auto s = weak.lock()) s->accountError = std::move(error); },
            [group]() mutable { group.leave(); }),
        showStatusBlock);
}

// Follows the same enter and leave pairing as the account request. A failure leaves billingContact
// null and sets billingContactError, and that pair is what showFormOrError decides by.
void EditBillingAddressPresenter::getBillingContact(platform::DispatchGroup group, LoadPass pass,
                                                    const rizirara::ShowStatusBlock& showStatusBlock) {
    billingContactError = nullptr;
    billingContact = nullptr;
    std::weak_ptr<EditBillingAddressPresenter> weak = self();
    group.enter();
    rizirara::BillingContactInteractorImpl().getBillingContact(
        answerFor<std::shared_ptr<rizirara::BillingContactEntity>>(
            pass, [weak](auto contact) { if (auto s = weak.lock()) s->billingContact = std::move(contact); },
            [group]() mutable { group.leave(); }),
        answerFor<std::shared_ptr<ErrorEntity>>(
            pass, [weak](auto error) { if (auto s = weak.lock()) s->billingContactError = std::move(error); },
            [group]() mutable { group.leave(); }),
        showStatusBlock);
}

void EditBillingAddressPresenter::showFormOrError(LoadPass pass) {
    if (account && billingContact && billingContact->address) {
        loadSucceeded(pass);
        const auto& address = *billingContact->address;
        // These values are the starting point formDiffers compares with, so they are set before
        // the form is built. A missing address2 is stored as "" because an untouched empty field
        // also reads as ""; an empty optional would count as a change.
        initialFieldValues_ = std::make_shared<AccountPreferencesBillingViewModel>(
            account->firstName.value_or("") + " " + account->lastName.value_or(""), address.address1,
            address.address2.value_or(""), address.city, address.state, billingContact->phoneNumber, address.zip);
        reportPageAnalytics();
        viewManager()->build();
        return;
    }
    // The account's error wins; only one error is shown. A contact answered
    // without an address gives the form nothing to start from or compare with:
    // it is the internal error rather than a form of blank fields.
    auto error = accountError ? accountError : billingContactError;
    failLoad(pass, error ? error : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL), true);
}

// The state is valid only as a code of the picker, as on every address form:
// an address without its state is never sent to be checked.
bool EditBillingAddressPresenter::formIsValid() const {
    // A field that does not exist yet makes the form invalid, so the button stays off until all
    // six are there. The apartment is checked too, so an address without one relies on that field
    // accepting empty text.
    for (const auto& field : {addressField, apartmentNumberField, cityField, stateField, zipcodeField,
                              billingPhoneNumberField}) {
        if (!field || !field->isValid()) return false;
    }
    return true;
}

bool EditBillingAddressPresenter::formDiffers() const {
    const auto& initial = initialFieldValues_;
    // With no loaded values to compare with, the form counts as changed and validity alone
    // decides.
    if (!initial) return true;
    const std::pair<std::shared_ptr<ValidatingField>, std::optional<std::string>> pairs[] = {
        {addressField, initial->billingAddress1}, {apartmentNumberField, initial->billingAddress2},
        {cityField, initial->city},               {stateField, initial->state},
        {zipcodeField, initial->zipcode}};
    for (const auto& [field, loaded] : pairs) {
        // The text is wrapped so that it compares with the optional directly; a loaded value that
        // is absent differs from every text, the empty one included.
        if (std::optional<std::string>(textOf(field)) != loaded) return true;
    }
    // The field may show dashes, so they are removed first: "555-010-0199" in the field equals a
    // loaded "5550100199" and is no change.
    return std::optional<std::string>(withoutDashes(textOf(billingPhoneNumberField))) != initial->phoneNumber;
}

void EditBillingAddressPresenter::carrierTextFieldChanged(platform::TextField&) {
    if (!continueButton) return;
    // Worked out afresh at each change, so it can also turn the button off again: typing a new zip
    // and then restoring the old one leaves nothing to submit.
    continueButton->setEnabled(formIsValid() && formDiffers());
}

// Moves the cursor to the next field in form order. The loop stops one short of the end, so the
// last field, the phone number, matches nothing and the cursor stays; a missing next field ends
// the search as well.
void EditBillingAddressPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    const std::shared_ptr<ValidatingField> order[] = {addressField, apartmentNumberField, cityField,
                                                      stateField,   zipcodeField,         billingPhoneNumberField};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) {
        if (order[i].get() == &textField) {
            if (order[i + 1]) order[i + 1]->becomeFirstResponder();
            return;
        }
    }
}

void EditBillingAddressPresenter::cancelChanges() {
    if (auto screen = viewController()) screen->popVC(true);
}

void EditBillingAddressPresenter::submitChanges() {
    std::weak_ptr<EditBillingAddressPresenter> weak = self();
    // The done callback ends the guarded tap, so each way out of the two requests has to reach it;
    // a path that dropped it would leave the tap unfinished.
    runGuardedTap(
        kSubmitTap,
        [weak](std::function<void()> done) {
            // One interactor serves the submission: the contact is read again
            // first (the answer itself is not needed), then the address is
            // checked. The loading screen stays up from one request to the next.
            auto interactor = std::make_shared<rizirara::BillingContactInteractorImpl>();
            // The handler holds its own copy of the interactor, which keeps it alive until the
            // contact has been read; validate takes it by reference and needs it to exist for that
            // call.
            interactor->getBillingContact(
                [weak, done, interactor](std::shared_ptr<rizirara::BillingContactEntity>) {
                    if (auto s = weak.lock()) {
                        // Here done is passed on rather than called, because the tap ends with the
                        // answer to the address check. With the presenter gone no second request
                        // follows, so the other branch calls it directly.
                        s->validate(*interactor, done);
                    } else {
                        done();
                    }
                },
                RecoveryRequests::answer<EditBillingAddressPresenter, std::shared_ptr<ErrorEntity>>(
                    weak, [](EditBillingAddressPresenter& s, std::shared_ptr<ErrorEntity> error) { s.submissionFailed(error); },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        continueButton);
}

void EditBillingAddressPresenter::validate(rizirara::BillingContactInteractorImpl& interactor,
                                           const std::function<void()>& done) {
    // The apartment is left out just when its field is missing; an existing but blank field is
    // sent as empty text.
    auto address = std::make_shared<rizirara::BillingAddressEntity>(
        std::nullopt, textOf(addressField), apartmentNumberField ? std::optional(apartmentNumberField->text()) : std::nullopt,
        textOf(cityField), std::nullopt, textOf(stateField), textOf(zipcodeField));
    // Read before the request starts and carried in its handler, so the suggestion screen gets the
    // number as it stood at submission, even if the field changes while the check is running. The
    // number is no part of the address being checked.
    const std::string phoneNumber = withoutDashes(textOf(billingPhoneNumberField));
    std::weak_ptr<EditBillingAddressPresenter> weak = self();
    interactor.validateAddress(
        address,
        RecoveryRequests::answer<EditBillingAddressPresenter, std::shared_ptr<rizirara::AddressValidationEntity>>(
            weak,
            [phoneNumber](EditBillingAddressPresenter& s, std::shared_ptr<rizirara::AddressValidationEntity> validation) {
                s.validationAnswered(validation, phoneNumber);
            },
            done),
        RecoveryRequests::answer<EditBillingAddressPresenter, std::shared_ptr<ErrorEntity>>(
            weak, [](EditBillingAddressPresenter& s, std::shared_ptr<ErrorEntity> error) { s.submissionFailed(error); },
            done),
        RecoveryRequests::blockingStatus(weak, done));
}

// An answer that AddressCheck does not confirm gives an alert and leaves the form with what was
// typed. A confirmed one hands the suggestions and the phone number to the next screen, where the
// choice is made.
void EditBillingAddressPresenter::validationAnswered(const std::shared_ptr<rizirara::AddressValidationEntity>& validation,
                                                     const std::string& phoneNumber) {
    auto screen = viewController();
    if (!screen) return;
    if (!AddressCheck::confirmed(validation)) {
        showErrorAlertMessage(getLocalizedString("Invalid.Address.Title"), getLocalizedString("Invalid.Address.Message"),
                              screen, false, false);
        return;
    }
    screen->showSuggestAddressScreen(phoneNumber, validation->addressSuggestions);
}

// Shared by both requests of a submission, so a failed second read of the contact ends it before
// the address is checked. The error is shown first and then reported under the form's page name.
void EditBillingAddressPresenter::submissionFailed(const std::shared_ptr<ErrorEntity>& error) {
    handleError(error, viewController(), false);
    reportErrorAnalytics(formPage(), error);
}

void EditBillingAddressPresenter::showSubscriberInfoAlertAnalytics() {
    trackPage(billingFormSubsection(), std::string(BillingFormConstants::PAGE_NAME_SUBSCRIBER_ADDRESS_INFO), {});
}

void EditBillingAddressPresenter::showSubscriberDisclaimerAlert() {
    // The alert is tracked as a page of its own, apart from the form's page.
    showSubscriberInfoAlertAnalytics();
    auto screen = viewController();
    if (!screen) return;
    showErrorAlertMessage(getLocalizedString("Change.Address.Subscriber.Alert.Title"),
                          getLocalizedString("Change.Address.Subscriber.Alert.Message"), screen, false, false);
}

// Sent from showFormOrError when the form is about to be built, so a failed load does not count as
// a visit and a repeated successful load counts again.
void EditBillingAddressPresenter::reportPageAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(billingFormSubsection(), formPage(),
              AnalyticsDictionary{
                  {std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                   std::string(BillingFormConstants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_UPDATE_BILLING_ADDRESS)}});
}

void EditBillingAddressPresenter::reportErrorAnalytics(const std::string& pageName,
                                                       const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The error goes in the separate last argument, in the shape AddressErrorAnalytics gives it,
    // and the dictionary of page values stays empty.
    trackPage(billingFormSubsection(), pageName, {}, AddressErrorAnalytics::reported(errorEntity));
}

} // namespace veltro
