#pragma once

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/Common/PaymentAttempt.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/SelectPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesAddPaymentDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesBasePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/SalesFlowCoordinator.hpp"
#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Platform/PassKit/PaymentAuthorizationViewController.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Button;
class Switch;
} // namespace platform
namespace rizirara {
class AddressEntity;
class AutoUpgradeAgreementStatus;
class AutoUpgradeEntity;
class CartPaymentOptionsEntity;
class CartSummaryPaymentEntity;
class DeliveryEntity;
class DeliveryOptionEntity;
class DeviceShippingOptionsEntity;
class OrderConfirmationEntity;
class PersonalInfoEntity;
class SalesCreditCardEntity;
class SalesDeviceAgreementOptionsEntity;
class SalesTermsAgreementOptionsEntity;
class ShippingEntity;
class UpgradeSummaryContent;
} // namespace rizirara

namespace veltro {

class ErrorEntity;
class OrderSummaryViewController;
class UpgradePaymentInformationCell;
class ValidatingField;

// The checkout summary of the upgrade and add-a-line flow: the last screen
// before the order is placed. Each appearance is one load pass in two phases
// (the cart's status and delivery, then everything they call for) ending in
// one build of the page by OrderSummaryViewBuilder. The builder hands back
// the views and choices the presenter needs later (the payment cell and its
// security-code field, the order button, the automatic-upgrade switch, the
// shown card's brand, the typed code and the chosen payment). The order
// button saves the agreements, the payment and the automatic-upgrade choice,
// then confirms the order by card or through the wallet sheet.
class OrderSummaryPresenter : public SalesBasePresenter,
                              public SalesFlowCoordinator,
                              public SelectPaymentDelegate,
                              public SalesAddPaymentDelegate,
                              public TextFieldValidationDelegate,
                              public platform::PaymentAuthorizationViewControllerDelegate {
public:
    // The wallet id of a card entered during this checkout.
    static constexpr const char* NEW_PAYMENT_WALLET_ID = "NEW";

    using DeliveryOptions = std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>>;

    std::shared_ptr<OrderSummaryViewController> viewController() const;

    // --- Stored state (the builder and the tests read and write it) ---
    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate() const { return carrierTextFieldDelegate_; }
    void setCarrierTextFieldDelegate(std::shared_ptr<CarrierTextFieldDelegate> d) { carrierTextFieldDelegate_ = std::move(d); }
    std::shared_ptr<ValidatingField> cvvField() const { return cvvField_.lock(); }
    void setCvvField(const std::shared_ptr<ValidatingField>& field) { cvvField_ = field; }
    std::shared_ptr<platform::Button> continueButton() const { return continueButton_.lock(); }
    void setContinueButton(const std::shared_ptr<platform::Button>& button) { continueButton_ = button; }
    std::shared_ptr<platform::Switch> enrollAutoUpgradeSwitch() const { return enrollAutoUpgradeSwitch_.lock(); }
    void setEnrollAutoUpgradeSwitch(const std::shared_ptr<platform::Switch>& s) { enrollAutoUpgradeSwitch_ = s; }
    std::shared_ptr<UpgradePaymentInformationCell> paymentCell() const { return paymentCell_.lock(); }
    void setPaymentCell(const std::shared_ptr<UpgradePaymentInformationCell>& cell) { paymentCell_ = cell; }
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemEntity() const { return aemEntity_; }
    void setAemEntity(std::shared_ptr<rizirara::UpgradeSummaryContent> e) { aemEntity_ = std::move(e); }
    std::shared_ptr<rizirara::DeviceShippingOptionsEntity> shippingOptionsContent() const { return shippingOptionsContent_; }
    void setShippingOptionsContent(std::shared_ptr<rizirara::DeviceShippingOptionsEntity> e) { shippingOptionsContent_ = std::move(e); }
    std::shared_ptr<rizirara::CartStatusEntity> cartStatusEntity() const { return cartStatusEntity_; }
    void setCartStatusEntity(std::shared_ptr<rizirara::CartStatusEntity> e) { cartStatusEntity_ = std::move(e); }
    std::shared_ptr<rizirara::PersonalInfoEntity> personalInfoEntity() const { return personalInfoEntity_; }
    void setPersonalInfoEntity(std::shared_ptr<rizirara::PersonalInfoEntity> e) { personalInfoEntity_ = std::move(e); }
    std::shared_ptr<rizirara::ShippingEntity> shipping() const { return shipping_; }
    void setShipping(std::shared_ptr<rizirara::ShippingEntity> e) { shipping_ = std::move(e); }
    std::shared_ptr<rizirara::ShippingOptionsEntity> shippingOptions() const { return shippingOptions_; }
    void setShippingOptions(std::shared_ptr<rizirara::ShippingOptionsEntity> e) { shippingOptions_ = std::move(e); }
    std::shared_ptr<rizirara::DeliveryEntity> delivery() const { return delivery_; }
    void setDelivery(std::shared_ptr<rizirara::DeliveryEntity> e) { delivery_ = std::move(e); }
    const std::optional<DeliveryOptions>& deliveryOptions() const { return deliveryOptions_; }
    void setDeliveryOptions(std::optional<DeliveryOptions> e) { deliveryOptions_ = std::move(e); }
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> paymentInfo() const { return paymentInfo_; }
    void setPaymentInfo(std::shared_ptr<rizirara::CartSummaryPaymentEntity> e) { paymentInfo_ = std::move(e); }
    std::shared_ptr<rizirara::CartPaymentOptionsEntity> paymentOptions() const { return paymentOptions_; }
    void setPaymentOptions(std::shared_ptr<rizirara::CartPaymentOptionsEntity> e) { paymentOptions_ = std::move(e); }
    std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity> deviceAgreementOptions() const { return deviceAgreementOptions_; }
    void setDeviceAgreementOptions(std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity> e) { deviceAgreementOptions_ = std::move(e); }
    std::shared_ptr<rizirara::SalesTermsAgreementOptionsEntity> termsAgreementOptions() const { return termsAgreementOptions_; }
    void setTermsAgreementOptions(std::shared_ptr<rizirara::SalesTermsAgreementOptionsEntity> e) { termsAgreementOptions_ = std::move(e); }
    std::shared_ptr<rizirara::SalesTermsAgreementOptionsEntity> pricingAgreementOptions() const { return pricingAgreementOptions_; }
    void setPricingAgreementOptions(std::shared_ptr<rizirara::SalesTermsAgreementOptionsEntity> e) { pricingAgreementOptions_ = std::move(e); }
    std::shared_ptr<rizirara::AutoUpgradeAgreementStatus> autoUpgradeAgreementsStatus() const { return autoUpgradeAgreementsStatus_; }
    void setAutoUpgradeAgreementsStatus(std::shared_ptr<rizirara::AutoUpgradeAgreementStatus> e) { autoUpgradeAgreementsStatus_ = std::move(e); }
    std::shared_ptr<rizirara::AutoUpgradeEntity> autoUpgradeOptions() const { return autoUpgradeOptions_; }
    void setAutoUpgradeOptions(std::shared_ptr<rizirara::AutoUpgradeEntity> e) { autoUpgradeOptions_ = std::move(e); }
    std::shared_ptr<rizirara::OrderConfirmationEntity> confirmEntity() const { return confirmEntity_; }
    void setConfirmEntity(std::shared_ptr<rizirara::OrderConfirmationEntity> e) { confirmEntity_ = std::move(e); }
    std::shared_ptr<ErrorEntity> confirmCartError() const { return confirmCartError_; }
    void setConfirmCartError(std::shared_ptr<ErrorEntity> e) { confirmCartError_ = std::move(e); }
    const std::optional<std::string>& selectedWalletId() const { return selectedWalletId_; }
    void setSelectedWalletId(std::optional<std::string> id) { selectedWalletId_ = std::move(id); }
    const std::optional<std::string>& enteredSecurityCode() const { return enteredSecurityCode_; }
    void setEnteredSecurityCode(std::optional<std::string> code) { enteredSecurityCode_ = std::move(code); }
    // The page is built again for the card `card` (its wallet id or number): the
    // code typed so far is kept when it was typed for that card, else forgotten.
    void keepSecurityCodeOf(const std::string& card);
    const std::optional<rizirara::CardType>& orderCardType() const { return orderCardType_; }
    void setOrderCardType(std::optional<rizirara::CardType> type) { orderCardType_ = std::move(type); }
    std::shared_ptr<ErrorEntity> errorEntity() const { return errorEntity_; }
    void setErrorEntity(std::shared_ptr<ErrorEntity> e) { errorEntity_ = std::move(e); }

    // --- Completeness of the cart's sections (false without a cart status) ---
    bool isTermsAgreementIncomplete() const;
    bool isDeviceAgreementIncomplete() const;
    bool isPricingAgreementIncomplete() const;
    bool isPaymentInfoIncomplete() const;
    bool isAutoUpgradeStatusIncomplete() const;
    bool isPersonalInfoIncomplete() const;
    bool isBillingInfoIncomplete() const;
    // A cart status is loaded and none of contact, billing address and shipping is incomplete.
    bool isCartComplete() const;
    // A section saved by an earlier step of the checkout (the financing offer,
    // the number set-up, the delivery) is incomplete.
    bool isEarlierStepIncomplete() const;

    // --- Loading ---
    void presentScene() override;
    void setTextValidator();
    // The first phase: the cart's status and its delivery.
    void callStatusApi();
    // The second phase (chosen from the first phase's answers), then the build.
    void callAPIs();

    // --- Payment choice and security code ---
    void selectedPayment(const std::string& id) override;
    void addedPayment() override;
    void carrierTextFieldDidBeginEditing(platform::TextField& textField) override;
    void carrierTextFieldDidEndEditing(platform::TextField& textField) override;
    void carrierTextFieldChanged(platform::TextField& textField) override;
    // Enables the order button exactly when the order can be placed.
    void validate();
    // Whether the chosen payment differs from the one saved on the cart.
    bool isPaymentMethodChanged() const;
    // The cart payment record of the chosen stored card; none for any other choice.
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> createCartPaymentMethodEntity() const;
    // The chosen stored card as a card record; none when it is not a stored card.
    std::shared_ptr<rizirara::SalesCreditCardEntity> getOrderPaymentMethod() const;

    // --- Wallet payments ---
    bool isApplePayAllowed() const;
    std::vector<platform::PKPaymentNetwork> getAllowedNetworks() const;
    void placeOrderWithApplePay(const platform::Payment& payment,
                                std::function<void(platform::PaymentAuthorizationResult)> completion);
    void paymentAuthorizationViewControllerDidAuthorizePayment(platform::PaymentAuthorizationViewController& sheet,
                                                               const platform::Payment& payment,
                                                               ResultHandler handler) override;
    void paymentAuthorizationViewControllerDidFinish(platform::PaymentAuthorizationViewController& sheet) override;

    // --- Agreements, terms and the automatic upgrade ---
    void enrollSwitchValueChanged();
    void dispayTermsAndConditions();
    void displayAutoUpgradeTerms();
    void displayDeviceAgreement(const std::string& commerceItemId);
    void showIBPPOPDF();
    void showLeasePDF();
    void showTermsAndConditions();

    // --- Edit entries ---
    void personalInfoTapped();
    void shippingSummaryTapped();
    void deliveryInformationTapped();
    void paymentSummaryTapped();
    void goToAddPayment();
    void changeTapped();

    // --- Submission ---
    // The order button.
    void submitOrder();
    void submitOrderClicked();
    // The cancel-order line.
    void cancelClicked();

    // --- Records of the order ---
    // Writes the confirmed order and its record for the confirmation screen into the shared cart.
    virtual void createOrderInfo();
    // The payment text of the payment saved on the cart ("Visa-*1111", the brand as the screens write it);
    // empty when it cannot be formed.
    std::string getOrderPaymentInfo() const;
    // The chosen shipping speed's option among the offered ones.
    std::optional<rizirara::ShippingOption> getSelectedShippingOption(
        const std::shared_ptr<rizirara::ShippingEntity>& shipping,
        const std::shared_ptr<rizirara::ShippingOptionsEntity>& shippingOptions) const;

    // --- Alerts and analytics ---
    void showInvalidAddressError();
    void displayUpdateNotAllowedError();
    using SalesPresenter::reportErrorAnalytics;
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportInvalidAddressError(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportDeviceSummary();

    // The confirmed order and the last failure go.
    void reset();

    bool isKindOf(std::string_view className) const override;

    // The tap guard's name of the order button.
    static constexpr const char* kSubmitTap = "OrderSummary.Submit";
    // The sheet while it is up.
    std::shared_ptr<platform::PaymentAuthorizationViewController> walletSheet() const { return walletSheet_; }
    // The text a wallet payment method's type is sent as ("UNKNOWN" for a type the table lacks).
    static std::string walletPaymentType(platform::PaymentMethodType type);
    // The shortest decimal text that reads back as `amount`, with a fractional digit ("0.0", "199.99").
    static std::string decimalText(double amount);

protected:
    void showLoadError(const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion) override;

private:
    using StatusBlock = rizirara::ShowStatusBlock;

    std::shared_ptr<OrderSummaryPresenter> self();
    StatusBlock blockingStatus();
    StatusBlock nonBlockingStatus();
    void clearRecords();
    // The loaders are private and take the load pass they belong to: their
    // answers count only for that pass (`beginLoadPass`), which only this
    // presenter's own load begins.
    // One load of the pass inside `group`: `ask` is handed the answer and the failure.
    template <typename Entity, typename Ask>
    void load(platform::DispatchGroup group, LoadPass pass, std::shared_ptr<Entity> OrderSummaryPresenter::*field,
              bool reported, Ask ask);
    void loadFailed(LoadPass pass, const std::shared_ptr<ErrorEntity>& error, bool reported);
    void getCartStatus(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getDelivery(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getCartDetails(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getAemContent(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getShippingOptionsContent(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getDeliveryOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getPersonalInfo(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getShipping(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getShippingOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getPaymentOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getCartPaymentInfo(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getDeviceAgreementOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getTermsAgreementOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getPricingAgreementOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getAutoUpgradeStatus(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void getAutoUpgradeOptions(platform::DispatchGroup group, LoadPass pass, StatusBlock showStatusBlock);
    void loadEnded(LoadPass pass);
    void buildPage();

    // --- Submission ---
    // Why the order cannot be placed with what was loaded; none when it can.
    std::shared_ptr<ErrorEntity> missingSaveRecord() const;
    bool needsAutoUpgradePost() const;
    // The saves are private: each is one step of a submission, run inside the
    // order button's guard and its group; called on its own it would post while
    // a submission is under way.
    void postTermsagreements(platform::DispatchGroup group, StatusBlock showStatusBlock);
    void postDeviceAgreements(platform::DispatchGroup group, StatusBlock showStatusBlock);
    void postPricingAgreements(platform::DispatchGroup group, StatusBlock showStatusBlock);
    void postCartsPayment(platform::DispatchGroup group, StatusBlock showStatusBlock);
    void postAutoUpgradeInfo(platform::DispatchGroup group, StatusBlock showStatusBlock);
    std::function<void(std::shared_ptr<ErrorEntity>)> saveFailure(platform::DispatchGroup group, bool reported);
    void presentWalletSheet();
    // Confirms the cart under the confirmation's outcome rule; `done` hears how it ended.
    // It takes no dispatch group: the confirmation places the order, so it is
    // one PaymentAttempt that tells an accepted, refused or open outcome and is
    // never sent again while its fate is open, which a group's plain "answered"
    // could not carry.
    void postOrderConfirm(StatusBlock showStatusBlock, PaymentAttempt::Done done);
    void orderConfirmed();
    // Shows a confirmation whose outcome is open; false for a plain accept or refusal.
    bool showOpenOutcome(const PaymentAttempt::Answer& answer);
    void orderPlacedUnconfirmed();
    // The order button's guard is let go.
    void submissionEnded();
    void walletSheetClosed();
    void showDeviceAgreements(bool installment);
    std::string pageName(std::string_view format) const;
    bool hasIncomplete(rizirara::CartStatusEntity::UpgradeSummarySection section) const;
    std::optional<std::string> getCardNickName() const;
    std::shared_ptr<rizirara::AddressEntity> getPaymentAddress(const std::optional<std::string>& walletId) const;
    bool isValidCVV() const;
    void placeOrder();
    using AppBasePresenter::handleError;
    void handleError(const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion = true);

    std::shared_ptr<CarrierTextFieldDelegate> carrierTextFieldDelegate_;
    // The views of the page are held weakly: the page owns them, and a build
    // that replaces them lets the old ones go rather than the presenter acting
    // on a field or button no longer shown.
    std::weak_ptr<ValidatingField> cvvField_;
    std::weak_ptr<platform::Button> continueButton_;
    std::weak_ptr<platform::Switch> enrollAutoUpgradeSwitch_;
    std::weak_ptr<UpgradePaymentInformationCell> paymentCell_;
    std::shared_ptr<rizirara::UpgradeSummaryContent> aemEntity_;
    std::shared_ptr<rizirara::DeviceShippingOptionsEntity> shippingOptionsContent_;
    std::shared_ptr<rizirara::CartStatusEntity> cartStatusEntity_;
    std::shared_ptr<rizirara::PersonalInfoEntity> personalInfoEntity_;
    std::shared_ptr<rizirara::ShippingEntity> shipping_;
    std::shared_ptr<rizirara::ShippingOptionsEntity> shippingOptions_;
    std::shared_ptr<rizirara::DeliveryEntity> delivery_;
    std::optional<DeliveryOptions> deliveryOptions_;
    std::shared_ptr<rizirara::CartSummaryPaymentEntity> paymentInfo_;
    std::shared_ptr<rizirara::CartPaymentOptionsEntity> paymentOptions_;
    std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity> deviceAgreementOptions_;
    std::shared_ptr<rizirara::SalesTermsAgreementOptionsEntity> termsAgreementOptions_;
    std::shared_ptr<rizirara::SalesTermsAgreementOptionsEntity> pricingAgreementOptions_;
    std::shared_ptr<rizirara::AutoUpgradeAgreementStatus> autoUpgradeAgreementsStatus_;
    std::shared_ptr<rizirara::AutoUpgradeEntity> autoUpgradeOptions_;
    std::shared_ptr<rizirara::OrderConfirmationEntity> confirmEntity_;
    std::shared_ptr<ErrorEntity> confirmCartError_;
    std::optional<std::string> selectedWalletId_;
    std::optional<std::string> enteredSecurityCode_;
    std::optional<std::string> securityCodeCard_;
    std::optional<rizirara::CardType> orderCardType_;
    std::shared_ptr<ErrorEntity> errorEntity_;

    std::optional<LoadPass> loadPass_;
    std::function<void()> submissionDone_;
    std::shared_ptr<PaymentAttempt> confirmAttempt_;
    std::shared_ptr<platform::PaymentAuthorizationViewController> walletSheet_;
    std::optional<PaymentAttempt::Answer> walletAnswer_;
};

} // namespace veltro
