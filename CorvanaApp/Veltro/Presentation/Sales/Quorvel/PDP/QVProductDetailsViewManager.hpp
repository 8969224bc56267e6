#pragma once

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/PDP/PDPBaseViewManager.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class StackView;
class View;
} // namespace platform
namespace rizirara {
class DevicesContentEntity;
}
namespace veltroui {
class ListRowButtonTableViewCell;
}

namespace veltro {

class ProductDetailsView;
class QVProductDetailsPresenter;
class TwoButtonsTableViewCell;

// The layout of the reservation product page: the device card on top
// (header with picture, name, retail price and details; the storage sizes;
// the colours with the item's availability, its reserved mark and ship
// date), the overview card under it and the bottom bar (Reserve, or Change
// device and Reserve while a reservation is being changed). A rebuild after
// a pick replaces the device card only. It keeps the name, size and colour
// shown, which describe the reserved device.
class QVProductDetailsViewManager : public PDPBaseViewManager {
public:
    using PDPBaseViewManager::kSizesPerRow;

    explicit QVProductDetailsViewManager(const std::shared_ptr<QVProductDetailsPresenter>& presenter);

    // Getters alone for the name, size and colour: each build sets them from
    // the device it lays out, and one set apart would describe a device the
    // page does not show.
    const std::optional<std::string>& selectedColor() const { return selectedColor_; }
    // The size text followed by its unit ("256GB").
    const std::optional<std::string>& selectedSize() const { return selectedSize_; }
    const std::optional<std::string>& groupName() const { return groupName_; }

    std::shared_ptr<veltroui::ListRowButtonTableViewCell> addToCartButton() const { return addToCartButton_; }
    // With the programme's texts: titled Reserve, handed to the presenter
    // disabled, its tap wired; without them the row stays inert.
    void setAddToCartButton(std::shared_ptr<veltroui::ListRowButtonTableViewCell> cell);
    std::shared_ptr<TwoButtonsTableViewCell> quorvelButtons() const { return quorvelButtons_; }
    void setQuorvelButtons(std::shared_ptr<TwoButtonsTableViewCell> cell);

    // Builds the page, or only the device card again after a pick; nothing
    // while the presenter lacks the device, content, texts or screen.
    void build();

private:
    using Device = rizirara::SalesItemEntity::DeviceDetails;

    std::shared_ptr<QVProductDetailsPresenter> presenter() const { return presenter_.lock(); }
    void buildDeviceCustomizationView(const rizirara::DevicesContentEntity& content, const Device& device,
                                      const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts);
    std::shared_ptr<ProductDetailsView> buildDeviceDetailsView(const rizirara::DevicesContentEntity& content,
                                                               const Device& device);
    std::shared_ptr<platform::View> buildStorageView(const rizirara::DevicesContentEntity& content, const Device& device,
                                                     const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts);
    std::shared_ptr<platform::View> buildColorsView(const rizirara::DevicesContentEntity& content, const Device& device,
                                                    const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts);
    using PDPBaseViewManager::buildDeviceOverviewSection;
    void buildDeviceOverviewSection(const rizirara::NewDeviceContent::NewdeviceComponentProperty& texts);
    // The internal error of a chooser that cannot be shown; the page closes after it.
    void reportMissingBlock();

    // Weakly: the presenter owns this layout.
    std::weak_ptr<QVProductDetailsPresenter> presenter_;
    std::weak_ptr<platform::StackView> mainStackView_;
    std::optional<std::string> selectedColor_;
    std::optional<std::string> selectedSize_;
    std::optional<std::string> groupName_;
    std::shared_ptr<veltroui::ListRowButtonTableViewCell> addToCartButton_;
    std::shared_ptr<TwoButtonsTableViewCell> quorvelButtons_;
};

} // namespace veltro
