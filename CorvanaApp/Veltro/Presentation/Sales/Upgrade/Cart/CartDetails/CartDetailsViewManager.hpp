#pragma once

#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Image;
class StackView;
} // namespace platform
namespace rizirara {
class DevicePaymentOptionContent;
class NonMACEntity;
class SalesDiscountEntity;
} // namespace rizirara
namespace veltroui {
class ListRowButtonTableViewCell;
class ListRowTableViewCell01;
class MessageView;
} // namespace veltroui

namespace veltro {

class CartDetailsPresenter;
class CartSummaryView;
class DueInfoCell;

// Lays out one build of the cart details page into its screen: the upper
// block (the financing disclaimer for a cart that must carry an offer, else a
// spacer; the totals box in a card), the OK row in the bottom area, the three
// segment titles, and the section of the selected segment followed by the
// page disclaimer. A section gives each package that has something to show
// one card (header, divider, its lines) and ends with its own closing
// element: the overflow message (monthly), the shipping and tax card (due
// today), the purchase-option tax card (first bill). Every amount is the
// currency text of the cart's figure; nothing is summed here but a plan's
// amount. A new builder serves each build.
class CartDetailsViewManager {
public:
    using AemContent = rizirara::UpgradeSummaryContent::Component::ComponentProperties;
    using CurrentDeviceTexts = rizirara::CurrentDeviceContent::Component::ComponentProperties;
    using PaymentOptions = std::vector<std::shared_ptr<rizirara::DevicePaymentOptionContent>>;
    using Package = rizirara::CartDetailsEntity::Package;

    CartDetailsViewManager(std::shared_ptr<CartDetailsPresenter> presenter,
                           rizirara::CartContentEntity::ComponentProperties cartContent);

    // The whole page again; nothing without a screen.
    void build(const AemContent& aemContent, const CurrentDeviceTexts* currentDeviceContent,
               const rizirara::CartDetailsEntity& cartDetailsEntity, const std::optional<PaymentOptions>& paymentOptions,
               bool isCustomerSubprime = false);

    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& okButton() const { return okButton_; }
    // The package icon of a package type: "new_line" for a new line, else "upgrade_icon".
    static const char* packageIconName(Package::PackageType type);

private:
    void buildTopStackView(bool isCustomerSubprime);
    void populateSegmentControl();
    std::string getTodayTitleLabel() const;
    void buildContentStackView(const AemContent& aemContent, const CurrentDeviceTexts* currentDeviceContent,
                               const std::optional<PaymentOptions>& paymentOptions);
    void setOkButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);
    std::shared_ptr<CartSummaryView> makeCartSummaryView() const;
    std::shared_ptr<veltroui::ListRowTableViewCell01> makeFinanceDisclaimerView() const;

    // The sections.
    void buildDueMonthly(const AemContent& aemContent, const std::optional<PaymentOptions>& paymentOptions,
                         const CurrentDeviceTexts* currentDeviceContent);
    void buildDueTodaySection(const AemContent& aemContent, const CurrentDeviceTexts* currentDeviceContent);
    void buildDueFirstMonth(const AemContent& aemContent, const std::optional<PaymentOptions>& paymentOptions,
                            const CurrentDeviceTexts* currentDeviceContent);
    // The monthly or first-bill card of each package; the cart, none without a screen or a cart.
    const rizirara::CartDetailsEntity* addMonthlyCards(const AemContent& aemContent,
                                                       const std::optional<PaymentOptions>& paymentOptions,
                                                       const CurrentDeviceTexts* currentDeviceContent, bool isFirstMonth);
    // The monthly and first-bill card of one package; true when it holds a line.
    bool fillMonthlyCard(platform::StackView& card, const Package& package, const AemContent& aemContent,
                         const std::optional<PaymentOptions>& paymentOptions,
                         const CurrentDeviceTexts* currentDeviceContent, bool isFirstMonth);
    bool addCurrentDeviceRow(platform::StackView& card, const Package& package, std::optional<double> amount,
                             const CurrentDeviceTexts* currentDeviceContent, bool joinWithEmptyGroup);
    // Header, card and spacer for a card with lines; nothing for one without.
    void closeCard(const std::shared_ptr<platform::StackView>& card, bool hasRows,
                   const std::optional<std::reference_wrapper<const Package>>& package, const std::string& headerText = {});

    // Headers, plan and promotion lines.
    void addPackageHeader(platform::StackView& stackView, const Package& package);
    void addHeader(platform::StackView& stackView, const std::string& text, const std::optional<platform::Image>& image);
    void addPlanExpandableView(platform::StackView& stackView, const Package& package, bool isFirstMonth = false);
    bool addMonthlyPromoItems(platform::StackView& stackView,
                              const std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>& discounts,
                              bool isFirstMonth);
    bool addTodayPromoItems(platform::StackView& stackView,
                            const std::vector<std::shared_ptr<rizirara::NonMACEntity>>& discounts);
    void attachInfo(DueInfoCell& cell, const std::string& description, const std::string& legalese);

    // Rows.
    std::shared_ptr<DueInfoCell> addDueInfoView(platform::StackView& stackView, const std::string& title,
                                                const std::string& subTitle);
    std::shared_ptr<DueInfoCell> getDueInfoView(const std::string& title, const std::string& subTitle);
    void addDisclaimerView(platform::StackView& stackView, const AemContent& aemContent);
    std::shared_ptr<veltroui::MessageView> getMessageView();
    std::optional<platform::Image> getPackageIcon(Package::PackageType packageType) const;

    std::shared_ptr<CartDetailsPresenter> presenter_;
    const rizirara::CartContentEntity::ComponentProperties cartContent_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okButton_;
    std::shared_ptr<CartSummaryView> cartSummaryView_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> financeDisclaimerView_;
};

} // namespace veltro
