#pragma once

#include "Platform/Dispatch/SlicedWork.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
struct Image;
class StackView;
class View;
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
class CartDetailsViewController;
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
// amount. A new builder serves each build. The upper block and the bottom
// area are laid out at once; the section's cards a few packages a turn from
// then on (the old cards go as the first new one comes), from the cart and
// texts the build began with, so a long cart never holds the window up.
// Dropping the builder stops the cards still to come.
class CartDetailsViewManager : public std::enable_shared_from_this<CartDetailsViewManager> {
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

    // Whether cards of the last build are still to come.
    bool isBuilding() const { return building_.isRunning(); }
    // The cards still to come are left out.
    void stopBuilding() { building_.cancel(); }
    const std::shared_ptr<veltroui::ListRowButtonTableViewCell>& okButton() const { return okButton_; }
    // Titles the row's button, gives it the primary look and makes it close the page.
    void setOkButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> row);
    // The totals box and the finance disclaimer row, each made on its first
    // read and kept, also when it could not be made. Nothing calls the two
    // setters yet: the page only reads them.
    std::shared_ptr<CartSummaryView> cartSummaryView();
    void setCartSummaryView(std::shared_ptr<CartSummaryView> view);
    std::shared_ptr<veltroui::ListRowTableViewCell01> financeDisclaimerView();
    void setFinanceDisclaimerView(std::shared_ptr<veltroui::ListRowTableViewCell01> view);

private:
    // The package icon of a package type: "new_line" for a new line, else "upgrade_icon".
    static const char* packageIconName(Package::PackageType type);
    void buildTopStackView(bool isCustomerSubprime);
    void populateSegmentControl();
    std::string getTodayTitleLabel() const;
    std::shared_ptr<CartDetailsViewController> screen() const;
    // The section of the selected segment and the page disclaimer, in slices.
    void buildContentStackView();
    // One package's card of the segment (0 monthly, 1 due today, 2 first bill).
    void addPackageCard(int segment, const Package& package);
    // What ends the segment's section after the packages' cards.
    void closeSection(int segment);
    std::shared_ptr<CartSummaryView> makeCartSummaryView() const;
    std::shared_ptr<veltroui::ListRowTableViewCell01> makeFinanceDisclaimerView() const;

    // The sections. Each of the three (due monthly, due today, first month) is
    // split into a card of one package (fillMonthlyCard serves the monthly and
    // the first-bill section, which differ in a few rows only; addDueTodayCard)
    // and the section's closing element, so that the cards can be laid a few
    // packages a turn.
    void closeDueMonthly();
    void closeDueToday();
    void closeDueFirstMonth();
    void addDueTodayCard(const Package& package);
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

    // Held weakly: the presenter holds this builder, and a strong hold back
    // would keep both alive past the screen.
    std::weak_ptr<CartDetailsPresenter> presenter_;
    const rizirara::CartContentEntity::ComponentProperties cartContent_;
    // What the build began with, for the cards laid out on later turns.
    std::shared_ptr<rizirara::CartDetailsEntity> cart_;
    AemContent aemContent_;
    std::optional<CurrentDeviceTexts> currentDeviceContent_;
    std::optional<PaymentOptions> paymentOptions_;
    // The cards of the page before, off it, let go a few a step.
    std::vector<std::shared_ptr<platform::View>> leaving_;
    platform::SlicedWork building_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> okButton_;
    std::optional<std::shared_ptr<CartSummaryView>> cartSummaryView_;
    std::optional<std::shared_ptr<veltroui::ListRowTableViewCell01>> financeDisclaimerView_;
};

} // namespace veltro
