#pragma once

#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

#include <memory>
#include <vector>

namespace platform {
class StackView;
}
namespace rizirara {
class ActionListItem;
}
namespace veltroui {
class CardView;
class ListRowTableViewCell01;
} // namespace veltroui

namespace veltro {

class DeviceTypeCollectionView;
class FiltersCollectionView;
class PromotionsCollectionView;
class ShopLandingPresenter;

// Lays out the Shop tab's page in its screen's stack, top to bottom: the
// call-to-action banner (when one came), the promotions carousel, the
// browse-devices header, the device-type strip (two or more types), the
// filters of the shown type and a spacer. It keeps its views across builds
// and no page state: the banner stack lives in the presenter, so a rebuild
// puts the same banner back on top. It holds its presenter weakly (the
// presenter keeps the builder).
class ShopLandingViewBuilder {
public:
    using DeviceType = rizirara::ShopComponentsEntity::AEMDeviceType;

    static constexpr double kCTASpacerHeight = 5;
    static constexpr double kRevealDuration = 0.35;

    explicit ShopLandingViewBuilder(const std::shared_ptr<ShopLandingPresenter>& presenter);

    const std::shared_ptr<PromotionsCollectionView>& promotionsView() const { return promotionsView_; }
    const std::shared_ptr<FiltersCollectionView>& filterView() const { return filterView_; }
    const std::shared_ptr<DeviceTypeCollectionView>& deviceTypeView() const { return deviceTypeView_; }
    // The browse-devices row, made on first use (none when its nib gives none)
    // and kept. It has no setter: only this builder makes it, and each build
    // gives it the browse text of the content shown.
    std::shared_ptr<veltroui::ListRowTableViewCell01> header();

    // Clears the page and lays it out for the shown device type; without the
    // carousel, the grid or the page's stack, the internal error instead.
    void build(const DeviceType& deviceType, const std::vector<rizirara::ShopComponentsEntity::Promotion>& promotions);
    // Adds the banner at the top (revealed), or puts the presenter's banner
    // back at the top. Nothing without an entity or a page.
    void buildCTA(const std::shared_ptr<rizirara::ActionListItem>& ctaEntity);
    // Takes the presenter's banner off the page; the presenter keeps it.
    void removeCTA();
    // The carousel, the strip and the grid laid out anew for that width.
    void fitToWidth(double width);
    // The banner card of a call to action; its tap goes to the presenter.
    std::shared_ptr<veltroui::CardView> createCTA(const rizirara::ActionListItem& ctaItem);

private:
    std::shared_ptr<platform::StackView> mainStack() const;
    void addDeviceTypeCollectionView(platform::StackView& stackView, const DeviceType& shown);
    void insertIntoMainstack(const std::shared_ptr<platform::StackView>& ctaStack);

    std::weak_ptr<ShopLandingPresenter> presenter_;
    std::shared_ptr<PromotionsCollectionView> promotionsView_;
    std::shared_ptr<FiltersCollectionView> filterView_;
    std::shared_ptr<DeviceTypeCollectionView> deviceTypeView_;
    std::shared_ptr<veltroui::ListRowTableViewCell01> header_;
};

} // namespace veltro
