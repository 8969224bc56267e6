#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/BottomSheet/BootomSheetDelegate.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {
class Timer;
class View;
} // namespace platform

namespace rizirara {
class ChatInteractor;
class DynamicMessageText;
class MessageEntity;
} // namespace rizirara

namespace veltro {

class ChatViewController;
class ErrorEntity;
class MessageViewModel;
enum class FormType;

// The presenter of the chat screen: it carries the live conversation once
// the set-up form has started the engagement. It polls the chat domain on a
// one-shot timer that each answer re-arms (1 s while chatting, 15 s while
// queued, 30 s after a lost connection) as long as the chat is the top
// screen, and keeps that one timer: a new poll cancels an armed one, so a
// presenter never runs two cycles. Each answer becomes a line, the typing
// notice, the queue notice, a form control or the end of the chat. Five
// failures in a row are retried, the sixth ends the chat.
//
// A customer line or form answer whose send fails is marked not delivered
// and can be sent again (resend()), unless the chat service refused it.
//
// The form operations (recognition, controls, answers and masking) are in
// Forms/FormHandler.cpp and Forms/FormActions.cpp.
class ChatPresenter : public AppBasePresenter, public BootomSheetDelegate {
public:
    ChatPresenter();
    ~ChatPresenter() override;

    // The screen, when it is the chat screen.
    std::shared_ptr<ChatViewController> viewController() const;
    rizirara::ChatInteractor& chatInteractor() { return *chatInteractor_; }

    // No form stack or date picker fields are kept on the presenter: a form's
    // control is made in code and installed in the screen's message bar
    // (installControl), which holds it, so the presenter has no outlet to
    // keep. isMessageUISwitched has a getter alone: only the install and the
    // switch back set it, and a value set from outside would no longer say
    // what the message bar shows.
    std::shared_ptr<rizirara::DynamicMessageText> dynamicMessage() const { return dynamicMessage_; }
    void setDynamicMessage(std::shared_ptr<rizirara::DynamicMessageText> message) { dynamicMessage_ = std::move(message); }
    bool isMessageUISwitched() const { return isMessageUISwitched_; }
    std::optional<int> staticFormId() const { return staticFormId_; }
    void setStaticFormId(std::optional<int> id) { staticFormId_ = id; }
    double getMessageFrequency() const { return getMessageFrequency_; }
    // The armed poll timer, when one is armed.
    bool hasArmedPoll() const;

    // The chat screen gets none of the global navigation-bar icons.
    void addGlobalIcons() override;

    // --- Polling ---
    virtual bool isChatscreenActive();
    virtual void getMessage();
    virtual void handleChatQueued(const rizirara::MessageEntity& entity);
    virtual void checkForForms();
    virtual void handleChatErrorFor(const std::shared_ptr<ErrorEntity>& entity);
    // Takes the message alone, not the error: the error is never read here,
    // its words are chosen by handleChatErrorFor.
    virtual void displayChatError(const std::string& message);
    virtual void sendRegularMessage(const std::string& messageText);
    // Sends an undelivered line again: the chat line, or the form answer it showed.
    virtual void resend(const std::shared_ptr<MessageViewModel>& line);
    virtual void loadChatFromMemory();
    virtual void keepCheckingForMessagesInBackground();
    virtual void stopCheckingForMessagesInBackground();
    virtual void killChat();
    // Whether the agent's side holds two lines or more (false without a screen).
    // No screen or step of the chat calls it yet.
    bool hasAgentMessage();

    // --- End of chat ---
    virtual void addEndChatMessage();
    virtual void endChatFromAgent();
    virtual void endChat();
    // Stores the e-mailed transcript's request in the chat domain, from the
    // cached engagement. No screen or step of the chat calls it yet: the
    // set-up form builds the same request itself.
    virtual void createEmailTranscriptEntity();
    virtual void sendSurvey();
    virtual bool shouldSendSurveyNotification();
    // The post-chat survey's link; nothing without the cached engagement's agent group.
    virtual std::optional<std::string> createSurveyURL();
    virtual void saveTranscript(const std::vector<std::shared_ptr<MessageViewModel>>& messages);

