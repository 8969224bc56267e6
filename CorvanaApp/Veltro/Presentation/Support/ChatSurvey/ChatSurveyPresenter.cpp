/*
 * Drives the chat form from loading its reasons to opening the next screen. Showing the form loads
 * the reasons and has the view manager build the rows, which hands the new fields and Start button
 * back to this presenter. Typing and choosing a reason both end in manageRightButton, which
 * decides from those shared members whether Start is on. Start then chains two requests, first the
 * line's number and then the engagement, and the answer leads to the chat or to a splash.
 * Callbacks hold the presenter weakly, so each one first checks that it still exists.
 */
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/ChatSurvey/ChatSurveyViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Splash/ChatSplashViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "Rizirara/Domain/Chat/PostChat/PostChatInteractorImpl.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// Null when the attached controller is gone or of another type, so the callers here test the
// result before using it.
std::shared_ptr<ChatSurveyViewController> ChatSurveyPresenter::viewController() const {
    return std::dynamic_pointer_cast<ChatSurveyViewController>(viewControllerObject());
}

// The manager receives this presenter as a shared pointer but keeps it weakly, so the two do not
// keep each other alive. The presenter must already be owned by a shared pointer when this runs.
std::shared_ptr<ChatSurveyViewManager> ChatSurveyPresenter::viewManager() {
    if (!viewManager_) {
        viewManager_ = std::make_shared<ChatSurveyViewManager>(
            std::static_pointer_cast<ChatSurveyPresenter>(appBaseWeak().lock()));
    }
    return viewManager_;
}

// Wraps a request's work in the loading indicator. With the presenter gone there is nothing to
// show, but the work still runs, so the request is not dropped without an answer.
rizirara::ShowStatusBlock ChatSurveyPresenter::loadingBlock() {
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    return [weak](std::function<void()> work) {
        if (auto self = weak.lock()) {
            self->indicateLoading({}, false, nullptr, std::move(work));
        } else if (work) {
            work();
        }
    };
}

// The text delegate has to exist before the reasons arrive, because build passes it to the new
// name and e-mail fields. Both answers are tied to the pass begun here, and the failure hands that
// same pass to failLoad.
void ChatSurveyPresenter::presentScene() {
    auto screen = viewController();
    if (screen) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(
            std::static_pointer_cast<ChatSurveyPresenter>(appBaseWeak().lock()));
    }
    auto pass = beginLoadPass();
    std::weak_ptr<ChatSurveyPresenter> weak = std::static_pointer_cast<ChatSurveyPresenter>(appBaseWeak().lock());
    rizirara::ChatInteractorImpl().getChatReasons(
        answerFor<std::shared_ptr<rizirara::ChatReasonsContentEntity>>(
            pass,
            [weak](std::shared_ptr<rizirara::ChatReasonsContentEntity> content) {
                auto self = weak.lock();
                if (!self) return;
                self->indicateNotLoading();
                // A document without components offers no reasons.
                self->chatReasons_ = content && !content->components.empty()
                                         ? content->components.front().ComponentProperties.chatReasons
                                         : std::vector<ChatReason>{};
                self->viewManager()->build(self->chatReasons_);
                // Must follow build: setButtons leaves the new Start button off, and this call
                // turns it on again when kept text and a reason chosen in advance already complete
                // the form.
                self->manageRightButton();
                self->reportChatAnalytics();
            }),
        answerFor<std::shared_ptr<ErrorEntity>>(pass,
                                                [weak, pass](std::shared_ptr<ErrorEntity> error) {
                                                    auto self = weak.lock();
                                                    if (!self) return;
                                                    self->indicateNotLoading();
                                                    self->failLoad(pass, error, true);
                                                }),
        loadingBlock());
}

// The code and its record are set together. The record is cleared first, so a code that matches no
// loaded reason leaves selectedIssue_ empty and not pointing at the previous choice. If two
// reasons share a code, the later one in the list is kept.
void ChatSurveyPresenter::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    selectedReason_ = item->id;
    selectedIssue_.reset();
    for (const auto& reason : chatReasons_) {
        if (reason.code == item->id) selectedIssue_ = reason;
    }
    manageRightButton();
}

