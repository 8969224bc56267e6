#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Address/SalesAddressDelegate.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class CartStatusEntity;
class PersonalInfoEntity;
class SalesPersonalInfoInteractor;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class SalesPersonalInfoViewController;
class SalesPersonalInfoViewManager;
class ValidatingField;

// The checkout's personal information. One load pass fetches the order's
// personal information, the checkout texts and the cart status; the form is
// built when the first two are in, otherwise the content's error, else the
// personal information's, else an internal error is shown and the screen
// closes after it. Continue is enabled while the four fields are valid. It
// runs under the tap guard until the flow has moved on: the record built
// from the fields (names trimmed) is sent when it differs from the loaded one,
// an address came back from the address form, or the cart status lists the
// contact or the billing address incomplete, then the flow takes the
// next step (the delivery step, or back to the opener). A changed record
// without a cart status, or a failed save, is shown and the screen stays.
class SalesPersonalInfoPresenter : public SalesBasePresenter,
                                   public SalesFlowCoordinator,
                                   public SalesAddressDelegate,
                                   public TextFieldValidationDelegate {
public:
    SalesPersonalInfoPresenter();

    std::shared_ptr<SalesPersonalInfoViewController> viewController() const;
    // Made on first use.
    std::shared_ptr<SalesPersonalInfoViewManager> viewManager();

    // --- What the view manager reads and writes ---
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& aemContentEntity() const { return aemContentEntity_; }
    const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfoEntity() const { return personalInfoEntity_; }
    const std::shared_ptr<rizirara::CartStatusEntity>& cartStatusEntity() const { return cartStatusEntity_; }
    const std::shared_ptr<CarrierTextFieldDelegate>& carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    // True once an address came back from the address form (until it was saved).
    bool isAddressModified() const { return isAddressModified_; }
    std::shared_ptr<ValidatingField> firstNameField() const { return firstNameField_; }
    void setFirstNameField(std::shared_ptr<ValidatingField> field) { firstNameField_ = std::move(field); }
    std::shared_ptr<ValidatingField> lastNameField() const { return lastNameField_; }
    void setLastNameField(std::shared_ptr<ValidatingField> field) { lastNameField_ = std::move(field); }
    std::shared_ptr<ValidatingField> phoneField() const { return phoneField_; }
    void setPhoneField(std::shared_ptr<ValidatingField> field) { phoneField_ = std::move(field); }
    std::shared_ptr<ValidatingField> emailField() const { return emailField_; }
    void setEmailField(std::shared_ptr<ValidatingField> field) { emailField_ = std::move(field); }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_; }
    void setContinueButton(std::shared_ptr<platform::Button> button) { continueButton_ = std::move(button); }

    // The errors of the record's and the texts' loads, kept for the build.
    const std::shared_ptr<ErrorEntity>& aemContentError() const { return aemContentError_; }
    const std::shared_ptr<ErrorEntity>& personalInfoError() const { return personalInfoError_; }

    // The values as seeded from the loaded record, or as last taken for a
    // save. Only the presenter writes them (its seeding and its save), so
    // they have no setter, nor have the loaded records and errors above.
    const std::optional<std::string>& firstName() const { return firstName_; }
    const std::optional<std::string>& lastName() const { return lastName_; }
    const std::optional<std::string>& phone() const { return phone_; }
    const std::optional<std::string>& email() const { return email_; }
    // The interactor the save goes through, made with the presenter and kept.
    const std::shared_ptr<rizirara::SalesPersonalInfoInteractor>& upgradePersonalInfoInteractor() const {
        return upgradePersonalInfoInteractor_;
    }

    void presentScene() override;
    // A load pass: the loaded records and errors are cleared at once, then
    // the record, the texts and the cart status load, and the form is built
    // once all three have answered.
    virtual void callApi();
    void getCartStatus(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    // The form, or the load's error, once the pass's loads have answered.
    void buildUI(LoadPass pass);
    // The four values from the loaded record.
    void setInitialValues();
    // The flow's next step after the personal information; `done` ends the tap.
    void handleNextVC(std::function<void()> done);
    // An error page of this screen (the loads' and the save's failures).
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    // The billing row's edit button.
    void editButtonTapped();
    // Continue: under the tap guard until the flow moved on or the save failed.
    void savePersonalInfo();
    // The address form's answer: the loaded record takes the address, and the next Continue sends it.
    void savedAddress(const std::shared_ptr<rizirara::AddressEntity>& address) override;

    void carrierTextFieldDidBeginEditing(platform::TextField& textField) override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<SalesPersonalInfoPresenter> self();
    void getPersonalInfo(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getAEMContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void enableContinueButton();
    void save(std::function<void()> done);
    void saveFailed(const std::shared_ptr<ErrorEntity>& error, std::function<void()> done);
    void reportPersonalInfoItemClick(const std::string& item);
    std::string pageName() const;
    void reset();

    std::optional<std::string> firstName_ = std::string();
    std::optional<std::string> lastName_ = std::string();
    std::optional<std::string> phone_ = std::string();
    std::optional<std::string> email_ = std::string();
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemContentEntity_;
    std::shared_ptr<ErrorEntity> aemContentError_;
    std::shared_ptr<rizirara::PersonalInfoEntity> personalInfoEntity_;
    std::shared_ptr<ErrorEntity> personalInfoError_;
    std::shared_ptr<rizirara::CartStatusEntity> cartStatusEntity_;
    std::shared_ptr<ValidatingField> firstNameField_;
    std::shared_ptr<ValidatingField> lastNameField_;
    std::shared_ptr<ValidatingField> phoneField_;
    std::shared_ptr<ValidatingField> emailField_;
    std::shared_ptr<platform::Button> continueButton_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    bool isAddressModified_ = false;
    std::shared_ptr<SalesPersonalInfoViewManager> viewManager_;
    std::shared_ptr<rizirara::SalesPersonalInfoInteractor> upgradePersonalInfoInteractor_;
};

} // namespace veltro
