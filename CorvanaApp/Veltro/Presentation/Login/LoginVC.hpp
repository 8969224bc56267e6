#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/LoginHelper.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/AccessibilityContainerView.hpp"
#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/EditAction.hpp"
#include "Platform/UI/TextFieldDelegate.hpp"
#include "VeltroCommon/Domain/Session/AccountRoleType.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class ImageView;
class Label;
class ScrollView;
class StackView;
class Switch;
class View;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

class ErrorEntity;
class LoginPresenter;
class ValidatingField;

// The sign-in screen: a user name and a password field, the show-password
// switch, the sign-in button, the biometric button, the recovery and profile
// links and the federal-restriction notice. It shows and collects; its
// presenter (a LoginPresenter) signs in.
//
// Its openers set the row that asked for the sign-in (loginInterceptItem),
// the pop flag, the step-up flag and the completion before it loads. After a sign-in
// the presenter calls launchLoginInterceptItem(), which runs the row through
// the action handler and takes this screen off the stack once the row's
// screen is there.
//
// Paste, copy and cut are refused in both fields: the fields' edit menus ask
// this screen (canPerformEditAction).
class LoginVC : public AppBaseViewController, public LoginHelper, public platform::TextFieldDelegate {
public:
    static constexpr int kPasswordFieldTag = 200;
    // Seconds before the sign-in button re-checks the fields, and before a
    // shown screen decides on the biometric sign-in.
    static constexpr double kButtonCheckDelay = 0.01;
    static constexpr double kBiometricDecisionDelay = 0.1;

    LoginVC();
    ~LoginVC() override;

    // --- Set by the opener ---
    const std::function<void()>& completionBlock() const { return completionBlock_; }
    void setCompletionBlock(std::function<void()> block) { completionBlock_ = std::move(block); }
    // The protected row to run after the sign-in.
    std::shared_ptr<veltroui::ListRowItem> loginInterceptItem() const { return loginInterceptItem_; }
    void setLoginInterceptItem(std::shared_ptr<veltroui::ListRowItem> item) { loginInterceptItem_ = std::move(item); }
    std::optional<bool> shouldPopVC() const { return shouldPopVC_; }
    void setShouldPopVC(std::optional<bool> pop) { shouldPopVC_ = pop; }
    // Opened for a row that asked for a sign-in.
    bool isStepUpLogin() const { return isStepUpLogin_; }
    void setIsStepUpLogin(bool stepUp) { isStepUpLogin_ = stepUp; }

    // The presenter, when it is a LoginPresenter.
    std::shared_ptr<LoginPresenter> presenter() const;

    // --- Outlets (made with the view) ---
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<ValidatingField> usernameField() const { return usernameField_; }
    std::shared_ptr<ValidatingField> passwordField() const { return passwordField_; }
    std::shared_ptr<platform::ImageView> passwordImage() const { return passwordImage_; }
    std::shared_ptr<platform::ImageView> usernameImage() const { return usernameImage_; }
    // Readable, not kept to the screen alone: the text mode and the tests find
    // it to press it; nothing outside sets it.
    std::shared_ptr<platform::Button> loginButton() const { return loginButton_; }
    std::shared_ptr<platform::BarButtonItem> closeButton() const { return closeButton_; }
    std::shared_ptr<platform::Label> loginStepUp() const { return loginStepUp_; }
    std::shared_ptr<platform::Button> touchIDButton() const { return touchIDButton_; }
    std::shared_ptr<platform::Button> usernameButton() const { return usernameButton_; }
    std::shared_ptr<platform::Button> passwordButton() const { return passwordButton_; }
    std::shared_ptr<platform::Label> forgotLabel() const { return forgotLabel_; }
    std::shared_ptr<AccessibilityContainerView> showPasswordContainerView() const { return showPasswordContainerView_; }
    // The show-password switch and its caption.
    std::shared_ptr<platform::Label> lbl_passwordVisibility() const { return lbl_passwordVisibility_; }
    std::shared_ptr<platform::Switch> switch_passwordVisibility() const { return switch_passwordVisibility_; }
    std::shared_ptr<platform::ImageView> veltroLogo() const { return veltroLogo_; }
    std::shared_ptr<platform::Label> orLabel() const { return orLabel_; }
    std::shared_ptr<platform::Button> craeteURprofileButton() const { return craeteURprofileButton_; }
    // Plain labels, not styled ones: the notice is given
    // attributed text whose fonts the screen sets, and a styled label would put
    // its own style's font over them when the text size changes.
    std::shared_ptr<platform::Label> federalContentTitle() const { return federalContentTitle_; }
    std::shared_ptr<platform::Label> federalContentDescription() const { return federalContentDescription_; }

