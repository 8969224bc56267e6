#pragma once

#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

#include <memory>
#include <vector>

namespace platform {
class StackView;
class View;
} // namespace platform
namespace rizirara {
class CartStatusEntity;
class DeliveryEntity;
class DeliveryOptionEntity;
class DeviceShippingOptionsEntity;
class ShippingEntity;
class ShippingOptionsEntity;
} // namespace rizirara
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class AccountPreferencesBillingViewModel;
class SalesShippingPresenter;

// Lays out one build of the delivery page into its screen: a spacer and the
// heading, one card of option rows (a row for each shipping speed that has
// its texts, a row for store pickup; the chosen one checked), then the
// shipping section (the address card, with the disclaimer when the address
// is fixed and the cart still lets the billing address change) or the pickup
// section (the store with its day and time rows, or a message that no store
// has the device), and the continue button in the bottom bar, disabled until
// the presenter decides. Every row reaches the presenter; a new builder
// serves each build.
class SalesShippingViewBuilder {
public:
    using AemContent = rizirara::UpgradeSummaryContent::Component::ComponentProperties;

    SalesShippingViewBuilder(std::shared_ptr<SalesShippingPresenter> presenter,
                             std::shared_ptr<rizirara::DeliveryEntity> delivery,
                             std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>> deliveryOptions,
                             std::shared_ptr<rizirara::ShippingEntity> shippingEntity,
                             std::shared_ptr<rizirara::ShippingOptionsEntity> shippingOptionsEntity,
                             AemContent aemContent, std::shared_ptr<rizirara::DeviceShippingOptionsEntity> optionsContent);

    // What the build is made from, given when the builder is made (the status
    // read from the presenter then). They have getters alone: a builder serves
    // one build, and a record changed halfway would lay out a page of two
    // states. The pickup slots are read from the presenter as the pickup
    // section is laid out.
    const std::shared_ptr<SalesShippingPresenter>& presenter() const { return presenter_; }
    const std::shared_ptr<rizirara::CartStatusEntity>& cartStatusEntity() const { return cartStatusEntity_; }
    const std::shared_ptr<rizirara::ShippingEntity>& shippingEntity() const { return shippingEntity_; }
    const std::shared_ptr<rizirara::ShippingOptionsEntity>& shippingOptionsEntity() const { return shippingOptionsEntity_; }
    const std::shared_ptr<rizirara::DeliveryEntity>& deliveryEntity() const { return deliveryEntity_; }
    const std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>>& deliveryOptions() const { return deliveryOptions_; }
    const AemContent& aemContent() const { return aemContent_; }
    const std::shared_ptr<rizirara::DeviceShippingOptionsEntity>& optionsContent() const { return optionsContent_; }

    void buildUI();

private:
    void buildDeliveryOptions();
    void addOptionRow(platform::StackView& card, const std::string& title, const std::string& price, bool marked,
                      const std::string& binding, bool withDivider);
    void buildShippingSection();
    void buildStorePickUpSection();
    void buildStoreAddress(platform::StackView& stackView, const std::string& storeName,
                           std::shared_ptr<AccountPreferencesBillingViewModel> address);
    void buildPickUpAppointment(platform::StackView& stackView);
    // Made where they are placed, not on a first read and kept: a build places
    // the one its section shows once, so a kept view would never be read a
    // second time.
    std::shared_ptr<platform::View> shippingAddressDisclaimer();
    std::shared_ptr<platform::View> storeAppointmentHeader();
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);

    std::shared_ptr<SalesShippingPresenter> presenter_;
    std::shared_ptr<rizirara::CartStatusEntity> cartStatusEntity_;
    std::shared_ptr<rizirara::ShippingEntity> shippingEntity_;
    std::shared_ptr<rizirara::ShippingOptionsEntity> shippingOptionsEntity_;
    std::shared_ptr<rizirara::DeliveryEntity> deliveryEntity_;
    std::vector<std::shared_ptr<rizirara::DeliveryOptionEntity>> deliveryOptions_;
    const AemContent aemContent_;
    std::shared_ptr<rizirara::DeviceShippingOptionsEntity> optionsContent_;
    std::shared_ptr<platform::StackView> mainStackView_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
};

} // namespace veltro
