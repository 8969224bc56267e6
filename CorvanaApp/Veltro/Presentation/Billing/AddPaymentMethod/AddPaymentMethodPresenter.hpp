#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/AddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/AddPaymentMethod/PaymentMethodSegmentType.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardOwnershipView.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroCommon/Domain/Errors/ErrorConstants.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class Switch;
struct CardScanResult;
}
namespace rizirara {
class ConfigurationInteractor;
class PaymentInteractor;
class PaymentMethodInteractor;
class PaymentPolicyEntity;
}
namespace veltroui {
class ExpandableView;
}

namespace veltro {

class AcceptedBrandsTableViewCell;
class AddPaymentMethodViewController;
class AddPaymentMethodViewModelBuilder;
class ErrorEntity;
class ValidatingField;

// The presenter of the add-method screen. It loads the card-ownership texts,
// the stored methods (is this the first one?) and the payment policy
// together, has its row builder lay out the card or checking form, keeps the
// Save button enabled only while the form is complete, fills the card number
// and expiry from a card scan, and saves: to the wallet (a card through the
// card tokenizer), or, with the save switch off, hands the method back to
// its opener for one payment once the server's validator accepted it.
// Card numbers, security codes and bank numbers go to the server and the
// delegate only: nothing here logs or keeps them beyond the form.
class AddPaymentMethodPresenter : public AppBasePresenter,
                                  public TextFieldValidationDelegate,
                                  public CreditCardOwnershipDelegate {
public:
    AddPaymentMethodPresenter();

    std::shared_ptr<AddPaymentMethodViewController> viewController() const;
    std::shared_ptr<AddPaymentDelegate> delegate() const { return delegate_.lock(); }
    // Held weakly.
    void setDelegate(const std::shared_ptr<AddPaymentDelegate>& delegate) { delegate_ = delegate; }
    // The row builder, made on first use.
    std::shared_ptr<AddPaymentMethodViewModelBuilder> viewManager();

    // --- Services (replaceable) ---
    void setPaymentMethodInteractor(std::shared_ptr<rizirara::PaymentMethodInteractor> interactor);
    void setPaymentInteractor(std::shared_ptr<rizirara::PaymentInteractor> interactor);
    void setConfigurationInteractor(std::shared_ptr<rizirara::ConfigurationInteractor> interactor);

    // --- State ---
    bool segmentInTransition = false;
    std::optional<PaymentMethodSegmentType> segmentType;
    std::optional<bool> isFirstPayment() const { return isFirstPayment_; }
    const std::optional<std::string>& poofQuestion() const { return poofQuestion_; }
    const std::optional<std::string>& poofDisclaimer() const { return poofDisclaimer_; }
    const std::shared_ptr<rizirara::PaymentPolicyEntity>& paymentPolicy() const { return paymentPolicy_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }

    // The form's controls, handed over by the row builder.
    std::shared_ptr<ValidatingField> cardNumberField, nameField, expirationDateField, zipcodeField, nicknameField,
        cvvField, routingNumberField, accountNumberField;
    std::shared_ptr<platform::Switch> saveSwitch, primarySwitch;
    std::shared_ptr<platform::Button> saveButton;
    std::shared_ptr<AcceptedBrandsTableViewCell> acceptedBrands;
    std::shared_ptr<veltroui::ExpandableView> expandableView;

    // --- Loading ---
    // Loads the texts, the stored methods and the policy, then builds the form of segmentType.
    void presentScene() override;
    // Two of the three loads of presentScene(): each enters `group` once and
    // leaves it once answered. Each also takes the load pass it belongs to, so
    // that an answer of a pass a newer one replaced stores nothing.
    void getAemContent(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getPaymentMethods(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    // The distinct brands the policy's bill-pay entry allows for wallet or one-time payments.
    std::vector<rizirara::CardType> getallowedPaymentMethods(bool isWallet) const;

    // --- Fields ---
    // Makes the form's shared text-field delegate; nothing without the screen.
    void setTextValidator();
    // Enables Save only while the shown form is complete.
    void userInputValidated();
    void carrierTextFieldChanged(platform::TextField& field) override;
    void carrierTextFieldDidEndEditing(platform::TextField& field) override;
    void carrierTextFieldShouldReturn(platform::TextField& field) override;
    void optionSelected(CreditCardOwnershipView& view) override;
    // A card scan: the number, and the expiry as "MM/yy" unless it has passed.
    void cardScannerView(const std::optional<platform::CardScanResult>& result);

    // --- Taps ---
    void cvvInfoButtonTapped();
    void routingNumberInfoButtonTapped();
    void accountNumberInfoButtonTapped();
    void cancelButtonTapped();
    void saveButtonTapped();
    void saveSwitchChanged();
    void primarySwitchChanged() {}

    // --- Analytics ---
    void reportAddCCAnalytics();
    void reportAddACHAnalytics();
    void reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportPOOFAnalytics();
    void cameraIconClickedAnalytics();
    void reportSaveAnalytics(const std::string& pageName);
    void reportPaymentChangeConfirmation();
    // Leaves the screen after a save: the wallet in its place when the
    // Billing landing screen opened it.
    void reloadViewController();

private:
    std::shared_ptr<AddPaymentMethodPresenter> self();
    void reset();
    void callPaymentPolicy(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void formLoaded(LoadPass pass);
    // After a failed load the segment goes back to the form on screen.
    void keepTheShownForm();
    bool isCardForm() const;
    void openHelpPage(const std::string& accountType);
    // Each starts its request and calls `done` once it answered (or at once
    // when nothing was sent). Private: they run only inside
    // saveButtonTapped()'s guarded tap, which keeps Save off until `done`;
    // called from elsewhere, a save would bypass that guard and could send the
    // same card twice.
    void submitNewCardDetails(std::function<void()> done);
    void submitCheckingAccount(std::function<void()> done);
    void storeCardDetails(std::function<void()> done);
    void storeCheckingAccount(std::function<void()> done);
    // The answers of a save request: `saved` for the wallet, `checked` for the validator.
    struct SaveAnswers {
        std::function<void(std::string)> saved;
        std::function<void(bool)> checked;
        rizirara::FailureBlock failed;
        rizirara::ShowStatusBlock showStatus;
    };
    SaveAnswers walletSaveAnswers(bool card, std::function<void()> done);
    // `handBack` runs once the validator accepted the number, before the screen leaves.
    SaveAnswers oneTimeAnswers(bool card, std::function<void()> handBack, std::function<void()> done);
    void saveFailed(const std::shared_ptr<ErrorEntity>& error, const std::string& pageName);
    void localFailure(ErrorConstants constant, const std::string& debugLine, bool pop = true);
    std::string oneTimeNickname(rizirara::PaymentType type, const std::string& number) const;

    std::weak_ptr<AddPaymentDelegate> delegate_;
    std::shared_ptr<AddPaymentMethodViewModelBuilder> viewManager_;
    std::shared_ptr<rizirara::PaymentMethodInteractor> paymentMethodInteractor_;
    std::shared_ptr<rizirara::PaymentInteractor> paymentInteractor_;
    std::shared_ptr<rizirara::ConfigurationInteractor> configurationInteractor_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::optional<std::string> poofDisclaimer_;
    std::optional<std::string> poofQuestion_;
    std::optional<bool> isFirstPayment_;
    std::shared_ptr<rizirara::PaymentPolicyEntity> paymentPolicy_;
    // The form last built, none before the first.
    std::optional<PaymentMethodSegmentType> builtSegment_;
};

} // namespace veltro
