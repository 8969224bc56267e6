#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBaseViewManager.hpp"

#include <memory>
#include <vector>

namespace platform {
class StackView;
class View;
} // namespace platform
namespace rizirara {
class DevicesContentEntity;
class SalesAllProductsEntity;
class SalesDiscountEntity;
class SalesItemEntity;
} // namespace rizirara
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class ProductDetailsPresenter;
class ProductDetailsView;
class TwoButtonsTableViewCell;

// The layout of the new-device product page, from the presenter's loaded
// data: the device card on top (header with picture, name, rating and prices;
// the storage sizes; the colours with the item's availability; the first
// deal), the overview card under it and the bottom bar (add to cart, or change
// device and add to cart while a reserved device is ordered). A rebuild after
// a pick replaces the device card only.
class ProductDetailsViewManager : public PDPBaseViewManager {
public:
    using PDPBaseViewManager::kSizesPerRow;

    explicit ProductDetailsViewManager(const std::shared_ptr<ProductDetailsPresenter>& presenter);

    std::shared_ptr<veltroui::ListRowButtonTableViewCell> addToCartButton() const { return addToCartButton_; }
    // Titles the cell's button, gives it the primary look, hands it to the
    // presenter disabled and wires its tap.
    void setAddToCartButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);
    std::shared_ptr<TwoButtonsTableViewCell> quorvelButtons() const { return quorvelButtons_; }
    // With the reservation texts: titles, background and taps, the right
    // button handed to the presenter disabled; without them both stay inert.
    void setQuorvelButtons(std::shared_ptr<TwoButtonsTableViewCell> cell);

    // Builds the page, or only the device card again after a pick; nothing
    // while the presenter lacks products, item, content, texts or screen.
    void build();

private:
    std::shared_ptr<ProductDetailsPresenter> presenter() const { return presenter_.lock(); }
    void buildDeviceCustomization(const rizirara::SalesAllProductsEntity& products,
                                  const rizirara::DevicesContentEntity& content,
                                  const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts,
                                  const rizirara::SalesItemEntity& item);
    std::shared_ptr<ProductDetailsView> buildDeviceRatingsPrice(
        const rizirara::DevicesContentEntity& content, const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts,
        const rizirara::SalesItemEntity& item);
    std::shared_ptr<platform::View> buildStorage(const rizirara::SalesAllProductsEntity& products,
                                                 const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts,
                                                 const rizirara::DevicesContentEntity& content);
    std::shared_ptr<platform::View> buildColors(const rizirara::DevicesContentEntity& content,
                                                const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts,
                                                const rizirara::SalesItemEntity& item);
    std::shared_ptr<platform::View> buildDeals(const std::vector<std::shared_ptr<rizirara::SalesDiscountEntity>>& deals,
                                               const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts);
    using PDPBaseViewManager::buildDeviceOverviewSection;
    void buildDeviceOverviewSection(const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts);
    // The internal error of a block that cannot be shown; the page closes after it.
    void reportMissingBlock();

    // Weakly: the presenter owns this layout.
    std::weak_ptr<ProductDetailsPresenter> presenter_;
    std::weak_ptr<platform::StackView> mainStackView_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> addToCartButton_;
    std::shared_ptr<TwoButtonsTableViewCell> quorvelButtons_;
};

} // namespace veltro
