#pragma once

#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace rizirara {
class CartDetailsEntity;
class DeliveryEntity;
class DevicePaymentOptionContent;
} // namespace rizirara
namespace veltroui {
class ListRowButtonTableViewCell;
class ListRowDividerItem;
class ListRowItem;
} // namespace veltroui

namespace veltro {

class CartSummaryView;
class OrderConfirmationPresenter;

// Lays out the order confirmation: in the table, the confirmation (number,
// amount paid, payment and shipping, the e-mail sentence), the pickup
// appointment of a store pickup, the trade-in instructions when a package
// needs a trade-in, the next steps of the cart's services and the promotions
// the order earned; below the table, the order-details title, the totals card
// (a tap opens the order's cart details) and OK. Reads the placed order of
// the shared cart; made anew for each build.
class OrderConfirmationViewBuilder {
public:
    using Properties = rizirara::UpgradeSummaryContent::Component::ComponentProperties;
    using Rows = std::vector<std::shared_ptr<veltroui::ListRowItem>>;

    // Takes the two contents' texts, not the content records:
    // the builder reads nothing else of them, and the page of a placed order is
    // built even when the content did not load (with empty texts).
    static std::shared_ptr<OrderConfirmationViewBuilder> make(std::shared_ptr<OrderConfirmationPresenter> presenter,
                                                              Properties upgradeSummaryContent,
                                                              rizirara::CartContentEntity::ComponentProperties cartContent);
    OrderConfirmationViewBuilder(std::shared_ptr<OrderConfirmationPresenter> presenter, Properties upgradeSummaryContent,
                                 rizirara::CartContentEntity::ComponentProperties cartContent);

    // The table's sections; fills the bottom stack of the presenter's screen first.
    std::vector<veltroui::ListRowSection> build(
        const rizirara::CartDetailsEntity& cartDetailsEntity,
        const std::optional<std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>>&
            devicePaymentOptionsContent = std::nullopt);

    veltroui::ListRowSection buildConfirmationSection(const Properties& properties) const;
    // What the confirmation's head says: the thanks and the order's number.
    std::string result() const;
    Rows buildConfirmationDescriptionItem(const Properties& properties) const;
    // No rows without a store address or a readable appointment.
    veltroui::ListRowSection buildAppointmentDetailsSection(const Properties& properties) const;
    std::optional<veltroui::ListRowSection> buildNextStepsSection(const Properties& properties) const;
    veltroui::ListRowSection buildTradeInSection(const Properties& properties) const;
    std::optional<veltroui::ListRowSection> buildPromoSection(const rizirara::CartDetailsEntity& cartDetailsEntity,
                                                              const Properties& properties) const;
    void buildBottomSection();

    // The totals card, made on the first read and kept (also when none could be made).
    std::shared_ptr<CartSummaryView> cartSummaryView();
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okButton() const { return okButton_; }

    static constexpr double kLargeSpacer = 15.0;
    static constexpr double kSmallSpacer = 6.0;
    static constexpr double kBottomSpacer = 15.0;
    static constexpr const char* kConfirmImage = "icon-confirm";

private:
    static std::string orderNumber();
    bool showTradeInSection() const;
    bool isPickup() const;
    // Private, never settable: the row is the bottom stack's own, and one set
    // from outside would be wired but not shown.
    void setOkButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> button);

    std::shared_ptr<OrderConfirmationPresenter> presenter_;
    Properties upgradeSummaryContent_;
    rizirara::CartContentEntity::ComponentProperties cartContent_;
    std::shared_ptr<rizirara::DeliveryEntity> delivery_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okButton_;
    std::optional<std::shared_ptr<CartSummaryView>> cartSummaryView_;
    std::shared_ptr<veltroui::ListRowDividerItem> dividerItem_;
};

} // namespace veltro
