#pragma once

#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class StackView;
class View;
} // namespace platform
namespace rizirara {
class AddressEntity;
class AutoUpgradeAgreementStatus;
class CartDetailsEntity;
class CartPaymentOptionsEntity;
class CartStatusEntity;
class CartSummaryPaymentEntity;
class DeliveryEntity;
class DeliveryOptionEntity;
class DeviceShippingOptionsEntity;
class PersonalInfoEntity;
class SalesCreditCardEntity;
class ShippingEntity;
} // namespace rizirara
namespace veltroui {
class CardView;
}

namespace veltro {

class OrderSummaryPresenter;

// Lays the checkout summary out into the screen's stack, from scratch on every
// build: the summary blocks (devices, contact, shipping or store pickup), the
// checkout blocks (payment, automatic upgrade, terms and agreements), the
// cancel-order line and the order button. Taps go to the presenter; the views
// and choices the presenter needs later are handed back to it. A builder
// serves one build; what its blocks keep afterwards reaches the presenter, and
// a block's callback that refers to the builder holds it weakly.
class OrderSummaryViewBuilder : public std::enable_shared_from_this<OrderSummaryViewBuilder> {
public:
    using Content = rizirara::UpgradeSummaryContent::Component::ComponentProperties;
    using DeliveryOptions = std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>>;

    explicit OrderSummaryViewBuilder(std::shared_ptr<OrderSummaryPresenter> presenter);

    std::shared_ptr<OrderSummaryPresenter> presenter() const { return presenter_; }
    std::shared_ptr<platform::StackView> mainStackView() const { return mainStackView_; }
    // Built on first read and kept, also when nothing results. A view set
    // here replaces the kept one; no screen sets either view yet.
    std::shared_ptr<platform::View> autoUpgradeHeader();
    void setAutoUpgradeHeader(std::shared_ptr<platform::View> view);
    std::shared_ptr<platform::View> cancelOrderButton();
    void setCancelOrderButton(std::shared_ptr<platform::View> view);

    void buildUI(const Content& aemContent, const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                 const std::shared_ptr<rizirara::CartDetailsEntity>& cartDetailsEntity,
                 const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo,
                 const std::shared_ptr<rizirara::ShippingEntity>& shipping,
                 const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& paymentInfo,
                 const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions,
                 const std::optional<rizirara::ShippingOption>& shippingOption,
                 const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>& devicesOption,
                 const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& shippingOptionsContent,
                 const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>& autoUpgradeStatus,
                 const std::shared_ptr<rizirara::DeliveryEntity>& delivery,
                 const std::optional<DeliveryOptions>& deliveryOptions);
    void buildSummarySection(const std::shared_ptr<rizirara::CartDetailsEntity>& cartDetailsEntity,
                             const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo,
                             const std::shared_ptr<rizirara::ShippingEntity>& shipping,
                             const std::optional<rizirara::ShippingOption>& shippingOption, const Content& aemContent,
                             const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                             const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& shippingOptionsContent,
                             const std::shared_ptr<rizirara::DeliveryEntity>& delivery,
                             const std::optional<DeliveryOptions>& deliveryOptions);
    void addButtonView();

private:
    void buildCheckoutSection(const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
                              const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions,
                              const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                              const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>& devicesOption,
                              const Content& aemContent,
                              const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>& autoUpgradeStatus);
    const std::optional<Content>& aemContent() const { return aemContent_; }
    void setAemContent(std::optional<Content> content) { aemContent_ = std::move(content); }

    void addDeviceSummary(const std::shared_ptr<rizirara::CartDetailsEntity>& cartDetailsEntity,
                          const Content& aemContent);
    void addContactInfo(const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                        const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo, const Content& aemContent);
    void addShippingInfo(const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                         const std::shared_ptr<rizirara::PersonalInfoEntity>& personalInfo,
                         const std::shared_ptr<rizirara::ShippingEntity>& shipping,
                         const std::optional<rizirara::ShippingOption>& shippingOption,
                         const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& shippingOptionsContent,
                         const Content& aemContent);
    void addDeliveryInfo(const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                         const std::shared_ptr<rizirara::DeliveryEntity>& delivery,
                         const std::optional<DeliveryOptions>& deliveryOptions, const Content& aemContent);
    void addAutoUpgrade(const Content& content,
                        const std::shared_ptr<rizirara::AutoUpgradeAgreementStatus>& autoUpgradeStatus);
    void addPaymentInfo(const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                        const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
                        const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions,
                        const Content& aemContent);
    void addPaymentButton();
    void addTermsAndDevicesAgreement(const std::shared_ptr<rizirara::CartStatusEntity>& cartStatus,
                                     const std::shared_ptr<rizirara::SalesDeviceAgreementOptionsEntity>& devicesOption,
                                     const Content& aemContent);
    void addDisclaimerText(const std::shared_ptr<platform::StackView>& stackView, const std::string& content);
    // The device names of the agreements, joined by "|".
    std::string getContractDeviceNames(
        const std::vector<rizirara::SalesDeviceAgreementOptionsEntity::SpecificContractAgreement>& agreements);
    // A section's content view on a card (with the edit button of `editHandler`,
    // when there is one), appended to the stack; the card, or nothing.
    std::shared_ptr<veltroui::CardView> placeSection(const std::shared_ptr<platform::View>& content, bool applyShadow,
                      void (OrderSummaryPresenter::*editHandler)(), const std::string& sectionTitle = {});
    // A disclaimer row whose link and text open a document through the presenter.
    void addLinkRow(const std::string& fullText, const std::string& linkText, void (OrderSummaryPresenter::*handler)());
    std::shared_ptr<rizirara::SalesCreditCardEntity> getCreditCardEntity(
        const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
        const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions);
    std::shared_ptr<rizirara::AddressEntity> getPaymentAddress(
        const std::optional<std::string>& walletId, const std::shared_ptr<rizirara::CartSummaryPaymentEntity>& payment,
        const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions);
    // Whether the card without a billing address lacks one: its rule asks for
    // an address and the cart does not already hold this payment complete.
    bool needsBillingAddress(const rizirara::SalesCreditCardEntity& card,
                             const std::shared_ptr<rizirara::CartPaymentOptionsEntity>& paymentOptions) const;

    const std::shared_ptr<OrderSummaryPresenter> presenter_;
    const std::shared_ptr<platform::StackView> mainStackView_;
    std::optional<Content> aemContent_;
    std::optional<std::shared_ptr<platform::View>> autoUpgradeHeader_;
    std::optional<std::shared_ptr<platform::View>> cancelOrderButton_;
};

} // namespace veltro
