#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/UpgradePaymentInformationCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Switch.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesTermsAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

#include <algorithm>

namespace veltro {

using Section = rizirara::CartStatusEntity::UpgradeSummarySection;

std::shared_ptr<OrderSummaryPresenter> OrderSummaryPresenter::self() {
    return std::static_pointer_cast<OrderSummaryPresenter>(appBaseWeak().lock());
}

std::shared_ptr<OrderSummaryViewController> OrderSummaryPresenter::viewController() const {
    return std::dynamic_pointer_cast<OrderSummaryViewController>(viewControllerObject());
}

bool OrderSummaryPresenter::isKindOf(std::string_view className) const {
    return className == "OrderSummaryPresenter" || SalesBasePresenter::isKindOf(className);
}

// --- Completeness -------------------------------------------------------------------

bool OrderSummaryPresenter::hasIncomplete(Section section) const {
    if (!cartStatusEntity_) return false;
    const auto& incomplete = cartStatusEntity_->incomplete;
    return std::find(incomplete.begin(), incomplete.end(), section) != incomplete.end();
}

bool OrderSummaryPresenter::isTermsAgreementIncomplete() const { return hasIncomplete(Section::AGREEMENT_TERMS_INFO); }
bool OrderSummaryPresenter::isDeviceAgreementIncomplete() const { return hasIncomplete(Section::DEVICE_AGREEMENT_INFO); }
bool OrderSummaryPresenter::isPricingAgreementIncomplete() const {
    return hasIncomplete(Section::PRICING_AGREEMENT_INFO);
}
bool OrderSummaryPresenter::isPaymentInfoIncomplete() const { return hasIncomplete(Section::PAYMENT_INFO); }
bool OrderSummaryPresenter::isAutoUpgradeStatusIncomplete() const {
    return hasIncomplete(Section::AUTO_UPGRADE_AGREEMENT_INFO);
}
bool OrderSummaryPresenter::isPersonalInfoIncomplete() const { return hasIncomplete(Section::CONTACT_INFO); }
bool OrderSummaryPresenter::isBillingInfoIncomplete() const { return hasIncomplete(Section::BILLING_ADDRESS_INFO); }
bool OrderSummaryPresenter::isCartComplete() const {
    return cartStatusEntity_ && !hasIncomplete(Section::CONTACT_INFO) && !hasIncomplete(Section::BILLING_ADDRESS_INFO) &&
           !hasIncomplete(Section::SHIPPING_INFO);
}

// --- Loading ------------------------------------------------------------------------

void OrderSummaryPresenter::presentScene() { SalesBasePresenter::presentScene(); }
void OrderSummaryPresenter::setTextValidator() {}
void OrderSummaryPresenter::callStatusApi() {}
void OrderSummaryPresenter::callAPIs() {}

// --- Payment choice -----------------------------------------------------------------

void OrderSummaryPresenter::selectedPayment(const std::string& id) { selectedWalletId_ = id; }
void OrderSummaryPresenter::addedPayment() { selectedWalletId_ = NEW_PAYMENT_WALLET_ID; }
void OrderSummaryPresenter::carrierTextFieldDidBeginEditing(platform::TextField&) {}
void OrderSummaryPresenter::carrierTextFieldDidEndEditing(platform::TextField&) {}
void OrderSummaryPresenter::carrierTextFieldChanged(platform::TextField&) {}
void OrderSummaryPresenter::validate() {}
bool OrderSummaryPresenter::isValidCVV() const { return false; }
bool OrderSummaryPresenter::isPaymentMethodChanged() const { return false; }
std::shared_ptr<rizirara::CartSummaryPaymentEntity> OrderSummaryPresenter::createCartPaymentMethodEntity() const {
    return nullptr;
}
std::shared_ptr<rizirara::SalesCreditCardEntity> OrderSummaryPresenter::getOrderPaymentMethod() const {
    return nullptr;
}
std::shared_ptr<rizirara::AddressEntity> OrderSummaryPresenter::getPaymentAddress(
    const std::optional<std::string>&) const {
    return nullptr;
}

// --- Wallet payments ----------------------------------------------------------------

bool OrderSummaryPresenter::isApplePayAllowed() const { return false; }
std::vector<platform::PKPaymentNetwork> OrderSummaryPresenter::getAllowedNetworks() const { return {}; }
void OrderSummaryPresenter::placeOrderWithApplePay(const platform::Payment&,
                                                   std::function<void(platform::PaymentAuthorizationResult)>) {}
void OrderSummaryPresenter::paymentAuthorizationViewControllerDidAuthorizePayment(
    platform::PaymentAuthorizationViewController&, const platform::Payment&, ResultHandler) {}
void OrderSummaryPresenter::paymentAuthorizationViewControllerDidFinish(platform::PaymentAuthorizationViewController&) {}

// --- Agreements, terms, automatic upgrade -------------------------------------------

void OrderSummaryPresenter::enrollSwitchValueChanged() {}
void OrderSummaryPresenter::dispayTermsAndConditions() {}
void OrderSummaryPresenter::displayAutoUpgradeTerms() {}
void OrderSummaryPresenter::displayDeviceAgreement(const std::string&) {}
void OrderSummaryPresenter::showIBPPOPDF() {}
void OrderSummaryPresenter::showLeasePDF() {}
void OrderSummaryPresenter::showTermsAndConditions() {}

// --- Edit entries -------------------------------------------------------------------

void OrderSummaryPresenter::personalInfoTapped() {}
void OrderSummaryPresenter::shippingSummaryTapped() {}
void OrderSummaryPresenter::deliveryInformationTapped() {}
void OrderSummaryPresenter::paymentSummaryTapped() {}
void OrderSummaryPresenter::goToAddPayment() {}
void OrderSummaryPresenter::changeTapped() {}

// --- Submission ---------------------------------------------------------------------

void OrderSummaryPresenter::submitOrder() {}
void OrderSummaryPresenter::submitOrderClicked() {}
void OrderSummaryPresenter::cancelClicked() {}
void OrderSummaryPresenter::placeOrder() {}

// --- Records ------------------------------------------------------------------------

void OrderSummaryPresenter::createOrderInfo() {}
std::optional<std::string> OrderSummaryPresenter::getCardNickName() const { return std::nullopt; }
std::string OrderSummaryPresenter::getOrderPaymentInfo() const { return {}; }
std::optional<rizirara::ShippingOption> OrderSummaryPresenter::getSelectedShippingOption(
    const std::shared_ptr<rizirara::ShippingEntity>&, const std::shared_ptr<rizirara::ShippingOptionsEntity>&) const {
    return std::nullopt;
}

// --- Alerts and analytics -----------------------------------------------------------

void OrderSummaryPresenter::showInvalidAddressError() {}
void OrderSummaryPresenter::displayUpdateNotAllowedError() {}
void OrderSummaryPresenter::reportErrorAnalytics(const std::shared_ptr<ErrorEntity>&) {}
void OrderSummaryPresenter::reportInvalidAddressError(const std::shared_ptr<ErrorEntity>&) {}
void OrderSummaryPresenter::reportDeviceSummary() {}
void OrderSummaryPresenter::handleError(const std::shared_ptr<ErrorEntity>& error, bool popOnCompletion) {
    AppBasePresenter::handleError(error, appBaseViewController(), popOnCompletion);
}

void OrderSummaryPresenter::reset() {
    confirmEntity_.reset();
    errorEntity_.reset();
}

} // namespace veltro
