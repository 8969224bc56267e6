#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBasePresenter.hpp"

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class AccountEntity;
class SalesAllProductsEntity;
class SalesItemEntity;
class SalesProductEntity;
} // namespace rizirara

namespace veltro {

class ProductDetailsViewController;
class ProductDetailsViewManager;

// The new-device product page of the upgrade and add-a-line flows (the step
// after the device wall). It takes the item from the shopping session, loads
// the device group's products, the current account, the page texts and the
// group's content, then the item with its prices, and builds the page. A
// colour or storage pick loads that item (and product) again; when that load
// fails, the page goes back to what it showed before, selection included, so
// Continue never orders an item whose load failed. Continue writes the shown
// item into the session and lets the sales flow go on.
class ProductDetailsPresenter : public PDPBasePresenter {
public:
    ProductDetailsPresenter();

    std::shared_ptr<ProductDetailsViewController> viewController() const;

    const std::shared_ptr<rizirara::SalesItemEntity>& salesItemEntity() const { return salesItemEntity_; }
    const std::shared_ptr<rizirara::SalesProductEntity>& salesProductEntity() const { return salesProductEntity_; }
    const std::shared_ptr<rizirara::AccountEntity>& accountEntity() const { return accountEntity_; }
    const std::shared_ptr<rizirara::SalesAllProductsEntity>& allProducts() const { return allProducts_; }
    const std::shared_ptr<rizirara::SalesProductEntity>& prevSalesProductEntity() const {
        return prevSalesProductEntity_;
    }
    const std::shared_ptr<rizirara::SalesItemEntity>& prevSalesItemEntity() const { return prevSalesItemEntity_; }
    const std::shared_ptr<ErrorEntity>& deviceErrorEntity() const { return deviceErrorEntity_; }
    // Made on first use and kept for the life of the page.
    std::shared_ptr<ProductDetailsViewManager> viewManager();

    // Starts the page with the session's item; without one the page shows an
    // internal error ("No itemID") and closes.
    void presentScene() override;
    // The first load: products, account, page texts and content (and the
    // reservation texts in the pre-order campaign), then the item.
    virtual void callAPI(const std::string& itemID);
    // The item (and with `getAllItems` its product) loaded and the page built;
    // on a failure the last shown state comes back, or the page closes when
    // there is none.
    virtual void getItemDetails(const std::string& itemID, bool getAllItems);
    virtual void getAllLookupProducts(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                      rizirara::ShowStatusBlock showStatusBlock);
    virtual void getLookupProducts(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                   rizirara::ShowStatusBlock showStatusBlock);
    virtual void getLookupItems(const std::string& itemID, platform::DispatchGroup group, LoadPass pass,
                                rizirara::ShowStatusBlock showStatusBlock);
    virtual void getAccount(platform::DispatchGroup group, LoadPass pass, rizirara::ShowStatusBlock showStatusBlock);

    // The deals screen, pushed.
    virtual void launchViewDeals();
    // The shown item into the session, then the flow's next screen; once per tap.
    virtual void addToCartButtonClicked();
    // The device wall in the page's place.
    virtual void changeDeviceClicked();

    void colorChooser(const std::shared_ptr<ColorChooser>& currentColorChooser, const std::string& id,
                      const std::string& name) override;
    void sizeChooser(const std::shared_ptr<SizeChooser>& currentSizeChooser, const std::string& id,
                     const std::string& size) override;

    // The page view, after every build.
    void reportNewDeviceDisplay();

    bool isKindOf(std::string_view className) const override;

private:
    std::shared_ptr<ProductDetailsPresenter> self();
    rizirara::ShowStatusBlock statusBlock();
    void reset();
    void itemDetailsLoaded(LoadPass pass, const std::string& itemID);
    void keepRollbackPoint();
    bool restoreRollbackPoint();

    std::shared_ptr<rizirara::SalesItemEntity> salesItemEntity_;
    std::shared_ptr<rizirara::SalesProductEntity> salesProductEntity_;
    std::shared_ptr<rizirara::AccountEntity> accountEntity_;
    std::shared_ptr<rizirara::SalesAllProductsEntity> allProducts_;
    std::shared_ptr<rizirara::SalesProductEntity> prevSalesProductEntity_;
    std::shared_ptr<rizirara::SalesItemEntity> prevSalesItemEntity_;
    // The selection of the last shown state.
    std::optional<std::string> prevSelectedItemID_;
    std::optional<std::string> prevSelectedProductID_;
    std::shared_ptr<ErrorEntity> deviceErrorEntity_;
    std::shared_ptr<ProductDetailsViewManager> viewManager_;
};

} // namespace veltro
