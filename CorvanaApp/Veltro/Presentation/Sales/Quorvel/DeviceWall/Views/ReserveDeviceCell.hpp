#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
}

namespace veltro {

// A device row of the reservation wall: a white card with rounded corners
// and a shadow holding the device's picture, its name, the price label and
// the price. Every binding sets every field, so a reused cell carries
// nothing over; a picture that cannot be loaded leaves the placeholder.
class ReserveDeviceCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kPlaceholderImage = "ic_add_device";

    ReserveDeviceCell();

    // The outlets are read-only: the constructor makes and lays them out as the
    // cell's interface file would, and a view set later would not be in the card.
    std::shared_ptr<platform::ImageView> deviceImageView() const { return deviceImageView_; }
    std::shared_ptr<ornamentable::StyledLabel> deviceName() const { return deviceName_; }
    std::shared_ptr<ornamentable::StyledLabel> devicePrice() const { return devicePrice_; }
    std::shared_ptr<platform::View> deviceContentView() const { return deviceContentView_; }
    std::shared_ptr<ornamentable::StyledLabel> priceHeaderLabel() const { return priceHeaderLabel_; }

    // Binds a ReserveDeviceItem (any other item changes nothing), then the kit's own configuration.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The page background around a white card; the kit's decoration is not applied.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<platform::ImageView> deviceImageView_;
    std::shared_ptr<ornamentable::StyledLabel> deviceName_;
    std::shared_ptr<ornamentable::StyledLabel> devicePrice_;
    std::shared_ptr<platform::View> deviceContentView_;
    std::shared_ptr<ornamentable::StyledLabel> priceHeaderLabel_;
};

} // namespace veltro
