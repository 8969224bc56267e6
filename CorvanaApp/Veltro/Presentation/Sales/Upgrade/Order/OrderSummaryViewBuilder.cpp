#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewBuilder.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/OrderSummaryViewController.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

namespace {
std::shared_ptr<platform::StackView> stackOf(const std::shared_ptr<OrderSummaryPresenter>& presenter) {
    if (!presenter) return nullptr;
    auto screen = presenter->viewController();
    return screen ? screen->stackView() : nullptr;
}
} // namespace

OrderSummaryViewBuilder::OrderSummaryViewBuilder(std::shared_ptr<OrderSummaryPresenter> presenter)
    : presenter_(std::move(presenter)), mainStackView_(stackOf(presenter_)) {}

std::shared_ptr<platform::View> OrderSummaryViewBuilder::autoUpgradeHeader() {
    if (!autoUpgradeHeader_) autoUpgradeHeader_ = std::shared_ptr<platform::View>();
    return *autoUpgradeHeader_;
}

void OrderSummaryViewBuilder::setAutoUpgradeHeader(std::shared_ptr<platform::View> view) {
    autoUpgradeHeader_ = std::move(view);
}

std::shared_ptr<platform::View> OrderSummaryViewBuilder::cancelOrderButton() {
    if (!cancelOrderButton_) cancelOrderButton_ = std::shared_ptr<platform::View>();
    return *cancelOrderButton_;
}

void OrderSummaryViewBuilder::setCancelOrderButton(std::shared_ptr<platform::View> view) {
    cancelOrderButton_ = std::move(view);
}

void OrderSummaryViewBuilder::buildUI(const Content&, const std::shared_ptr<rizirara::CartStatusEntity>&,
                                      const std::shared_ptr<rizirara::CartDetailsEntity>&,
                                      const std::shared_ptr<rizirara::PersonalInfoEntity>&,
                                      const std::shared_ptr<rizirara::ShippingEntity>&,
                                      const std::shared_ptr<rizirara::CartSummaryPaymentEntity>&,
                                      const std::shared_ptr<rizirara::CartPaymentOptionsEntity>&,
                                      const std::optional<rizirara::ShippingOption>&,
                                      const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>&,
                                      const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>&,
                                      const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>&,
                                      const std::shared_ptr<rizirara::DeliveryEntity>&,
                                      const std::optional<DeliveryOptions>&) {}

void OrderSummaryViewBuilder::buildSummarySection(const std::shared_ptr<rizirara::CartDetailsEntity>&,
                                                  const std::shared_ptr<rizirara::PersonalInfoEntity>&,
                                                  const std::shared_ptr<rizirara::ShippingEntity>&,
                                                  const std::optional<rizirara::ShippingOption>&, const Content&,
                                                  const std::shared_ptr<rizirara::CartStatusEntity>&,
                                                  const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>&,
                                                  const std::shared_ptr<rizirara::DeliveryEntity>&,
                                                  const std::optional<DeliveryOptions>&) {}

void OrderSummaryViewBuilder::addButtonView() {}

void OrderSummaryViewBuilder::addDeviceSummary(const std::shared_ptr<rizirara::CartDetailsEntity>&, const Content&) {}

void OrderSummaryViewBuilder::addContactInfo(const std::shared_ptr<rizirara::CartStatusEntity>&,
                                             const std::shared_ptr<rizirara::PersonalInfoEntity>&, const Content&) {}

void OrderSummaryViewBuilder::addShippingInfo(const std::shared_ptr<rizirara::CartStatusEntity>&,
                                              const std::shared_ptr<rizirara::PersonalInfoEntity>&,
                                              const std::shared_ptr<rizirara::ShippingEntity>&,
                                              const std::optional<rizirara::ShippingOption>&,
                                              const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>&,
                                              const Content&) {}

void OrderSummaryViewBuilder::addDeliveryInfo(const std::shared_ptr<rizirara::CartStatusEntity>&,
                                              const std::shared_ptr<rizirara::DeliveryEntity>&,
                                              const std::optional<DeliveryOptions>&, const Content&) {}

void OrderSummaryViewBuilder::buildCheckoutSection(const std::shared_ptr<rizirara::CartSummaryPaymentEntity>&,
                                                   const std::shared_ptr<rizirara::CartPaymentOptionsEntity>&,
                                                   const std::shared_ptr<rizirara::CartStatusEntity>&,
                                                   const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>&,
                                                   const Content&,
                                                   const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>&) {}

void OrderSummaryViewBuilder::addAutoUpgrade(const Content&,
                                             const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>&) {}

void OrderSummaryViewBuilder::addPaymentInfo(const std::shared_ptr<rizirara::CartStatusEntity>&,
                                             const std::shared_ptr<rizirara::CartSummaryPaymentEntity>&,
                                             const std::shared_ptr<rizirara::CartPaymentOptionsEntity>&,
                                             const Content&) {}

void OrderSummaryViewBuilder::addPaymentButton() {}

void OrderSummaryViewBuilder::addTermsAndDevicesAgreement(
    const std::shared_ptr<rizirara::CartStatusEntity>&,
    const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>&, const Content&) {}

void OrderSummaryViewBuilder::addDisclaimerText(const std::shared_ptr<platform::StackView>&, const std::string&) {}

std::string OrderSummaryViewBuilder::getContractDeviceNames(
    const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>&) {
    return {};
}

std::shared_ptr<rizirara::SalesCreditCardEntity> OrderSummaryViewBuilder::getCreditCardEntity(
    const std::shared_ptr<rizirara::CartSummaryPaymentEntity>&, const std::shared_ptr<rizirara::CartPaymentOptionsEntity>&) {
    return nullptr;
}

std::shared_ptr<rizirara::AddressEntity> OrderSummaryViewBuilder::getPaymentAddress(
    const std::optional<std::string>&, const std::shared_ptr<rizirara::CartSummaryPaymentEntity>&,
    const std::shared_ptr<rizirara::CartPaymentOptionsEntity>&) {
    return nullptr;
}

} // namespace veltro
