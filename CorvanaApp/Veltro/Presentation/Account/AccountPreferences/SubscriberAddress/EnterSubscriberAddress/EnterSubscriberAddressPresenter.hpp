#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"

#include <memory>
#include <vector>

namespace platform {
class Button;
}
namespace rizirara {
class AddressValidationEntity;
class BillingAddressEntity;
}

namespace veltro {

class EnterSubscriberAddressViewController;
class EnterSubscriberAddressViewModelBuilder;
class ValidatingField;

// The new service address of the chosen lines. Continue is enabled while the
// fields are valid; it has the server check the address: an address it
// cannot confirm (no suggestion, or a first one it is not confident of) shows
// the invalid-address alert, a post-office box its message with Continue
// turned off; otherwise the suggestions are listed for the chosen lines.
class EnterSubscriberAddressPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<EnterSubscriberAddressViewController> viewController() const;
    // Made on first use, then kept.
    std::shared_ptr<EnterSubscriberAddressViewModelBuilder> viewBuilder();
    void setViewBuilder(std::shared_ptr<EnterSubscriberAddressViewModelBuilder> builder) { viewBuilder_ = std::move(builder); }
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }

    std::shared_ptr<ValidatingField> addressField;
    std::shared_ptr<ValidatingField> apartmentNumberField;
    std::shared_ptr<ValidatingField> cityField;
    std::shared_ptr<ValidatingField> stateField;
    std::shared_ptr<ValidatingField> zipcodeField;
    std::shared_ptr<platform::Button> saveButton;
    void setSaveButton(std::shared_ptr<platform::Button> button) { saveButton = std::move(button); }

    void setTextValidator();
    void presentScene() override;
    virtual void cancelClicked();
    virtual void saveClicked();
    virtual void showAddressSuggestionScreen(const std::vector<std::shared_ptr<rizirara::BillingAddressEntity>>& list);
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;
    // The page views: the form's, and the refusal of a post-office box.
    void reportAnalytics();
    void reportPOBoxErrorAnalytics();

private:
    void validationAnswered(const std::shared_ptr<rizirara::AddressValidationEntity>& validation);

    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<EnterSubscriberAddressViewModelBuilder> viewBuilder_;
};

} // namespace veltro
