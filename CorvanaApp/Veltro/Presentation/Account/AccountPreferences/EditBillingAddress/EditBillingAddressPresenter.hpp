#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Button;
class Switch;
}
namespace rizirara {
class AccountEntity;
class AddressValidationEntity;
class BillingContactEntity;
class BillingContactInteractorImpl;
}

namespace veltro {

class AccountPreferencesBillingViewModel;
class EditBillingAddressViewController;
class EditBillingAddressViewManager;
class ValidatingField;

// Loads the account and the billing contact together and has the form built
// from them. Continue is enabled while every field is valid and one differs
// from what was loaded. Continue has the server check the address: a first
// suggestion it is not confident of, or no suggestion at all, shows the
// invalid-address alert; otherwise the suggestions are listed.
class EditBillingAddressPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    std::shared_ptr<EditBillingAddressViewController> viewController() const;
    // Made on first use, then kept.
    std::shared_ptr<EditBillingAddressViewManager> viewManager();

    // What the loads left: the answers, or the failures the form's error is told from.
    std::shared_ptr<rizirara::AccountEntity> account;
    std::shared_ptr<ErrorEntity> accountError;
    std::shared_ptr<rizirara::BillingContactEntity> billingContact;
    std::shared_ptr<ErrorEntity> billingContactError;
    // Read-only from outside: the form compares against these values for the
    // whole life of the screen, and a value set from outside would make an
    // untouched form count as changed (or a changed one as untouched).
    std::shared_ptr<AccountPreferencesBillingViewModel> initialFieldValues() const { return initialFieldValues_; }
    // Read-only from outside: the built fields hold the delegate setTextValidator
    // made; one set in its place would never hear their changes.
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    std::shared_ptr<ValidatingField> addressField;
    std::shared_ptr<ValidatingField> apartmentNumberField;
    std::shared_ptr<ValidatingField> cityField;
    std::shared_ptr<ValidatingField> stateField;
    std::shared_ptr<ValidatingField> zipcodeField;
    std::shared_ptr<ValidatingField> billingPhoneNumberField;
    std::shared_ptr<platform::Button> continueButton;
    std::shared_ptr<platform::Switch> updateAllSubscribersSwitch;

    // The scene's start: the loads and the form (createViewData).
    void presentScene() override;
    // The shared text delegate of the fields, bound to the screen; made before
    // the form, whose rows hand it to their fields.
    void setTextValidator();
    // The account and the billing contact together, then the form or the error.
    virtual void createViewData();
    // Forgets the errors and the billing contact of an earlier load.
    virtual void reset();
    // Each load enters the group before its request and leaves it on either
    // answer; the pass drops the answers of a load a newer one replaced.
    virtual void getCurrentAccount(platform::DispatchGroup group, LoadPass pass,
                                   const rizirara::ShowStatusBlock& showStatusBlock);
    virtual void getBillingContact(platform::DispatchGroup group, LoadPass pass,
                                   const rizirara::ShowStatusBlock& showStatusBlock);
    virtual void cancelChanges();
    virtual void submitChanges();
    virtual void showSubscriberDisclaimerAlert();
    virtual void showSubscriberInfoAlertAnalytics();
    virtual void reportPageAnalytics();
    virtual void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;

private:
    std::shared_ptr<EditBillingAddressPresenter> self();
    void showFormOrError(LoadPass pass);
    void validate(rizirara::BillingContactInteractorImpl& interactor, const std::function<void()>& done);
    void validationAnswered(const std::shared_ptr<rizirara::AddressValidationEntity>& validation,
                            const std::string& phoneNumber);
    void submissionFailed(const std::shared_ptr<ErrorEntity>& error);
    bool formIsValid() const;
    bool formDiffers() const;

    std::shared_ptr<EditBillingAddressViewManager> viewManager_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<AccountPreferencesBillingViewModel> initialFieldValues_;
};

} // namespace veltro
