/*
 * Runs the change of the security question: callAPIs() loads the current question and has the form
 * built, the picker returns a new one through getSecurityQstnDetail(), and submitAnswer() sends
 * it. Whether a current question exists, as found by the load, decides from then on if its answer
 * is asked for, checked and sent. Edits and picks lead to checkSaveButton() and checkError(),
 * which work from the same fields and codes. Callbacks hold the presenter weakly and look it up
 * again each time they run.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/AccountSecurityLoad.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityInfoEnter/SecurityInfoViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityTextMessage.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/SecurityQuestions/QuestionEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnInteractor.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"

namespace veltro {

namespace {
constexpr const char* kAnswerSaveTap = "securityInfo.save";
constexpr const char* kAnswerTextTap = "securityInfo.textAnswer";
constexpr const char* kPickerTap = "securityInfo.picker";

std::string questionSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string changeQuestionPage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_SECURITY_QUESTION);
}
std::string selectQuestionPage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_SELECT_SECURITY_QUESTION);
}
// Shared by the reports of the start and of the completed change, so that both carry the same type
// and can be matched.
std::string questionServiceType() {
    return std::string(
        AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_CHANGE_SECURITY_QUESTION);
}
// A field not yet there counts as invalid, which keeps Save disabled until the form has its
// fields.
bool answerFieldValid(const std::shared_ptr<ValidatingField>& field) { return field && field->isValid(); }
std::string answerText(const std::shared_ptr<ValidatingField>& field) { return field ? field->text() : std::string(); }
} // namespace

std::shared_ptr<SecurityInfoViewController> SecurityInfoPresenter::securityInfoViewController() const {
    return std::dynamic_pointer_cast<SecurityInfoViewController>(viewControllerObject());
}

// Made on first use and then kept, so getSecurityQstnDetail() reaches the same rows that buildUI()
// laid out. The cast is unchecked: the base's weak pointer has to refer to this very presenter.
std::shared_ptr<SecurityInfoViewManager> SecurityInfoPresenter::viewManager() {
    if (!viewManager_) {
        viewManager_ = std::make_shared<SecurityInfoViewManager>(
            std::static_pointer_cast<SecurityInfoPresenter>(appBaseWeak().lock()));
    }
    return viewManager_;
}

void SecurityInfoPresenter::callAPIs() {
    auto self = std::static_pointer_cast<SecurityInfoPresenter>(appBaseWeak().lock());
    if (auto screen = securityInfoViewController()) {
        // Made before the load starts, so it is in place when the answer builds the form. It
        // passes the text fields' events on to carrierTextFieldChanged() and
        // carrierTextFieldDidEndEditing().
        carrierTextDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextDelegate_->setTextFieldValidationDelegate(self);
    }
    // The current question and the device's line come from AccountSecurityLoad,
    // which the PIN screen shares, not from loads of this presenter's own or an
    // account read once at creation: one road reads them for both screens, in
    // one load pass, with the profile loaded when none is cached.
    AccountSecurityLoad::start<SecurityInfoPresenter>(
        self, [](SecurityInfoPresenter& shown, LoadPass pass, const AccountSecurityLoad::Result& loaded) {
            // Without the profile the current question is unknown: a change would be refused.
            if (loaded.profileError) {
                // Returning here leaves the question's state as it was and builds no form.
                shown.failLoad(pass, loaded.profileError, true);
                return;
            }
            // A question without a type counts as none, because the type is the code that has to
            // be sent back with the old answer. The form then asks for a new question and answer
            // only.
            const auto question = loaded.security ? loaded.security->questionList : nullptr;
            const bool hasQuestion = question && !question->type.empty();
            // Code, wording and flag are set together from the same load, so none of them can be
            // left over from an earlier one.
            shown.oldQuestionCode_ = hasQuestion ? std::optional(question->type) : std::nullopt;
            shown.oldQuestion_ = hasQuestion ? std::optional(question->content) : std::nullopt;
            shown.isOldQuestionRequired_ = hasQuestion;
            shown.isHandset_ = loaded.isHandset;
            shown.loadSucceeded(pass);
            shown.reportPageAnalytics();
            // Comes after the state above is set, since the layout depends on whether the old
            // answer is asked for.
            shown.viewManager()->buildUI(shown.isOldQuestionRequired_);
        });
}

// With a current question, both answers must be valid, a new question picked, and the pair must
// differ from the old one. If Q1 with "blue" is current, then Q1 with "blue" keeps Save disabled,
// while Q1 with "green" or Q2 with "blue" enables it, provided the fields are valid. The
// comparison is exact, so "Blue" differs from "blue".
void SecurityInfoPresenter::checkSaveButton() {
    if (!saveButton_) return;
    bool enabled = false;
    if (isOldQuestionRequired_) {
        const bool repeat =
            newQuestionCode_ == oldQuestionCode_ && answerText(oldAnswerField_) == answerText(newAnswerField_);
        enabled = answerFieldValid(oldAnswerField_) && answerFieldValid(newAnswerField_) && newQuestionCode_ && !repeat;
    } else {
        // Without a current question there is nothing to repeat, so a valid answer and a picked
        // question are enough.
        enabled = answerFieldValid(newAnswerField_) && newQuestionCode_.has_value();
    }
    saveButton_->setEnabled(enabled);
}

// Flags the same repeat that keeps Save disabled, but only once both answers hold text, so that an
// untouched form shows no error. It also takes the error away, so it has to run again after each
// change that could settle the repeat.
void SecurityInfoPresenter::checkError() {
    // The row is reached through the field, so a missing field ends the method here and the field
    // can be used below without another test.
    auto row = newAnswerField_ ? newAnswerField_->parentView() : nullptr;
    if (!row) return;
    const std::string current = answerText(oldAnswerField_);
    const std::string entered = newAnswerField_->text();
    if (isOldQuestionRequired_ && !current.empty() && !entered.empty() && oldQuestionCode_ == newQuestionCode_ &&
        current == entered) {
        row->showError(getLocalizedString("AccountPreferences.SecurityQuestionAnswerMessage"));
    } else {
        row->hideError();
    }
}

// Only the button follows each keystroke. On the way from "blue" to "bluebird" an error shown at
// once would flash up for a moment.
void SecurityInfoPresenter::carrierTextFieldChanged(platform::TextField&) { checkSaveButton(); }

// The repeat is judged once the user leaves a field, when the answer is as they meant it.
void SecurityInfoPresenter::carrierTextFieldDidEndEditing(platform::TextField&) { checkError(); }

// The picker calls this on its delegate. The code is stored before the two checks, as both read
// it: an answer typed earlier can become a repeat, or stop being one, merely because another
// question was picked.
void SecurityInfoPresenter::getSecurityQstnDetail(const std::string& code, const std::string& content) {
    newQuestion_ = content;
    newQuestionCode_ = code;
    if (auto row = viewManager()->newQuestion()) row->titleLabel()->setText(content);
    checkError();
    checkSaveButton();
}

// Opens the picker as a guarded tap. Without a storyboard or a screen the tap is not even started.
void SecurityInfoPresenter::newQuestionClicked() {
    const auto storyboard = ActionHandler::getStoryboard(
        std::string(VeltroIdentifiers::ActionItemIdentifiers::AccountTab::SECURITY_QUESTIONS));
    auto screen = securityInfoViewController();
    if (!storyboard || !screen) return;
    std::weak_ptr<SecurityInfoPresenter> weak = std::static_pointer_cast<SecurityInfoPresenter>(appBaseWeak().lock());
    std::weak_ptr<SecurityInfoViewController> weakScreen = screen;
    runGuardedTap(kPickerTap, [weak, weakScreen, name = *storyboard](std::function<void()> done) {
        auto picker = std::dynamic_pointer_cast<SecurityQstnViewController>(Utils::getStoryboardInitialViewController(name));
        auto self = weak.lock();
        auto current = weakScreen.lock();
        // The tap counts as running until done is called, so it is also called when nothing can be
        // opened.
        if (!picker || !self || !current) return done();
        if (auto chooser = picker->presenter()) {
            chooser->setDelegate(self);
            // The picker starts from the question picked last or, before any pick, from the
            // current one; with neither it gets no code. Delegate and code are set before the
            // push, so the picker has them when it appears.
            chooser->setQuestionCode(self->newQuestionCode_ ? self->newQuestionCode_ : self->oldQuestionCode_);
        }
        // The push takes over done, so the tap ends with it rather than on return from here.
        BaseActionHandler::pushViewController(picker, current, done);
    });
}

// The tap is reported before the request goes out, so it is counted whether or not the message can
// be sent.
void SecurityInfoPresenter::textAnswerClicked() {
    reportAnalyticsOnTextMeSQA();
    SecurityTextMessage::send<rizirara::SecurityQstnInteractor>(
        std::static_pointer_cast<SecurityInfoPresenter>(appBaseWeak().lock()), securityInfoViewController(),
        rizirara::NotificationRequest::Setting::SMSANSWER, kAnswerTextTap, "Security.TextAnswer.Alert",
        "Security.TextAnswer.Error");
}

void SecurityInfoPresenter::saveClicked() { submitAnswer(); }

// With a current question, the new code and answer go first and the old ones after them, say Q2,
// "green", Q1, "blue"; otherwise only the new pair is sent. The answers are read here, before the
// guarded tap, so later typing does not alter the request.
void SecurityInfoPresenter::submitAnswer() {
    const auto question = isOldQuestionRequired_
                              ? rizirara::SecurityQstnsEntity::Question(newQuestionCode_, answerText(newAnswerField_),
                                                                       oldQuestionCode_, answerText(oldAnswerField_))
                              : rizirara::SecurityQstnsEntity::Question(newQuestionCode_, answerText(newAnswerField_));
    auto request = std::make_shared<rizirara::SecurityQstnsEntity>(question);
    std::weak_ptr<SecurityInfoPresenter> weak = std::static_pointer_cast<SecurityInfoPresenter>(appBaseWeak().lock());
    runGuardedTap(
        kAnswerSaveTap,
        [weak, request](std::function<void()> done) {
            rizirara::SecurityQstnInteractor().submitAnswer(
                request,
                RecoveryRequests::answer<SecurityInfoPresenter>(
                    weak, [](SecurityInfoPresenter& self) { self.answerSaved(); }, done),
                [weak, done](std::shared_ptr<ErrorEntity> error) {
                    auto self = weak.lock();
                    // With the presenter gone there is no loading screen to wait for and no place
                    // for the error, so only the tap is ended.
                    if (!self) return done();
                    // The tap ends and the error is shown only once the loading screen is gone.
                    // The presenter is looked up again inside, since it can be released during
                    // that wait.
                    self->indicateNotLoading([weak, done, error] {
                        done();
                        if (auto shown = weak.lock()) shown->handleError(error, shown->securityInfoViewController(), false);
                    });
                    // Does not wait for the loading screen, so the failure is reported even if the
                    // user leaves before the error is shown.
                    self->reportErrorAnalytics(selectQuestionPage(), error);
                },
                RecoveryRequests::status(weak, false, done));
        },
        saveButton_);
}

void SecurityInfoPresenter::answerSaved() {
    // The title is one whole sentence of each language: the question's title and
    // "updated" joined word by word would not agree in Spanish.
    const std::string title =
        getLocalizedString("AccountPreferences.SecurityQuestionUpdated");
    // Comes before the test for the screen: the change has been saved by then and is reported even
    // if the user has already left.
    reportAnalyticsOnSave();
    auto screen = securityInfoViewController();
    if (!screen) return;
    // The alert's block holds the screen weakly, so it does not keep alive a screen that was
    // closed in the meantime. The screen is popped from that block, not right away, so the message
    // can be read first.
    std::weak_ptr<SecurityInfoViewController> weakScreen = screen;
    veltroui::BaseAlertController::showSimpleAlert(title, getLocalizedString("BillingInfo.Pending.Message"),
                                                   getLocalizedString("OK"), std::nullopt, screen, [weakScreen] {
                                                       if (auto shown = weakScreen.lock()) shown->popVC(true);
                                                   });
}

// Leaves at once, without asking about entries that were not saved.
void SecurityInfoPresenter::cancelClicked() {
    if (auto screen = securityInfoViewController()) screen->popVC(true);
}

// Called after each successful load rather than on appearing, so a screen whose load failed does
// not count as a started change.
void SecurityInfoPresenter::reportPageAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(questionSubsection(), changeQuestionPage(),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION),
                                   std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), questionServiceType()}});
}

void SecurityInfoPresenter::reportAnalyticsOnTextMeSQA() {
    trackAction(questionSubsection(),
                std::string(AnalyticsConstants::AccountPreferencesConstants::ACTION_ID_TEXT_ME_MY_SQA), changeQuestionPage());
}

// Reported as a page of its own, under another name than the start of the change; the service type
// ties the two together.
void SecurityInfoPresenter::reportAnalyticsOnSave() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(questionSubsection(), selectQuestionPage(),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE),
                                   std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), questionServiceType()}});
}

// The caller names the page, and the error travels with the page report instead of as a separate
// action.
void SecurityInfoPresenter::reportErrorAnalytics(const std::string& pageName,
                                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(questionSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
