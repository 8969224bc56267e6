/*
 * Runs the PIN form from the opening load to the server's answer. presentScene makes the text
 * delegate, loads the security section and only then has the view manager build the rows; that
 * build hands the fields and the Save button back through the setters. The text callbacks then
 * read those shared pointers to enable Save and show row errors, and saveClicked sends the texts
 * as they stand at the tap. The answer comes back through pinSaved or pinRefused, and the
 * request's callbacks hold the presenter weakly because the screen may be gone by then.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AccountSecurityLoad.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/ChangePIN/ChangePINViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityTextMessage.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnInteractor.hpp"
#include "VeltroCommon/Domain/Errors/CodeConstants.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {
constexpr const char* kPinSaveTap = "changePIN.save";
constexpr const char* kPinTextTap = "changePIN.textPin";

std::string pinSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string pinPage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_PIN);
}
// Two codes count as a refusal of the PIN itself: the validation exception and "400". An error
// without a code is neither, so pinRefused passes it to the general error handling.
bool isRefusedPin(const std::shared_ptr<ErrorEntity>& error) {
    if (!error || !error->code) return false;
    return *error->code == rawValue(CodeConstants::VALIDATION_EXCEPTION) || *error->code == "400";
}
// A missing field gives nullopt, which is not the same as a field that is there but empty. A
// missing current-PIN field therefore never equals a typed new PIN.
std::optional<std::string> pinTextOf(const std::shared_ptr<ValidatingField>& field) {
    return field ? std::optional(field->text()) : std::nullopt;
}
bool validField(const std::shared_ptr<ValidatingField>& field) { return field && field->isValid(); }
} // namespace

std::shared_ptr<ChangePINViewController> ChangePINPresenter::changePINVC() const {
    return std::dynamic_pointer_cast<ChangePINViewController>(viewControllerObject());
}

// False while no security section is loaded as well as for an empty PIN; build() reads it to
// decide on the current-PIN row.
bool ChangePINPresenter::hasPin() const { return securityEntity_ && !securityEntity_->pin.empty(); }

std::shared_ptr<ChangePINViewManager> ChangePINPresenter::viewManager() {
    if (!viewManager_) {
        // The manager keeps only a weak pointer back, so owning it here makes no ownership cycle.
        viewManager_ =
            std::make_shared<ChangePINViewManager>(std::static_pointer_cast<ChangePINPresenter>(appBaseWeak().lock()));
    }
    return viewManager_;
}

void ChangePINPresenter::presentScene() {
    auto self = std::static_pointer_cast<ChangePINPresenter>(appBaseWeak().lock());
    if (auto screen = changePINVC()) {
        // Must be made before the rows are built: build() binds each PIN field to this delegate,
        // and with none made the fields would be bound to null.
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self);
    }
    // Dropped first, so that hasPin() cannot answer from an earlier load while the new one runs.
    securityEntity_ = nullptr;
    AccountSecurityLoad::start<ChangePINPresenter>(
        self, [](ChangePINPresenter& shown, LoadPass pass, const AccountSecurityLoad::Result& loaded) {
            shown.securityEntity_ = loaded.security;
            shown.isHandset_ = loaded.isHandset;
            // Without the section hasPin() would read as "no PIN" and the form would leave out the
            // current one, so the pass fails here and no rows are built.
            if (!shown.securityEntity_) {
                showDebugMessage("Security Entity not found in Profile", std::nullopt, __FILE__, __func__, __LINE__);
                // A profile that could not be had says why (no network, a sign-in that ended); one without
                // its security section is the internal error.
                shown.failLoad(pass,
                               loaded.profileError ? loaded.profileError
                                                   : std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL),
                               true);
                return;
            }
            shown.loadSucceeded(pass);
            shown.viewManager()->build();
        });
}

// Save follows every edit. With all three fields valid, the confirmation must match and the new
// PIN must differ from the current one: current 1111 with 2222 typed twice enables Save, while
// 1111 typed twice does not.
void ChangePINPresenter::carrierTextFieldChanged(platform::TextField&) {
    if (!saveButton_) return;
    const auto newPin = pinTextOf(newpinTextField_);
    const auto confirmation = pinTextOf(confirmPintextField_);
    if (validField(oldPinTextField_) && validField(newpinTextField_) && validField(confirmPintextField_)) {
        saveButton_->setEnabled(newPin == confirmation && newPin != pinTextOf(oldPinTextField_));
        return;
    }
    // Reached when at least one field is missing or invalid. An absent current-PIN field passes
    // and an invalid one does not, so this can enable Save only on a form without that field.
    saveButton_->setEnabled((!oldPinTextField_ || oldPinTextField_->isValid()) && validField(newpinTextField_) &&
                            validField(confirmPintextField_) && newPin == confirmation);
}

// Both rows are judged again whichever field was left, because an edit to one PIN can make or
// clear an error that belongs to another row.
void ChangePINPresenter::carrierTextFieldDidEndEditing(platform::TextField&) {
    const auto newPin = pinTextOf(newpinTextField_);
    const auto current = pinTextOf(oldPinTextField_);
    if (auto row = newpinTextField_ ? newpinTextField_->parentView() : nullptr) {
        // Two empty fields are equal too; without the empty test an untouched form would show the
        // same-PIN error.
        if (newPin && current && newPin == current && !newPin->empty()) {
            row->showError(getLocalizedString("SamePIN.AlertMessage"));
        } else {
            row->validateInput();
        }
    }
    if (!confirmPintextField_) return;
    auto row = confirmPintextField_->parentView();
    if (!row) return;
    const auto confirmation = confirmPintextField_->text();
    // A mismatch is told only once both fields hold text, so leaving the new PIN does not mark a
    // confirmation not yet typed. New 1234 against 1243 shows the error; correcting either one
    // hides it when editing ends.
    if (newPin && newPin != confirmation && !newPin->empty() && !confirmation.empty()) {
        row->showError(getLocalizedString("ChangePIN.AlertTitle"));
    } else {
        row->hideError();
    }
}

// Moves the focus from current to new to confirmation, matching the "next" return keys set by the
// view manager. The confirmation field is last, so nothing happens for it here.
void ChangePINPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    if (oldPinTextField_ && &textField == oldPinTextField_.get()) {
        if (newpinTextField_) newpinTextField_->becomeFirstResponder();
    } else if (newpinTextField_ && &textField == newpinTextField_.get()) {
        if (confirmPintextField_) confirmPintextField_->becomeFirstResponder();
    }
}

// The texts are copied before the request starts, so typing during the request does not change
// what is sent. Without a current-PIN field the current PIN goes out as an empty string.
void ChangePINPresenter::saveClicked() {
    const std::string currentPin = pinTextOf(oldPinTextField_).value_or("");
    const std::string newPin = pinTextOf(newpinTextField_).value_or("");
    std::weak_ptr<ChangePINPresenter> weak = std::static_pointer_cast<ChangePINPresenter>(appBaseWeak().lock());
    runGuardedTap(
        kPinSaveTap,
        [weak, currentPin, newPin](std::function<void()> done) {
            // The success, failure and status callbacks are all given done, so that the guard on
            // the tap hears of the end whichever of them runs.
            rizirara::SecurityQstnInteractor().submitPin(
                currentPin, newPin,
                RecoveryRequests::answer<ChangePINPresenter>(weak, [](ChangePINPresenter& self) { self.pinSaved(); },
                                                             done),
                RecoveryRequests::answer<ChangePINPresenter, std::shared_ptr<ErrorEntity>>(
                    weak, [](ChangePINPresenter& self, std::shared_ptr<ErrorEntity> error) { self.pinRefused(error); },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        saveButton_);
}

// With the screen gone, neither the analytics page nor the alert is sent. The alert's button
// captures the screen weakly, so a waiting alert does not keep the screen alive through its own
// callback.
void ChangePINPresenter::pinSaved() {
    auto screen = changePINVC();
    if (!screen) return;
    changePinsuccessAnalytics();
    std::weak_ptr<ChangePINViewController> weakScreen = screen;
    // The title is one whole sentence of each language, as the other edits'
    // titles are: names and "updated" joined word by word do not agree in Spanish.
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("AccountPreferences.PINUpdated"),
        getLocalizedString("BillingInfo.Pending.Message"), getLocalizedString("OK"), std::nullopt, screen,
        [weakScreen] {
            if (auto shown = weakScreen.lock()) shown->popVC(true);
        });
}

// A refusal of the PIN gets its own alert with no action behind the button, so the typed form
// stays for another try. Other errors go to handleError.
void ChangePINPresenter::pinRefused(const std::shared_ptr<ErrorEntity>& error) {
    auto screen = changePINVC();
    if (!screen) return;
    if (isRefusedPin(error)) {
        // The button reads the language's own "OK", not the alert's fixed
        // English default: the title above it is in the app's language too.
        veltroui::BaseAlertController::showSimpleAlert(getLocalizedString("ChangePIN.InvalidMessage"), "",
                                                       getLocalizedString("OK"), std::nullopt, screen);
        return;
    }
    handleError(error, screen, false);
}

void ChangePINPresenter::cancelClicked() {
    if (auto screen = changePINVC()) screen->popVC(true);
}

// Tracked before the message is asked for, so the action counts taps and not messages sent.
void ChangePINPresenter::textMeMyPINClicked() {
    reportAnalyticsOnTextMePIN();
    SecurityTextMessage::send(std::static_pointer_cast<ChangePINPresenter>(appBaseWeak().lock()), changePINVC(),
                              rizirara::NotificationRequest::Setting::SMSPIN, kPinTextTap, "Security.TextPIN.Alert",
                              "Security.TextPIN.Error");
}

void ChangePINPresenter::reportAnalyticsOnTextMePIN() {
    trackAction(pinSubsection(), std::string(AnalyticsConstants::AccountPreferencesConstants::ACTION_ID_TEXT_ME_MY_PIN),
                pinPage());
}

// Reports the same page name and self-service type as the controller's reportAnalytics, but with
// the completion key, where the controller sends the initiation key.
void ChangePINPresenter::changePinsuccessAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(pinSubsection(), pinPage(),
              AnalyticsDictionary{
                  {std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE), std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                   std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_PIN)}});
}

} // namespace veltro
