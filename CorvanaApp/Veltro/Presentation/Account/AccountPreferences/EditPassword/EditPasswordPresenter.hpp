#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <string>

namespace platform {
class Button;
}
namespace rizirara {
class UserEntity;
}

namespace veltro {

class EditPasswordViewController;
class EditPasswordViewManager;
class ValidatingField;

// Loads the primary user once, then has the form built; Save is enabled only
// while both fields hold the same usable text, and a mismatch shows under the
// confirmation when a field is left. The server enforces the password rules:
// its refusal shows the password error and keeps the screen; a success
// confirms with an alert whose button leaves the screen.
class EditPasswordPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<EditPasswordViewController> viewController() const;

    std::shared_ptr<ValidatingField> newPassword() const { return newPassword_; }
    void setNewPassword(std::shared_ptr<ValidatingField> field) { newPassword_ = std::move(field); }
    std::shared_ptr<ValidatingField> confirmNewPassword() const { return confirmNewPassword_; }
    void setConfirmNewPassword(std::shared_ptr<ValidatingField> field) { confirmNewPassword_ = std::move(field); }
    std::shared_ptr<platform::Button> saveButton() const { return saveButton_; }
    void setSaveButton(std::shared_ptr<platform::Button> button) { saveButton_ = std::move(button); }
    // Getters alone for the text delegate and the user: the delegate is bound
    // here to this screen's fields, and the user is the load's, whose id the
    // change is sent under.
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate() const { return carrierTextDelegate_; }
    std::shared_ptr<rizirara::UserEntity> user() const { return user_; }
    // Made on first use, then kept.
    std::shared_ptr<EditPasswordViewManager> viewManager();

    // The text delegate bound to the screen, then the load of the user.
    virtual void createViewData();
    virtual void cancelClicked();
    virtual void saveClicked();
    virtual void reportAnalyticsForSave();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;

private:
    void handleEditPassword(const std::shared_ptr<rizirara::UserEntity>& user);
    void passwordSaved();
    void passwordRefused(const std::shared_ptr<ErrorEntity>& error);

    std::shared_ptr<ValidatingField> newPassword_;
    std::shared_ptr<ValidatingField> confirmNewPassword_;
    std::shared_ptr<platform::Button> saveButton_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate_;
    std::shared_ptr<rizirara::UserEntity> user_;
    std::shared_ptr<EditPasswordViewManager> viewManager_;
};

} // namespace veltro
