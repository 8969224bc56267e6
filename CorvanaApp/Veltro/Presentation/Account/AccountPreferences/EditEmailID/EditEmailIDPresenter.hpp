#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
}
namespace rizirara {
class UserEntity;
}

namespace veltro {

class EditEmailIDViewController;
class EditEmailIDViewManager;
class ValidatingField;

// Loads the primary user once, then has the form built with the current
// address under the title; Save follows the validity of the new address after
// every edit and sends the last valid one (the same address too), confirms
// with an alert whose button leaves the screen. A failed save keeps the
// screen and the typed address; a failed load shows the error and leaves.
class EditEmailIDPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<EditEmailIDViewController> viewController() const;

    // The address Save sends: the current one once loaded, then the last valid edit.
    // Getters alone for it, the user and the text delegate: the load and the
    // field's edits set them, the delegate is bound here to this screen, and a
    // value set from outside would be sent on Save without having been typed
    // or validated.
    const std::optional<std::string>& emailValue() const { return emailValue_; }
    std::shared_ptr<rizirara::UserEntity> userEntity() const { return userEntity_; }
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate() const { return carrierTextDelegate_; }
    std::shared_ptr<ValidatingField> newEmailField() const { return newEmailField_; }
    void setNewEmailField(std::shared_ptr<ValidatingField> field) { newEmailField_ = std::move(field); }
    std::shared_ptr<platform::Button> saveButton() const { return saveButton_; }
    void setSaveButton(std::shared_ptr<platform::Button> button) { saveButton_ = std::move(button); }
    // Made on first use, then kept.
    std::shared_ptr<EditEmailIDViewManager> viewManager();

    // The text delegate bound to the screen, then the load of the user.
    virtual void createViewData();
    virtual void cancelClicked();
    virtual void saveClicked();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void pageDisplayAnalytics();
    void editEmailSuccessAnalytics();
    void carrierTextFieldChanged(platform::TextField& textField) override;

private:
    void handleEditEmailID(const std::shared_ptr<rizirara::UserEntity>& user);
    void emailSaved();

    std::optional<std::string> emailValue_;
    std::shared_ptr<rizirara::UserEntity> userEntity_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextDelegate_;
    std::shared_ptr<ValidatingField> newEmailField_;
    std::shared_ptr<platform::Button> saveButton_;
    std::shared_ptr<EditEmailIDViewManager> viewManager_;
};

} // namespace veltro