    // --- Life cycle ---
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    std::optional<std::string> navigationTitle() override;
    void reportAnalytics() override;
    // Paste, copy and cut: never on this screen.
    bool canPerformEditAction(platform::EditAction action) const override;

    // --- Screen operations ---
    virtual void setFederalContent();
    virtual platform::AttributedString configureFederalContentDescription();
    virtual void onEnterForeground();
    virtual void styleTextField();
    // Starts the biometric sign-in when biometric sign-in is set up for the
    // user name in the field.
    virtual void decideToShowTouchIDAlert();
    // Shows the biometric button only when biometric sign-in is active and
    // supported and set up for the user name in the field.
    virtual void manageTouchIDButton();
    virtual void setBiometricsImage();
    virtual void showPassword();
    virtual void clearPassword();
    virtual void hidePassword();
    // The controls' actions take no sender: each is bound to one control, and
    // none reads it.
    virtual void passwordVisibilitySwitched();
    virtual void touchIDClicked();
    virtual void loginButtonAction();
    virtual void closeButtonAction();
    void registerButtonAction() override;
    virtual void forgotUsernameButtonAction();
    virtual void forgotPasswordButtonAction();
    // After a sign-in: pops this screen (pop flag), or resets the tabs and
    // dismisses it (no row), or runs the row under the role and step-up checks
    // and leaves the stack once the row's screen is there.
    virtual void launchLoginInterceptItem(AccountRoleType userRole = AccountRoleType::account_authorized);
    virtual void displayError(const std::string& title, const std::string& message);
    virtual void setButtonTitles();
    virtual void reportAnalyticsForTouchID();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void setCustomAccessibility();
    // Presented (itself or its navigation stack), not pushed. Asked through
    // the base's modal test rather than whether the screen has a presenting
    // screen: here only the presented controller itself has one, so the
    // sign-in screen inside the navigation stack that launchLogin presents
    // would read as pushed, and keep no close button.
    bool isModal();
    // Dismisses the presentation this screen is part of.
    void dismissScreen(bool animated, std::function<void()> completion = {});

    // --- Text-field delegate ---
    bool textFieldShouldChangeCharacters(platform::TextField& field, platform::TextRange range,
                                         const std::string& replacement) override;
    void textFieldDidBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;
    bool textFieldShouldReturn(platform::TextField& field) override;

protected:
    void loadView() override;

private:
    std::shared_ptr<LoginVC> loginSelf();
    void handleLoginButtonState();
    void validateFields(ValidatingField* field);
    void showLoginStepUp(const std::string& key);

    std::function<void()> completionBlock_;
    std::shared_ptr<veltroui::ListRowItem> loginInterceptItem_;
    std::optional<bool> shouldPopVC_;
    bool isStepUpLogin_ = false;

    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::StackView> form_;
    std::shared_ptr<ValidatingField> usernameField_;
    std::shared_ptr<ValidatingField> passwordField_;
    std::shared_ptr<platform::ImageView> passwordImage_;
    std::shared_ptr<platform::ImageView> usernameImage_;
    std::shared_ptr<platform::Button> loginButton_;
    std::shared_ptr<platform::BarButtonItem> closeButton_;
    std::shared_ptr<platform::Label> loginStepUp_;
    std::shared_ptr<platform::Button> touchIDButton_;
    std::shared_ptr<platform::Button> usernameButton_;
    std::shared_ptr<platform::Button> passwordButton_;
    std::shared_ptr<platform::Label> forgotLabel_;
    std::shared_ptr<AccessibilityContainerView> showPasswordContainerView_;
    std::shared_ptr<platform::Label> lbl_passwordVisibility_;
    std::shared_ptr<platform::Switch> switch_passwordVisibility_;
    std::shared_ptr<platform::ImageView> veltroLogo_;
    std::shared_ptr<platform::Label> orLabel_;
    std::shared_ptr<platform::Button> craeteURprofileButton_;
    std::shared_ptr<platform::Label> federalContentTitle_;
    std::shared_ptr<platform::Label> federalContentDescription_;
    std::uint64_t foregroundObservation_ = 0;
};

} // namespace veltro
