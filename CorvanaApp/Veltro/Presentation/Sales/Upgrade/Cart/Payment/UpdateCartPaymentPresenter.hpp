#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class DispatchGroup;
} // namespace platform
namespace rizirara {
class AddressEntity;
class CartSummaryPaymentEntity;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class UpdateCartPaymentViewController;
class UpdateCartPaymentViewManager;
class ValidatingField;

// The stored-card screen of the checkout. It loads the checkout texts, the
// order's payment options and its payment together and finds the chosen
// wallet card, the one of the wallet id its opener names. Without texts,
// options, payment or card the first error shows and the screen closes.
// The expiry can be
// picked, the security code is typed (4 digits for an Amex, else 3), and the
// billing address, unless the card takes none, starts from the card's
// wallet address. Continue posts a new EXISTING_CARD record once per tap
// until the post answers; on success a short confirmation shows and the
// screen pops. The code is dropped once the post has answered.
class UpdateCartPaymentPresenter : public AppBasePresenter, public TextFieldValidationDelegate {
public:
    using AccountCreditCard = rizirara::CartPaymentOptionsEntity::AccountCreditCard;

    UpdateCartPaymentPresenter();
    ~UpdateCartPaymentPresenter() override;

    std::shared_ptr<UpdateCartPaymentViewController> viewController() const;
    std::shared_ptr<UpdateCartPaymentViewManager> viewManager();

    std::optional<std::string> selectedWalletId;

    // --- Loading ---
    void presentScene() override;
    void callApi();
    // The chosen wallet card of the options (kept once found).
    const AccountCreditCard* getCartPaymentInfo();

    // --- Checks ---
    void userInputValidated();
    void carrierTextFieldChanged(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;
    void carrierTextFieldShouldReturn(platform::TextField& textField) override;

    // --- Taps ---
    void saveButtonClick();
    void launchCVVInfoView();
    // The payment a Continue posts; none while a value it needs is missing.
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> createCartPaymentMethodEntity() const;

    // --- What the form reads and hands over ---
    std::shared_ptr<ValidatingField> cardNumberField, expirationDateField, cvvField, address1Field, address2Field,
        cityField, stateField, zipCodeField;
    std::shared_ptr<platform::Button> saveButton;
    const std::shared_ptr<CarrierTextFieldDelegate>& carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    const std::optional<AccountCreditCard>& cartPaymentInfo() const { return cartPaymentInfo_; }
    const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& paymentInfo() const { return paymentInfo_; }
    const std::shared_ptr<rizirara::UpgradeSummaryContent>& aemEntity() const { return aemEntity_; }
    const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions() const { return paymentOptions_; }
    const std::shared_ptr<ErrorEntity>& paymentOptionsError() const { return paymentOptionsError_; }
    const std::shared_ptr<ErrorEntity>& paymentInfoError() const { return paymentInfoError_; }
    const std::shared_ptr<ErrorEntity>& aemError() const { return aemError_; }
    // The record being posted (with the security code), none once the post answered.
    const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& postedPayment() const { return postedPayment_; }

private:
    // The three loads run inside callApi() and the post, the address and the
    // reset are private, none an operation of its own:
    // the loads belong to the load pass callApi() begins and count only for
    // it, the post runs once per Continue inside the tap guard, and a reset
    // from outside would empty what a pass is filling.
    std::shared_ptr<UpdateCartPaymentPresenter> self();
    bool isValidCVV() const;
    std::shared_ptr<rizirara::AddressEntity> getAddressEntity() const;
    void loaded(LoadPass pass);
    void postCartsPayment(std::function<void()> done);
    void reset();

    std::shared_ptr<UpdateCartPaymentViewManager> viewManager_;
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    std::optional<AccountCreditCard> cartPaymentInfo_;
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> paymentInfo_;
    std::shared_ptr<ErrorEntity> paymentInfoError_;
    std::shared_ptr<rizirara::CartPaymentOptionsEntity> paymentOptions_;
    std::shared_ptr<ErrorEntity> paymentOptionsError_;
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemEntity_;
    std::shared_ptr<ErrorEntity> aemError_;
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> postedPayment_;
};

} // namespace veltro