    // --- Analytics ---
    void reportTrackStartAChatPage(const std::string& pageName);
    void reportTrackEndChatPage(const std::string& pageName);
    // The start-a-chat page with a message. No screen or step of the chat calls it yet.
    void reportStartAChatErrorAnalytics(const std::string& pageName, const std::string& message);
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportChatHide();

    // --- Forms (Forms/FormHandler.cpp) ---
    // Recognises a form in an agent's text and installs its control in place
    // of the message bar; a control already installed is replaced.
    bool handleForms(const std::string& text);
    std::optional<FormType> getFormType(const std::string& msgText);
    std::pair<std::string, std::string> getTitleForYesNoQuestion(int formId);
    void displayButtonForBottomSheet(const std::string& title);
    void displayBottomSheet();
    void displayDatePicker();
    void switchMessageViewUI();
    // The sheet's answer: sent, the message bar back, the form forgotten.
    void formDetailsSubmitted(int formId, const FormDetails& details, std::string displayLabel) override;
    void userClickedCancel() override;

    // --- Answers (Forms/FormActions.cpp) ---
    // The button's tag: 1 positive, anything else negative.
    void yesOrNoSelected(int tag);
    void continueSelected();
    void cancelClicked();
    // Shows the label as the customer's line and sends the answer: "Form_ID",
    // then each value under its hyphenated key, card and bank values inside
    // the mask markers.
    void sendFormData(int formId, const FormDetails& formValues, const std::string& selectedLabel);
    std::string maskIfNeeded(const std::string& key, const std::string& value);
    void formNotSupported();

private:
    // A page of the chat's self-service with `stepKey` (its start or completion) set.
    void reportSelfServicePage(const std::string& pageName, std::string_view stepKey);
    void pollAnswered(const std::shared_ptr<rizirara::MessageEntity>& entity);
    void showTyping(const rizirara::MessageEntity& entity);
    void showAgentLine(const rizirara::MessageEntity& entity);
    void armPoll();
    void cancelPoll();
    void removeFormButtonIfPresent();
    // Installs a form control: replaces one already shown, or flips the message bar to it.
    void installControl(const std::shared_ptr<platform::View>& control);
    // Appends the customer's line (when there is a screen) and returns it.
    std::shared_ptr<MessageViewModel> appendCustomerLine(const std::string& text);
    // Sends a data pass for `line`; a failure marks the line not delivered.
    // A form answer that never reached the agent is not left looking sent:
    // the agent would wait for an answer the customer believes given, so the
    // line says so and a tap sends the same answer again.
    void sendDataPass(const nlohmann::json& params, const std::shared_ptr<MessageViewModel>& line,
                      std::function<void()> delivered = {});
    // The line did not reach the agent; it can be sent again unless the
    // failure is one a second send would meet again.
    void markUndelivered(const std::shared_ptr<MessageViewModel>& line, const std::shared_ptr<ErrorEntity>& error);
    std::weak_ptr<ChatPresenter> weakSelf();

    std::shared_ptr<rizirara::ChatInteractor> chatInteractor_;
    std::shared_ptr<rizirara::DynamicMessageText> dynamicMessage_;
    bool isMessageUISwitched_ = false;
    std::optional<int> staticFormId_;
    double getMessageFrequency_;
    std::shared_ptr<platform::Timer> pollTimer_;
    // What an undelivered form answer sent, to send it again, and what its
    // delivery does then (a yes/no or continue answer clears the form it answered).
    struct Undelivered {
        std::weak_ptr<MessageViewModel> line;
        std::shared_ptr<const nlohmann::json> params;
        std::function<void()> delivered;
    };
    std::vector<Undelivered> undelivered_;
};

} // namespace veltro