// Does nothing until a build has supplied the button; a missing field counts as invalid. The
// checks run in form order, so with a valid name, a malformed e-mail and no reason the button is
// off and gives the "Chat.Start.NeedsEmail" text. When all three hold, the stated reason is the
// empty string.
void ChatSurveyPresenter::manageRightButton() {
    if (!rightButton_) return;
    const bool nameValid = customerNameField_ && customerNameField_->isValid();
    const bool emailValid = customerEmailField_ && customerEmailField_->isValid();
    const bool reasonChosen = selectedReason_ && !selectedReason_->empty();
    rightButton_->setEnabled(nameValid && emailValid && reasonChosen);
    // Off, Start says the first thing of the form it waits for.
    const char* waitsFor = !nameValid ? "Chat.Start.NeedsName" : !emailValid ? "Chat.Start.NeedsEmail"
                           : !reasonChosen ? "Chat.Start.NeedsReason" : nullptr;
    rightButton_->setDisabledReason(waitsFor ? getLocalizedString(waitsFor) : std::string());
}

void ChatSurveyPresenter::carrierTextFieldChanged(platform::TextField&) { manageRightButton(); }

// Fields are told apart by address, so Return moves the focus only from the current name field to
// the e-mail field; in another field it does nothing.
void ChatSurveyPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    if (customerNameField_ && &textField == customerNameField_.get() && customerEmailField_) {
        customerEmailField_->becomeFirstResponder();
    }
}

void ChatSurveyPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

// The guard is released by done(), so each way out of this chain has to call it: the early
// returns, a presenter that has gone, a failed request and the final answer. A new branch that
// forgets it would leave the tap unfinished.
void ChatSurveyPresenter::startClicked() {
    std::weak_ptr<ChatSurveyPresenter> weak = std::static_pointer_cast<ChatSurveyPresenter>(appBaseWeak().lock());
    runGuardedTap(
        "startClicked",
        [weak](std::function<void()> done) {
            auto self = weak.lock();
            if (!self) return done();
            // Reported before the checks below, so a tap that stops there is still counted.
            self->reportSelectedItem();
            rizirara::ChatInteractorImpl chat;
            if (self->customerEmailField_ && !self->customerEmailField_->text().empty()) {
                chat.setCustomerEmail(self->customerEmailField_->text());
            }
            // Start is enabled by the chosen code alone, while the request needs the full record.
            // This check protects the dereferences of both the record and the name field that
            // follow.
            if (!self->selectedIssue_ || !self->customerNameField_) {
                showDebugMessage("Something missing here.");
                return done();
            }
            chat.setCustomer(self->customerNameField_->text());
            // Copied, so choosing another reason while the requests run does not change the
            // engagement being asked for.
            const auto reason = *self->selectedIssue_;
            // Shared by both requests. Only one of them can fail in a run, as the second starts
            // from the first one's success. done() stands outside the form check so that the tap
            // ends even when the form no longer exists.
            auto failed = [weak, done](std::shared_ptr<ErrorEntity> error) {
                auto form = weak.lock();
                if (form) {
                    form->indicateNotLoading();
                    form->handleError(error, form->viewController(), false);
                }
                done();
            };
            rizirara::SubscribersInteractorImpl().getPrimaryMDN(
                [weak, reason, failed, done](std::string mdn) {
                    auto form = weak.lock();
                    if (!form) return done();
                    rizirara::ChatInteractorImpl().makeChatEngagementRequest(
                        mdn, reason.code, reason.initialMessage,
                        [weak, done](std::shared_ptr<rizirara::ChatEngagementEntity> engagement) {
                            if (auto answered = weak.lock()) {
                                answered->indicateNotLoading();
                                answered->engagementAnswered(engagement);
                            }
                            // The pushed screen is there once the next main-queue turn has run.
                            done();
                        },
                        failed, form->loadingBlock());
                },
                failed, self->loadingBlock());
        },
        rightButton_);
}

