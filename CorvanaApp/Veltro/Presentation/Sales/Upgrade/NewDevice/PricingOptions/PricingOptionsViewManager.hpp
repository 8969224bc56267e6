#pragma once

#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class AttributedString;
class StackView;
class View;
} // namespace platform
namespace rizirara {
class SalesDiscountEntity;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class PricingOptionsPresenter;

// The layout of the pricing options from the presenter's loaded data: the
// header, the port-in switch (adding a line, for a device that takes part in
// the port-in discount), one selectable card per contract pricing that has
// payment-option texts (at most one that needs a trade-in), and the continue
// button. A card holds the option's name, its amounts due today and monthly
// with the struck-through base amounts, and, when it has any, its description
// and deals, hidden under a button that shows them. The first card shown is
// chosen when nothing shown is chosen. Every build starts from empty stacks;
// the page texts are the ones of the first build.
class PricingOptionsViewManager {
public:
    using Texts = rizirara::NewDeviceContent::NewdeviceComponentProperty;
    using Pricing = rizirara::SalesItemEntity::DeviceDetails::Product::Item::ContractPricing;

    explicit PricingOptionsViewManager(const std::shared_ptr<PricingOptionsPresenter>& presenter);
    virtual ~PricingOptionsViewManager() = default;

    // The page texts read at the first build and kept; nothing without them.
    const std::optional<Texts>& newDeviceContent();
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton() const { return continueButton_; }
    // Titles the cell's button, gives it the primary look and wires its tap.
    void setContinueButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);

    // Builds the screen; nothing without the content stack or the item.
    void buildUI();
    // The contract ids of the cards of the last build, in order.
    const std::vector<std::string>& shownContractIDs() const { return shownContractIDs_; }

    // A deal row: the title and the link text, the deal's text carried for its tap.
    virtual std::shared_ptr<platform::View> getDealView(const std::string& title, const std::string& description);
    // The button that shows and hides an option's details. It also takes the
    // option's name, not only the stack: the button is named
    // after the option it opens, so a screen reader tells one card's link
    // from another's.
    virtual std::shared_ptr<platform::View> getShowDetailsButton(const std::shared_ptr<platform::StackView>& detailsStack,
                                                                 const std::string& optionName);

private:
    std::shared_ptr<PricingOptionsPresenter> presenter() const { return presenter_.lock(); }
    // The pricings that get a card: with payment-option texts of their
    // port-in variant, and only the first that needs a trade-in.
    std::vector<const Pricing*> shownPricings(const rizirara::SalesItemEntity& item) const;
    void addSegmentControl(platform::StackView& stackView);
    void addDevicePriceOptions(const std::vector<const Pricing*>& shown);
    std::shared_ptr<platform::StackView> getPriceDescriptionAndDealsStack(const std::string& description,
                                                                          const std::string& contractID);
    std::shared_ptr<platform::View> getPriceOptionNameView(const std::string& name);
    std::shared_ptr<platform::View> getPricingDetailView(const Pricing& contractEntity);
    std::shared_ptr<platform::View> getPricingDescriptionView(const std::string& description);
    std::shared_ptr<platform::StackView> getPromoViews(
        const std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>& promotions);
    static platform::AttributedString getDescriptionText(const std::optional<std::string>& title,
                                                         const std::optional<std::string>& description,
                                                         const std::optional<std::string>& legalese);
    void addBottomView();

    // Weakly: the presenter owns this layout.
    std::weak_ptr<PricingOptionsPresenter> presenter_;
    std::weak_ptr<platform::StackView> mainStackView_;
    std::optional<Texts> newDeviceContent_;
    bool newDeviceContentRead_ = false;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> continueButton_;
    std::vector<std::string> shownContractIDs_;
};

} // namespace veltro
