/*
 * Runs the recovery of a forgotten user name, from loading the texts to confirming that the name
 * was sent. The first appearance loads the configuration, then settles the user's details and has
 * the rows built. Each edit of the single field sorts the text into phone number or email address
 * and prepares the matching success message and page name, which the later steps use as they
 * stand. Sending passes on one destination; success ends in an alert that closes the screen, while
 * a failure leaves the form in place. Requests hold the presenter weakly, so an answer does not
 * keep a closed screen's logic alive.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernamePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotUsername/ForgotUsernameViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRefusal.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "Rizirara/Domain/Login/ForgotUsernameInteractorImpl.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <cctype>

namespace veltro {

namespace {
using UsernameNames = AnalyticsConstants::LoginConstants;
constexpr const char* kForgotUsernameTap = "forgotUsername.send";
std::string usernameSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN);
}
// A phone number as the gateway takes it: its digits only. The field accepts
// "(555) 123-4567" or "+555..." as a phone number, but the gateway looks the
// line up by its ten digits, so the typed punctuation would make a valid
// number unknown to it; the success message still shows the text as typed.
std::string forgotUsernamePhoneDigits(const std::string& typed) {
    std::string digits;
    // The unsigned type matters: std::isdigit is undefined for negative values, which a plain char
    // can give for bytes of non-ASCII text. As an example, "(555) 123-4567" comes out as
    // "5551234567".
    for (unsigned char c : typed) {
        if (std::isdigit(c)) digits.push_back(static_cast<char>(c));
    }
    return digits;
}
} // namespace

std::shared_ptr<ForgotUsernameViewManager> ForgotUsernamePresenter::viewManager() {
    if (!viewManager_) {
        // Made here and not in the constructor, because shared_from_this() works only once a
        // shared_ptr owns the presenter.
        viewManager_ = std::make_shared<ForgotUsernameViewManager>(
            std::dynamic_pointer_cast<ForgotUsernamePresenter>(shared_from_this()));
    }
    return viewManager_;
}

std::shared_ptr<ForgotUsernameViewController> ForgotUsernamePresenter::viewController() const {
    return std::dynamic_pointer_cast<ForgotUsernameViewController>(viewControllerObject());
}

void ForgotUsernamePresenter::presentScene() {
    // Stands before the early return, so each appearance that calls this is reported, also when
    // the form is already there.
    reportClickForgotUsernameAnalytics();
    // The form is built once: appearing again keeps the rows and the typed text.
    if (phoneOrEmailField_ || loadingStrings_) return;
    auto screen = viewController();
    if (screen && !carrierTextDelegate_) {
        // Made before the load starts, so that it exists by the time stringsLoaded() has the rows
        // built.
        carrierTextDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextDelegate_->setTextFieldValidationDelegate(
            std::dynamic_pointer_cast<ForgotUsernamePresenter>(shared_from_this()));
    }
    // Set before the request goes out. If the answer came back at once, setting it afterwards
    // would undo the reset made by a failure, and later appearances would never load the form.
    loadingStrings_ = true;
    std::weak_ptr<ForgotUsernamePresenter> weak = std::dynamic_pointer_cast<ForgotUsernamePresenter>(shared_from_this());
    rizirara::ConfigurationInteractorImpl().getData(
        RecoveryRequests::answer<ForgotUsernamePresenter>(weak, [](ForgotUsernamePresenter& self) { self.stringsLoaded(); }),
        RecoveryRequests::answer<ForgotUsernamePresenter, std::shared_ptr<ErrorEntity>>(
            weak,
            [](ForgotUsernamePresenter& self, std::shared_ptr<ErrorEntity> error) {
                // Cleared so that the next appearance can try the load again.
                self.loadingStrings_ = false;
                self.handleError(error, self.viewController(), true);
            }),
        RecoveryRequests::blockingStatus(weak));
}

void ForgotUsernamePresenter::stringsLoaded() {
    // Cleared ahead of the lookup, so a missing text also leaves the way open for another load: no
    // field has been built yet, and presentScene() starts afresh.
    loadingStrings_ = false;
    auto profileText = rizirara::ConfigurationInteractorImpl().getString(std::string(rizirara::ConstantKeys::userNameProfile));
    if (!profileText) {
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM), viewController(), true);
        return;
    }
    // Comes before the rows are built, so that the user name, the phone number and the role are
    // settled by then.
    setUsername(*profileText);
    viewManager()->displayCells();
}

void ForgotUsernamePresenter::setUsername(const std::string& duUsername) {
    rizirara::UsersInteractor users;
    auto user = users.getMAGUserData();
    // Both values are assigned on every call, with or without a user, so nothing from an earlier
    // user stays behind.
    ptn_ = user && user->deviceMDN ? std::optional<std::string>(formatAsPhone(*user->deviceMDN)) : std::nullopt;
    username_ = user ? user->userName : std::nullopt;
    const auto account = SessionRepository::sharedInstance()->getMagAccountData();
    isDeviceUser_ = account && account->actualRole() == AccountRoleType::device_user;
    // Three cases, in this order: a device user gets the configured text even if a user name is on
    // record; anybody else with a user name gets it masked; without one, a message says that none
    // was created. A missing account counts as not being a device user.
    if (isDeviceUser_) {
        username_ = duUsername;
    } else if (username_) {
        username_ = PaymentAmountChecks::maskString(*username_);
    } else {
        username_ = getLocalizedString("No.Username.Created.Message");
    }
}

// Keeps the destination, the message and the page name in step with the field. Valid text sets one
// of phoneNumber_ and emailID_ and clears the other; invalid text leaves them all as they were and
// just disables the button.
void ForgotUsernamePresenter::carrierTextFieldChanged(platform::TextField&) {
    if (!phoneOrEmailField_) return;
    const bool valid = phoneOrEmailField_->isValid();
    if (valid) {
        const std::string typed = phoneOrEmailField_->text();
        const std::string format = getLocalizedString("Forgot.Username.Success.Message");
        // The field has already accepted the text, so whatever is not a phone number is taken as
        // an email address. With "(555) 123-4567", phoneNumber_ keeps the punctuation, emailID_ is
        // cleared and the page name is the one for a text message.
        if (isValidPhoneNumber(typed)) {
            phoneNumber_ = typed;
            emailID_.reset();
            successPageName_ = std::string(UsernameNames::PAGE_NAME_SENT_VIA_TEXT);
            // The order of the arguments counts: first the channel, then the destination as typed.
            successMessage_ = StringFormatting::format(format, {getLocalizedString("UsageLanding.Text"), typed});
        } else {
            emailID_ = typed;
            phoneNumber_.reset();
            successPageName_ = std::string(UsernameNames::PAGE_NAME_SENT_VIA_EMAIL);
            successMessage_ = StringFormatting::format(format, {getLocalizedString("EmailInfo.Title"), typed});
        }
    }
    if (sendButton_) sendButton_->setEnabled(valid);
}

void ForgotUsernamePresenter::sendClicked() {
    // Both are empty until some valid text has been typed, and then there is nothing to send.
    if (!phoneNumber_ && !emailID_) return;
    const std::optional<std::string> phone =
        phoneNumber_ ? std::optional<std::string>(forgotUsernamePhoneDigits(*phoneNumber_)) : std::nullopt;
    // The phone number takes precedence, so the request carries one destination and not two. Both
    // values are copied into the tap's closure, which keeps the request independent of the fields.
    const std::optional<std::string> email = phone ? std::nullopt : emailID_;
    std::weak_ptr<ForgotUsernamePresenter> weak = std::dynamic_pointer_cast<ForgotUsernamePresenter>(shared_from_this());
    // The loading screen blocks the form while the request runs: an edit
    // meanwhile would change the success message, and the alert would then
    // name a destination the user name was never sent to.
    runGuardedTap(
        kForgotUsernameTap,
        [weak, phone, email](std::function<void()> done) {
            std::shared_ptr<rizirara::ForgotUsernameInteractor> interactor =
                std::make_shared<rizirara::ForgotUsernameInteractorImpl>();
            // The same done callback goes to the success answer, the failure answer and the
            // blocking status, so the guard on the tap can be released whichever way the request
            // ends.
            interactor->postForgotUsername(
                phone, email,
                RecoveryRequests::answer<ForgotUsernamePresenter, bool>(
                    weak, [](ForgotUsernamePresenter& self, bool) { self.usernameSent(); }, done),
                RecoveryRequests::answer<ForgotUsernamePresenter, std::shared_ptr<ErrorEntity>>(
                    weak, [](ForgotUsernamePresenter& self, std::shared_ptr<ErrorEntity> error) { self.sendFailed(error); },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        sendButton_);
}

void ForgotUsernamePresenter::usernameSent() {
    auto screen = viewController();
    if (!screen) return;
    std::weak_ptr<ForgotUsernamePresenter> weak = std::dynamic_pointer_cast<ForgotUsernamePresenter>(shared_from_this());
    // Copied now because the closure below runs only when the alert is dismissed; the report then
    // names the page that belongs to this request.
    const std::string pageName = successPageName_;
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("Success"), successMessage_.value_or(""), getLocalizedString("OK"), std::nullopt, screen,
        [weak, pageName] {
            // The strong pointer lasts to the end of the closure, so the report can still be made
            // after popVC() has taken away the screen that holds the presenter.
            auto self = weak.lock();
            if (!self) return;
            if (auto shown = self->viewController()) shown->popVC(true);
            self->reportUsernameSentAnalytics(pageName);
        });
}

void ForgotUsernamePresenter::sendFailed(const std::shared_ptr<ErrorEntity>& error) {
    // Reported before the choice below, so refusals and other failures are both counted.
    reportErrorAnalytics(std::string(UsernameNames::PAGE_NAME_FORGOT_USERNAME_CLICKED), error);
    // A true result means the refusal has been dealt with; returning here keeps the same error
    // from being shown a second time by the shared handling.
    if (RecoveryRefusal::showForbidden(*this, error, viewController())) return;
    handleError(error, viewController(), false);
}

void ForgotUsernamePresenter::cancelClicked() {
    reportCancelForgotUsernameAnalytics();
    if (auto screen = viewController()) screen->popVC(true);
}

void ForgotUsernamePresenter::reportClickForgotUsernameAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    // Marks the start of a self-service task. reportUsernameSentAnalytics() sends the completion
    // mark with the same service type, which lets the two be matched.
    trackPage(usernameSubsection(), std::string(UsernameNames::PAGE_NAME_FORGOT_USERNAME_CLICKED),
              {{std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION),
                std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
               {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), std::string(UsernameNames::SERVICE_TYPE_USERNAME)}});
}

void ForgotUsernamePresenter::reportCancelForgotUsernameAnalytics() {
    trackAction(usernameSubsection(), std::string(UsernameNames::PAGE_NAME_FORGOT_USERNAME_CANCEL_CLICKED),
                std::string(UsernameNames::PAGE_NAME_FORGOT_USERNAME_CLICKED));
}

void ForgotUsernamePresenter::reportUsernameSentAnalytics(const std::string& pagename) {
    using Keys = AnalyticsConstants::KeyDefinitions;
    // The page name tells how the user name was sent, by text or by email, as
    // carrierTextFieldChanged() chose it.
    trackPage(usernameSubsection(), pagename,
              {{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE),
                std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
               {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), std::string(UsernameNames::SERVICE_TYPE_USERNAME)}});
}

void ForgotUsernamePresenter::reportErrorAnalytics(const std::string& pageName,
                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(usernameSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
