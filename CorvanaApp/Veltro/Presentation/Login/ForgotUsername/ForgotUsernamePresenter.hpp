#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
}

namespace veltro {

class ErrorEntity;
class ForgotUsernameViewController;
class ForgotUsernameViewManager;
class ValidatingField;

// The forgot-user-name screen's logic. On its first appearance it loads the
// dynamic strings, works out the device card (the line's number, and its user
// name masked, or for a device user the configured text) and builds the form
// once; later appearances keep it. A valid phone number or e-mail address
// enables "Send"; a phone number is sent as its digits. One tap sends one
// request: the loading screen blocks the screen and "Send" is disabled until
// the answer. Success shows an alert and leaves; a refusal (403) shows the
// server's message, or a generic one when it gave none.
class ForgotUsernamePresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    // Made on first use. This, the text delegate and the values below the
    // fields have getters alone: the card's values (ptn, username,
    // isDeviceUser) are the load's own, and the destination (phoneNumber or
    // emailID), the success message and its page name are worked out from the
    // field at each edit, so a value set from outside would send the user name
    // somewhere the field does not show.
    std::shared_ptr<ForgotUsernameViewManager> viewManager();
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate() const { return carrierTextDelegate_; }
    std::shared_ptr<ValidatingField> phoneOrEmailField() const { return phoneOrEmailField_; }
    void setPhoneOrEmailField(std::shared_ptr<ValidatingField> field) { phoneOrEmailField_ = std::move(field); }
    const std::optional<std::string>& phoneNumber() const { return phoneNumber_; }
    const std::optional<std::string>& emailID() const { return emailID_; }
    std::shared_ptr<platform::Button> sendButton() const { return sendButton_; }
    void setSendButton(std::shared_ptr<platform::Button> button) { sendButton_ = std::move(button); }
    const std::optional<std::string>& ptn() const { return ptn_; }
    const std::optional<std::string>& username() const { return username_; }
    bool isDeviceUser() const { return isDeviceUser_; }
    const std::optional<std::string>& successMessage() const { return successMessage_; }
    const std::string& successPageName() const { return successPageName_; }
    std::shared_ptr<ForgotUsernameViewController> viewController() const;

    void presentScene() override;
    // Classifies the field's text (phone number or e-mail address) and enables "Send" for a valid one.
    void carrierTextFieldChanged(platform::TextField& textField) override;
    virtual void cancelClicked();
    virtual void sendClicked();

    virtual void reportClickForgotUsernameAnalytics();
    virtual void reportCancelForgotUsernameAnalytics();
    virtual void reportUsernameSentAnalytics(const std::string& pagename);
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);

private:
    void stringsLoaded();
    void setUsername(const std::string& duUsername);
    void usernameSent();
    void sendFailed(const std::shared_ptr<ErrorEntity>& error);

    std::shared_ptr<ForgotUsernameViewManager> viewManager_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate_;
    std::shared_ptr<ValidatingField> phoneOrEmailField_;
    std::optional<std::string> phoneNumber_;
    std::optional<std::string> emailID_;
    std::shared_ptr<platform::Button> sendButton_;
    std::optional<std::string> ptn_;
    std::optional<std::string> username_;
    bool isDeviceUser_ = true;
    std::optional<std::string> successMessage_;
    std::string successPageName_;
    bool loadingStrings_ = false;
};

} // namespace veltro
