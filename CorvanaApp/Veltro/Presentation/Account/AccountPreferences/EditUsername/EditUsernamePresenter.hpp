#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Button;
}
namespace rizirara {
class UserEntity;
}

namespace veltro {

class EditUsernameViewController;
class EditUsernameViewManager;
class ValidatingField;

// Loads the signed-in user once, then has the form built; Save is enabled
// only while the new name is a valid user name. Save sends the name as typed,
// confirms with an alert whose button leaves the screen; a failed save keeps
// the screen as it was, a failed load shows the error and leaves.
class EditUsernamePresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<EditUsernameViewController> viewController() const;

    std::shared_ptr<ValidatingField> usernameValue() const { return usernameValue_; }
    void setUsernameValue(std::shared_ptr<ValidatingField> field) { usernameValue_ = std::move(field); }
    std::shared_ptr<platform::Button> saveButton() const { return saveButton_; }
    void setSaveButton(std::shared_ptr<platform::Button> button) { saveButton_ = std::move(button); }
    // Getters alone for the delegate and the view manager: each is made here,
    // bound to this presenter and its screen, and one set from outside would
    // not be the one the shown field reports its edits to.
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    std::shared_ptr<rizirara::UserEntity> user() const { return user_; }
    // Made on first use, then kept.
    std::shared_ptr<EditUsernameViewManager> viewManager();

    // The text delegate bound to the screen, then the load of the user.
    virtual void createViewData();
    virtual void cancelButtonClick();
    virtual void saveButtonClick();
    virtual void reportAnalyticsForSave();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;
    static std::vector<std::string> refusedCharacters(const std::string& typed);

private:
    void handleEditUsername(const std::shared_ptr<rizirara::UserEntity>& user);
    void usernameSaved();

    std::shared_ptr<ValidatingField> usernameValue_;
    std::shared_ptr<platform::Button> saveButton_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<rizirara::UserEntity> user_;
    std::shared_ptr<EditUsernameViewManager> viewManager_;
};

} // namespace veltro
