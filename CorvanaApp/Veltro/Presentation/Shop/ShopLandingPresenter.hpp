#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/DeviceTypeCollectionViewDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/FiltersCollectionViewDelegate.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

#include <memory>
#include <optional>

namespace platform {
class StackView;
}
namespace rizirara {
class ActionListItem;
}

namespace veltro {

class ShopLandingViewBuilder;
class ShopLandingViewController;

// The presenter of the Shop tab's landing page. On every appearance it loads
// the shop content (device types with their filters, promotions, the browse
// text) and, beside it, the Shop tab's call to action, then has its page
// builder lay out banner, carousel, device types and the filters of the
// chosen type. The chosen device type outlives reloads; when the content no
// longer offers it, the first type is shown. A filter tap records the device
// type and filter in the shopping session and runs the server's "SHOP_INTENT"
// row, one tap at a time.
class ShopLandingPresenter : public BaseLandingPresenter,
                             public DeviceTypeCollectionViewDelegate,
                             public FiltersCollectionViewDelegate {
public:
    using DeviceTypeKey = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;

    // The filter tap's guard: taken from the tap until the next screen shows or the error does.
    static constexpr const char* kFilterTap = "shopLanding.filter";

    ShopLandingPresenter();

    std::shared_ptr<ShopLandingViewController> viewController() const;
    // The page's builder, made on first use and kept. No setter: the page and
    // the filter grid always go through this one builder, which holds the
    // views they replace. The banner's insertion and removal go through it
    // too rather than through a builder made for each: a builder keeps no
    // banner of its own (the banner stack is this presenter's), so any
    // builder gives the same result, and a new one would load its three
    // views again only to be dropped.
    std::shared_ptr<ShopLandingViewBuilder> viewBuilder();

    const std::shared_ptr<rizirara::ShopComponentsEntity>& shopContentEntity() const { return shopContentEntity_; }
    const std::shared_ptr<rizirara::ActionListItem>& ctaEntity() const { return ctaEntity_; }
    const std::shared_ptr<ErrorEntity>& errorEntity() const { return errorEntity_; }
    const std::shared_ptr<platform::StackView>& ctaView() const { return ctaView_; }
    void setCtaView(std::shared_ptr<platform::StackView> stack) { ctaView_ = std::move(stack); }
    // A getter alone: the device type is chosen by a tap on the strip
    // (itemClicked), which also lays out that type's filters and reports its
    // page; a type set from outside would leave the grid showing another type's
    // filters.
    std::optional<DeviceTypeKey> deviceTypeKey() const { return deviceTypeKey_; }

    // --- Loading ---
    void presentScene() override;
    // Forgets the call to action and takes its banner off the page.
    virtual void resetCTA();

    // --- Taps ---
    // The banner's tap: its row runs on the screen.
    virtual void CTATap();
    // A device type of the strip: its filters replace the grid's.
    void itemClicked(const platform::IndexPath& indexPath) override;
    // A filter card: device type and filter go to the shopping session, then
    // the "SHOP_INTENT" row runs (a tap while one is under way is refused).
    void filterClicked(const rizirara::ShopComponentsEntity::AEMDeviceType::Filter& filter) override;

    // --- Analytics ---
    void reportPageAnalytics();
    void reportErrorAnalytics(const std::shared_ptr<ErrorEntity>& errorEntity);
    void reportCTAViewedAnalytics();
    void reportCTAClickedAnalytics();
    void reportfilterClickedAnalytics(const std::string& manufacturer);

private:
    std::shared_ptr<ShopLandingPresenter> self();
    rizirara::ShowStatusBlock loadingBlock();
    void reset();
    void callAPI();
    void getShopContentEntity(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);
    void getAemCTA(LoadPass pass);
    void pageLoaded(LoadPass pass);
    void executeActionHandler(std::function<void()> done);
    void showInternalError();

    std::shared_ptr<ShopLandingViewBuilder> viewBuilder_;
    std::shared_ptr<rizirara::ShopComponentsEntity> shopContentEntity_;
    std::shared_ptr<rizirara::ActionListItem> ctaEntity_;
    std::shared_ptr<ErrorEntity> errorEntity_;
    std::shared_ptr<platform::StackView> ctaView_;
    std::optional<DeviceTypeKey> deviceTypeKey_;
};

} // namespace veltro
