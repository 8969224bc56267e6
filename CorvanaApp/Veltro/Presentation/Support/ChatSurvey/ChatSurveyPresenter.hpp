#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatReasonsContentEntity.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
}

namespace rizirara {
class ChatEngagementEntity;
}

namespace veltro {

class ChatSurveyViewController;
class ChatSurveyViewManager;
class ValidatingField;

// The chat set-up form's logic: it loads the chat reasons (a failure is shown
// and closes the form), keeps the choice, enables Start while the name is
// valid, the e-mail empty or valid and a reason chosen, and on Start stores
// name and e-mail in the chat session, asks for an engagement with the
// primary line's number and the reason, and opens the chat screen, or the
// splash of an offline service or a busy one without availability. Start runs
// under the base's tap guard across both requests: one tap, one engagement,
// one screen. A reasons document without reasons shows none.
class ChatSurveyPresenter : public AppBasePresenter,
                            public veltroui::ListRowTableViewManangerDelegate,
                            public TextFieldValidationDelegate {
public:
    using ChatReason = rizirara::ChatReasonsContentEntity::ChatReason;

    std::shared_ptr<ChatSurveyViewController> viewController() const;

    // Getters alone for the choice, the reasons and the text delegate: a tap
    // on a reason sets the code and its record together (selectedItem), the
    // load sets the reasons, and the delegate is bound here to this screen;
    // one set apart would start a chat for a reason the form does not show as
    // chosen.
    const std::optional<std::string>& selectedReason() const { return selectedReason_; }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }
    void setRightButton(std::shared_ptr<platform::Button> button) { rightButton_ = std::move(button); }
    std::shared_ptr<ValidatingField> customerNameField() const { return customerNameField_; }
    void setCustomerNameField(std::shared_ptr<ValidatingField> field) { customerNameField_ = std::move(field); }
    std::shared_ptr<ValidatingField> customerEmailField() const { return customerEmailField_; }
    void setCustomerEmailField(std::shared_ptr<ValidatingField> field) { customerEmailField_ = std::move(field); }
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    const std::optional<ChatReason>& selectedIssue() const { return selectedIssue_; }
    const std::vector<ChatReason>& chatReasons() const { return chatReasons_; }
    // Made on first use.
    std::shared_ptr<ChatSurveyViewManager> viewManager();

    void presentScene() override;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;

    virtual void manageRightButton();
    virtual void cancelClicked();
    virtual void startClicked();

private:
    // Private, the steps of Start and its reports: they run inside Start's one
    // guarded tap, and a step called alone would set up a chat or push a
    // screen outside it.
    void engagementAnswered(const std::shared_ptr<rizirara::ChatEngagementEntity>& engagement);
    void setupChat();
    void createEmailTranscriptEntity();
    void goToChatScreen();
    void openSplash(bool busy);
    void reportSelectedItem();
    void reportChatAnalytics();
    rizirara::ShowStatusBlock loadingBlock();

    std::optional<std::string> selectedReason_;
    std::shared_ptr<platform::Button> rightButton_;
    std::shared_ptr<ValidatingField> customerNameField_;
    std::shared_ptr<ValidatingField> customerEmailField_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::optional<ChatReason> selectedIssue_;
    std::vector<ChatReason> chatReasons_;
    std::shared_ptr<ChatSurveyViewManager> viewManager_;
    // Ends the guarded Start once the engagement's screen is pushed or a step failed.
    std::function<void()> startDone_;
};

} // namespace veltro
