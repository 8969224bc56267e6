#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SecurityQuestion/SecurityQstnDelegate.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
}

namespace veltro {

class SecurityInfoViewController;
class SecurityInfoViewManager;
class ValidatingField;

// The security question screen: loads the account's current question (the
// profile is loaded first when none is cached) and whether the device's line
// is a phone, then has the form built. An account with a question confirms
// it with its current answer, and the change carries both; Save needs a
// question picked on the picker and answers, and never takes the same
// question with the same answer. On a phone the answer can be sent by text
// message. A refused change shows the server's error and keeps the screen; a
// success confirms with an alert whose button leaves the screen.
class SecurityInfoPresenter : public AppBasePresenter,
                              public SecurityQstnDelegate,
                              public TextFieldValidationDelegate {
public:
    std::shared_ptr<SecurityInfoViewController> securityInfoViewController() const;

    const std::optional<std::string>& oldQuestionCode() const { return oldQuestionCode_; }
    const std::optional<std::string>& oldQuestion() const { return oldQuestion_; }
    const std::optional<std::string>& newQuestionCode() const { return newQuestionCode_; }
    const std::string& newQuestion() const { return newQuestion_; }
    bool isOldQuestionRequired() const { return isOldQuestionRequired_; }
    std::shared_ptr<ValidatingField> oldAnswerField() const { return oldAnswerField_; }
    void setOldAnswerField(std::shared_ptr<ValidatingField> field) { oldAnswerField_ = std::move(field); }
    std::shared_ptr<ValidatingField> newAnswerField() const { return newAnswerField_; }
    void setNewAnswerField(std::shared_ptr<ValidatingField> field) { newAnswerField_ = std::move(field); }
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate() const { return carrierTextDelegate_; }
    std::shared_ptr<platform::Button> saveButton() const { return saveButton_; }
    void setSaveButton(std::shared_ptr<platform::Button> button) { saveButton_ = std::move(button); }
    bool isHandset() const { return isHandset_; }
    // Made on first use, then kept.
    std::shared_ptr<SecurityInfoViewManager> viewManager();

    // The loads, then the first build.
    virtual void callAPIs();
    virtual void cancelClicked();
    virtual void saveClicked();
    virtual void newQuestionClicked();
    virtual void textAnswerClicked();
    virtual void submitAnswer();

    void reportPageAnalytics();
    void reportAnalyticsOnTextMeSQA();
    void reportAnalyticsOnSave();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void checkSaveButton();
    // The new answer's row tells a repeat of the current question and answer.
    void checkError();

    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;
    void getSecurityQstnDetail(const std::string& code, const std::string& content) override;

private:
    void answerSaved();

    std::optional<std::string> oldQuestionCode_;
    std::optional<std::string> oldQuestion_;
    std::optional<std::string> newQuestionCode_;
    // The prompt until a question is picked, then the picked question.
    std::string newQuestion_ = getLocalizedString("Edit.InitialText");
    bool isOldQuestionRequired_ = true;
    std::shared_ptr<ValidatingField> oldAnswerField_;
    std::shared_ptr<ValidatingField> newAnswerField_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate_;
    std::shared_ptr<platform::Button> saveButton_;
    bool isHandset_ = true;
    std::shared_ptr<SecurityInfoViewManager> viewManager_;
};

} // namespace veltro