// ONLINE opens the chat whatever the availability; BUSY does so only when the availability check
// passes too. A null engagement has no status, so it falls through to the offline splash, as does
// a status other than these two.
void ChatSurveyPresenter::engagementAnswered(const std::shared_ptr<rizirara::ChatEngagementEntity>& engagement) {
    using Status = rizirara::ChatEngagementEntity::AvailabilityStatus;
    const auto status = engagement ? engagement->chatStatus : std::nullopt;
    const bool available = engagement && engagement->availability;
    if (status == Status::ONLINE || (status == Status::BUSY && available)) {
        // The session is set up first, so the transcript request is under way before the chat
        // screen is created and asks for its messages.
        setupChat();
        goToChatScreen();
    } else {
        openSplash(status == Status::BUSY);
    }
}

// Pushes nothing if the storyboard's first scene is of another type or the form is not in a
// navigation controller.
void ChatSurveyPresenter::openSplash(bool busy) {
    auto splash =
        std::dynamic_pointer_cast<ChatSplashViewController>(Utils::getStoryboardInitialViewController("ChatSplash"));
    auto screen = viewController();
    if (!splash || !screen || !screen->navigationController()) return;
    splash->setSplashScreenType(busy ? SplashScreenType::BUSY : SplashScreenType::OFFLINE);
    screen->navigationController()->pushViewController(splash, true);
}

// The chat is marked as running before the e-mail is looked at, so a customer without an address
// still gets a chat. The address is read back through a new interactor, not from the form. A
// failed transcript request is only logged, because the chat goes on without it.
void ChatSurveyPresenter::setupChat() {
    rizirara::ChatInteractorImpl chat;
    chat.setChatStatus(true);
    const auto email = chat.getCustomerEmail();
    if (email.empty()) return;
    createEmailTranscriptEntity();
    std::weak_ptr<AppBasePresenter> weak = appBaseWeak();
    rizirara::PostChatInteractorImpl().emailTranscript(email, [] {}, [weak](std::shared_ptr<ErrorEntity> error) {
        if (auto self = weak.lock()) self->logError(error);
    });
}

// Works from the cached engagement and stores an entity only when the token and all three
// identifiers are present; the check also guards the dereferences below.
void ChatSurveyPresenter::createEmailTranscriptEntity() {
    auto engagement = rizirara::ChatEngagementEntity::getFromCache();
    if (!engagement || !engagement->nuance_access_token || !engagement->engagementID || !engagement->customerID ||
        !engagement->siteID) {
        return;
    }
    rizirara::ChatInteractorImpl chat;
    chat.setEmailtranscript(std::make_shared<rizirara::EmailTranscriptEntity>(
        *engagement->customerID, chat.getCustomerName(), *engagement->engagementID, chat.getCustomerEmail(),
        *engagement->siteID, chat.getemailSpecID(), *engagement->nuance_access_token));
}

// The title and the first message request are given to the chat screen before it is pushed. A
// missing scene, form or navigation controller ends the step before either happens.
void ChatSurveyPresenter::goToChatScreen() {
    auto chat = std::dynamic_pointer_cast<ChatViewController>(Utils::getStoryboardInitialViewController("Chat"));
    auto screen = viewController();
    if (!chat || !screen || !screen->navigationController()) return;
    chat->setChatReason(selectedIssue_ ? std::optional<std::string>(selectedIssue_->title) : std::nullopt);
    if (auto conversation = chat->presenter()) conversation->getMessage();
    screen->navigationController()->pushViewController(chat, true);
}

// Called once the reasons have loaded and the form is built, so a failed load records no page
// view.
void ChatSurveyPresenter::reportChatAnalytics() {
    auto screen = viewController();
    trackPage(screen ? std::optional<std::string>(screen->getSubsectionName()) : std::nullopt,
              std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT_ROUTING_SURVEY));
}

// The same text serves as action name and as dictionary value: a reason titled "Billing" gives
// "Chat Billing".
void ChatSurveyPresenter::reportSelectedItem() {
    auto screen = viewController();
    if (!screen) return;
    const std::string action = "Chat " + (selectedIssue_ ? selectedIssue_->title : std::string());
    trackAction(screen->getSubsectionName(), action,
                std::string(AnalyticsConstants::ChatConstants::PAGE_NAME_CHAT_ROUTING_SURVEY),
                AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_NON_OFFER_IMPRESSION), action}});
}

} // namespace veltro
