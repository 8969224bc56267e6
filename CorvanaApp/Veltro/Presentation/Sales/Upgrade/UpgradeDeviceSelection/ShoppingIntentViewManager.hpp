#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltroui {
class ListRowItem;
class ListRowSpacerItem;
}

namespace veltro {

class CurrentDeviceItem;
class ShoppingIntentPresenter;

// Lays out one build of the shopping intent: the header, the add-a-line row
// and the lines of the shopped device type, sorted by their eligibility into
// eligible, full price, in cart, pending and cannot-upgrade sections, then
// hands the list to the presenter's screen. Every text but the line data and
// the reservation banner comes from the cart page texts.
class ShoppingIntentViewManager {
public:
    using Line = rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo;
    using Lines = std::vector<Line>;
    using Items = std::vector<std::shared_ptr<veltroui::ListRowItem>>;

    static constexpr const char* kHeaderId = "Header";
    static constexpr const char* kPhonePlaceholder = "ic_phone_placeholder";
    static constexpr const char* kReservationIcon = "reservation_info";

    // The presenter and the page texts are given here and have no accessors,
    // to read or replace them: a manager builds once, from what it was made
    // with, and each page takes a new manager, so a value replaced afterwards
    // would reach no page.
    ShoppingIntentViewManager(std::shared_ptr<ShoppingIntentPresenter> presenter,
                              rizirara::CartContentEntity::ComponentProperties aemContent);

    // Once per instance.
    void build(const rizirara::UpgradeEligibilityInfoEntity& upgradeEligibilityInfoEntity);

    // The sections have a getter alone, and cannot be replaced:
    // the list only grows, each step of the build appending to it, and the
    // build hands it whole to the screen; a list set from outside would have
    // the steps append to sections that are not this page's, or would be set
    // after the screen took the page and reach nothing.
    const std::vector<veltroui::ListRowSection>& sections() const { return sections_; }

    void addHeader();
    void buildAddALineScection();
    void eligibleDevicesSection(const Lines& subscribers);
    void currentlyInCartSection(const Lines& subscribers);
    void pendingUpgradeSection(const Lines& subscribers);
    void fullPriceSection(const Lines& subscribers);
    void notUpgradeEligible(const Lines& subscribers);
    Items createFullPriceItem(const Line& itemInfo);
    Items createItems(const Line& itemInfo);
    Items createPendingItems(const Line& itemInfo);

private:
    struct AddLineText {
        std::string sectionTitle;
        std::string lineLabel;
        std::string imageName;
    };
    struct ItemContent {
        std::string deviceImageUrl;
        std::string modelName;
    };
    struct Banner {
        std::optional<platform::AttributedString> bannerLabel;
        std::optional<std::string> bannerIcon;
    };

    AddLineText getAddLineText() const;
    ItemContent getItemContent(const Line::SubscriptionInfo& subscriptionInfo) const;
    Banner getBanner(const Line& itemInfo) const;
    std::shared_ptr<CurrentDeviceItem> lineItem(const Line& itemInfo, rizirara::Action action, Banner banner,
                                                std::optional<std::string> price) const;
    static Items createSectionItems(std::shared_ptr<CurrentDeviceItem> currentDeviceItem);
    void appendGroup(const Lines& subscribers, const std::string& title, Items (ShoppingIntentViewManager::*row)(const Line&));
    static void createSectionTitle(Items& items, const std::string& sectionTitle);

    std::shared_ptr<ShoppingIntentPresenter> presenter_;
    rizirara::CartContentEntity::ComponentProperties aemContent_;
    // Made once with the manager (20 points, clear, separator shown), this one
    // spacer closes every line section and the add-a-line section (the trailing
    // underscore marks a private member).
    std::shared_ptr<veltroui::ListRowSpacerItem> spacerItem_;
    std::vector<veltroui::ListRowSection> sections_;
};

} // namespace veltro
