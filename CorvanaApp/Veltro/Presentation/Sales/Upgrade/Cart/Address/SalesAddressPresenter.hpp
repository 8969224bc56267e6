#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <memory>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class AddressEntity;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class SalesAddressDelegate;
class SalesAddressViewController;
class SalesAddressViewManager;
class ValidatingField;

// The address form's logic. One load pass fetches the checkout texts; a
// failure is shown and the form closes after it. Save is on while the first
// line, a state of the picker, the city and a five-digit ZIP code are there,
// the address the form was opened with included (see updateSaveButton). Save runs
// under the tap guard: the opener hears of the address, then the form takes
// only itself off the stack. Nothing is sent to a server.
class SalesAddressPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<SalesAddressViewController> viewController() const;
    // Made on first use.
    std::shared_ptr<SalesAddressViewManager> viewManager();

    const std::shared_ptr<rizirara::UpgradeSummaryContent>& aemEntity() const { return aemEntity_; }
    const std::shared_ptr<rizirara::AddressEntity>& addressEntity() const { return addressEntity_; }
    const std::shared_ptr<CarrierTextFieldDelegate>& carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    std::shared_ptr<SalesAddressDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<SalesAddressDelegate>& delegate) { delegate_ = delegate; }

    std::shared_ptr<ValidatingField> address1Field() const { return address1Field_; }
    void setAddress1Field(std::shared_ptr<ValidatingField> field) { address1Field_ = std::move(field); }
    std::shared_ptr<ValidatingField> address2Field() const { return address2Field_; }
    void setAddress2Field(std::shared_ptr<ValidatingField> field) { address2Field_ = std::move(field); }
    std::shared_ptr<ValidatingField> cityField() const { return cityField_; }
    void setCityField(std::shared_ptr<ValidatingField> field) { cityField_ = std::move(field); }
    std::shared_ptr<ValidatingField> stateField() const { return stateField_; }
    void setStateField(std::shared_ptr<ValidatingField> field) { stateField_ = std::move(field); }
    std::shared_ptr<ValidatingField> zipCodeField() const { return zipCodeField_; }
    void setZipCodeField(std::shared_ptr<ValidatingField> field) { zipCodeField_ = std::move(field); }
    std::shared_ptr<platform::Button> saveButton() const { return saveButton_; }
    void setSaveButton(std::shared_ptr<platform::Button> button) { saveButton_ = std::move(button); }

    void presentScene() override;
    void saveButtonClick();
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;

private:
    std::shared_ptr<SalesAddressPresenter> self();
    // Private: the load takes the pass it belongs to, which only presentScene
    // begins.
    void callApi();
    void getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void passEnded(LoadPass pass);
    std::shared_ptr<rizirara::AddressEntity> getAddressEntity() const;
    // Clears the last load's error.
    void reset();
    void updateSaveButton();

    std::shared_ptr<ValidatingField> address1Field_;
    std::shared_ptr<ValidatingField> address2Field_;
    std::shared_ptr<ValidatingField> cityField_;
    std::shared_ptr<ValidatingField> stateField_;
    std::shared_ptr<ValidatingField> zipCodeField_;
    std::shared_ptr<platform::Button> saveButton_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemEntity_;
    std::shared_ptr<ErrorEntity> aemError_;
    std::shared_ptr<rizirara::AddressEntity> addressEntity_;
    std::weak_ptr<SalesAddressDelegate> delegate_;
    std::shared_ptr<SalesAddressViewManager> viewManager_;
};

} // namespace veltro
