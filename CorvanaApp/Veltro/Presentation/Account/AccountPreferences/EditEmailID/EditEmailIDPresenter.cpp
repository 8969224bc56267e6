/*
 * Loads the primary user, keeps the address to be sent and sends it through UsersInteractor.
 * createViewData binds the text delegate first and has the form built only when the user has
 * arrived; after that, edits of the field drive both emailValue_ and the Save button. Save writes
 * emailValue_ into userEntity_ and starts the request inside a guarded tap. The answers come back
 * through a weak pointer: success leads to an alert and off the screen, failure to an error and a
 * tracked page.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditEmailID/EditEmailIDViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/PrimaryUserLoad.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {
constexpr const char* kEmailSaveTap = "editEmail.save";

std::string emailSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string emailPage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_EMAIL);
}
std::string emailServiceType() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_EMAIL);
}
} // namespace

// Null when there is no screen or it is of another type, so callers check the result before use.
std::shared_ptr<EditEmailIDViewController> EditEmailIDPresenter::viewController() const {
    return std::dynamic_pointer_cast<EditEmailIDViewController>(viewControllerObject());
}

// The manager needs a shared pointer to this presenter, so it is made on demand rather than in a
// constructor, where no such pointer exists yet. It holds the presenter weakly, so the two do not
// keep each other alive.
std::shared_ptr<EditEmailIDViewManager> EditEmailIDPresenter::viewManager() {
    if (!viewManager_) {
        viewManager_ = std::make_shared<EditEmailIDViewManager>(
            std::static_pointer_cast<EditEmailIDPresenter>(appBaseWeak().lock()));
    }
    return viewManager_;
}

void EditEmailIDPresenter::createViewData() {
    auto self = std::static_pointer_cast<EditEmailIDPresenter>(appBaseWeak().lock());
    if (auto screen = viewController()) {
        // This must come before the load: buildUI hands carrierTextDelegate() to the new field,
        // and a delegate made later would not reach it.
        carrierTextDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextDelegate_->setTextFieldValidationDelegate(self);
    }
    PrimaryUserLoad::start<EditEmailIDPresenter>(
        self, emailPage(), [](EditEmailIDPresenter& shown, std::shared_ptr<rizirara::UserEntity> user) {
            shown.pageDisplayAnalytics();
            // The user is stored before buildUI runs, because the view manager reads the current
            // address back through userEntity().
            shown.userEntity_ = std::move(user);
            // Stays empty when there is no user or the user has no address; saveClicked then
            // leaves the user's address alone.
            shown.emailValue_ = shown.userEntity_ ? shown.userEntity_->email : std::nullopt;
            shown.viewManager()->buildUI();
        });
}

void EditEmailIDPresenter::carrierTextFieldChanged(platform::TextField&) {
    // An invalid text turns Save off but does not touch emailValue_. If a valid address is typed
    // and then broken by one more character, emailValue_ still holds the valid one, and the next
    // valid edit replaces it. Before the field is set, the result counts as invalid.
    const bool valid = newEmailField_ && newEmailField_->isValid();
    if (valid) emailValue_ = newEmailField_->text();
    if (saveButton_) saveButton_->setEnabled(valid);
}

void EditEmailIDPresenter::saveClicked() {
    // Without a loaded user there is nothing to send the address under, so the tap does nothing.
    if (!userEntity_) return;
    if (emailValue_) userEntity_->email = emailValue_;
    handleEditEmailID(userEntity_);
}

void EditEmailIDPresenter::handleEditEmailID(const std::shared_ptr<rizirara::UserEntity>& user) {
    // No request is started once the screen is gone, since its result could not be shown.
    if (!viewController()) return;
    std::weak_ptr<EditEmailIDPresenter> weak = std::static_pointer_cast<EditEmailIDPresenter>(appBaseWeak().lock());
    // The request holds the presenter weakly, so leaving the screen does not keep it alive, but
    // holds the user strongly, so the data lasts until it is sent. The done callback goes to the
    // success, failure and status handlers alike, so whichever of them ends the request can end
    // the guarded tap too.
    runGuardedTap(
        kEmailSaveTap,
        [weak, user](std::function<void()> done) {
            rizirara::UsersInteractor().updateEmailID(
                user,
                RecoveryRequests::answer<EditEmailIDPresenter>(weak, [](EditEmailIDPresenter& self) { self.emailSaved(); },
                                                               done),
                RecoveryRequests::answer<EditEmailIDPresenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [](EditEmailIDPresenter& self, std::shared_ptr<ErrorEntity> error) {
                        // The screen is looked up again when the error arrives, as it may have
                        // gone since the tap.
                        self.handleError(error, self.viewController(), false);
                        self.reportErrorAnalytics(emailPage(), error);
                    },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        saveButton_);
}

// The success is tracked before the screen is checked, so a saved address is counted even if the
// screen has closed meanwhile; only the alert needs the screen.
void EditEmailIDPresenter::emailSaved() {
    editEmailSuccessAnalytics();
    auto screen = viewController();
    if (!screen) return;
    std::weak_ptr<EditEmailIDViewController> weakScreen = screen;
    // The title is one whole sentence of each language: the field's name and
    // "updated" joined word by word would not agree in Spanish.
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("AccountPreferences.EmailUpdated"),
        getLocalizedString("BillingInfo.Pending.Message"), getLocalizedString("OK"), std::nullopt, screen,
        [weakScreen] {
            // The alert's button may be pressed after the screen has gone, so the screen is held
            // weakly and locked only here.
            if (auto shown = weakScreen.lock()) shown->popVC(true);
        });
}

void EditEmailIDPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void EditEmailIDPresenter::reportErrorAnalytics(const std::string& pageName,
                                                const std::shared_ptr<ErrorEntity>& errorEntity) {
    // The dictionary is empty because the error itself carries the details.
    trackPage(emailSubsection(), pageName, {}, errorEntity);
}

void EditEmailIDPresenter::pageDisplayAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    // Marks the start of the change, and runs when the load has delivered its result, not when the
    // screen opens. It carries the same service type as editEmailSuccessAnalytics, which ties
    // start and completion together.
    trackPage(emailSubsection(), emailServiceType(),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION),
                                   std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), emailServiceType()}});
}

void EditEmailIDPresenter::editEmailSuccessAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(emailSubsection(), emailPage(),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE),
                                   std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), emailServiceType()}});
}

} // namespace veltro
