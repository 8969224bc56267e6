#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <string>

namespace platform {
class Button;
}

namespace veltro {

class EBillNewEmailDelegate;
class EBillNewEmailViewController;
class EBillNewEmailViewManager;
class ValidatingField;

// Loads the paperless settings (for the title and the page name) on every
// appearance and rebuilds the form; OK is enabled only while the text is a
// valid address, and hands it to the delegate exactly as typed.
class EBillNewEmailPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<EBillNewEmailViewController> viewController() const;

    std::shared_ptr<ValidatingField> emailtextField() const { return emailtextField_; }
    void setEmailtextField(std::shared_ptr<ValidatingField> field) { emailtextField_ = std::move(field); }
    std::shared_ptr<platform::Button> okayButton() const { return okayButton_; }
    void setOkayButton(std::shared_ptr<platform::Button> button) { okayButton_ = std::move(button); }
    // Held weakly.
    std::shared_ptr<EBillNewEmailDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<EBillNewEmailDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    // Made on first use, then kept.
    std::shared_ptr<EBillNewEmailViewManager> viewManager();

    void presentScene() override;
    // The shared text-field delegate bound to the screen; nothing without a screen.
    virtual void setCarrierTextDelegate();
    virtual void cancelClicked();
    virtual void saveClicked();
    virtual void reportAnalytics(const std::string& pagename);
    virtual void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void carrierTextFieldChanged(platform::TextField& textField) override;

private:
    std::shared_ptr<ValidatingField> emailtextField_;
    std::shared_ptr<platform::Button> okayButton_;
    std::weak_ptr<EBillNewEmailDelegate> delegate_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<EBillNewEmailViewManager> viewManager_;
};

} // namespace veltro
