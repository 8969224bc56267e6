#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/SalesListRowViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStorePresenter.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace veltro {

class ChangeStorePresenter;
class FavouriteButtonView;
class FindStoreViewController;

// The checkout's pickup-store choice (storyboard "ChangeStore"): the store
// locator embedded as a child and driven by this screen's presenter, without
// its filters, the filter header showing the in-stock notice, and its details
// panel turned into the pickup-store panel whose select control chooses the
// shown store, closes the screen and then tells the delegate. The opener
// hands in the current store, the page texts and itself as delegate.
class ChangeStoreViewController : public SalesListRowViewController {
public:
    static constexpr const char* kStoryboard = "ChangeStore";
    using Store = rizirara::FindStoreEntity::Store;
    using Content = rizirara::UpgradeSummaryContent::Component::ComponentProperties;
    // The locator sits this far below the top of the screen's view.
    static constexpr double kLocatorTopInset = 88.0;

    static std::shared_ptr<ChangeStoreViewController> makeScene();
    static void registerScene();

    const std::shared_ptr<ChangeStoreDelegate>& delegate() const { return delegate_; }
    void setDelegate(std::shared_ptr<ChangeStoreDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::optional<Store>& selectedStore() const { return selectedStore_; }
    void setSelectedStore(std::optional<Store> store) { selectedStore_ = std::move(store); }
    const std::optional<Content>& aemContent() const { return aemContent_; }
    void setAemContent(std::optional<Content> content) { aemContent_ = std::move(content); }
    const std::shared_ptr<FindStoreViewController>& findStoreVC() const { return findStoreVC_; }
    void setFindStoreVC(std::shared_ptr<FindStoreViewController> locator) { findStoreVC_ = std::move(locator); }
    const std::shared_ptr<FavouriteButtonView>& selectStoreView() const { return selectStoreView_; }
    void setSelectStoreView(std::shared_ptr<FavouriteButtonView> view) { selectStoreView_ = std::move(view); }
    // The store the details panel shows. Readable from outside so that the
    // panel's tests can wait for the store a tap opened; only showDetailsPanel
    // writes it, and the select action reads it.
    const std::optional<Store>& currentStore() const { return currentStore_; }

    std::shared_ptr<ChangeStorePresenter> presenter() const;

    void customizeForChangeStore();
    void addBaseStoreView();
    void removeFilters();
    void configureDetailsPanel();
    void showDetailsPanel(const FindStorePresenter::StoreDetails& storeDetails);

    std::optional<std::string> navigationTitle() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool isKindOf(std::string_view className) const override;

private:
    void selectShownStore();

    std::shared_ptr<ChangeStoreDelegate> delegate_;
    std::shared_ptr<FavouriteButtonView> selectStoreView_;
    std::optional<Store> selectedStore_;
    std::optional<Content> aemContent_;
    std::optional<Store> currentStore_;
    std::shared_ptr<FindStoreViewController> findStoreVC_;
};

} // namespace veltro
