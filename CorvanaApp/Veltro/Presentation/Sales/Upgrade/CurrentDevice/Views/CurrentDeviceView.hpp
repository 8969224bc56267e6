#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class ImageView;
class Label;
class StackView;
class View;
}

namespace veltro {

// One line's device: its picture beside the device name, the kind of
// contract, the line's number and an optional price, with an optional banner
// (icon and text) below. In a table it is the cell of `CurrentDeviceItem`
// rows; screens that show it outside a table load it by its nib name and set
// the outlets themselves, relying on its state after loading: no price, no
// banner. Layout is code: the cell makes its own views, so the outlets have
// getters alone, and of the nib's three constraint outlets only the spacing
// under the banner is kept (isBannerStackBottomConstraintActive); the text
// stack's trailing edge and the picture's proportion (the design's
// imageAspectRatio) are the cell's own layout, which no screen here changes.
class CurrentDeviceView : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "CurrentDeviceView";

    CurrentDeviceView();

    std::shared_ptr<ornamentable::StyledLabel> deviceNameLabel() const { return deviceNameLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> deviceContractTypeLabel() const { return deviceContractTypeLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> phoneNumberLabel() const { return phoneNumberLabel_; }
    std::shared_ptr<platform::ImageView> deviceImageView() const { return deviceImageView_; }
    std::shared_ptr<ornamentable::StyledLabel> priceLabel() const { return priceLabel_; }
    std::shared_ptr<platform::Label> bannerLabel() const { return bannerLabel_; }
    std::shared_ptr<platform::ImageView> bannerIcon() const { return bannerIcon_; }
    std::shared_ptr<platform::StackView> deviceInfoStack() const { return deviceInfoStack_; }
    std::shared_ptr<platform::StackView> bannerStackView() const { return bannerStackView_; }
    // The spacing under the banner: in the layout only while the banner shows.
    bool isBannerStackBottomConstraintActive() const;

    // Hides the price and the banner and takes the spacing under the banner away.
    void awakeFromNib() override;
    // Fills the row from a device item (texts, price, picture, banner), each
    // from that item alone; an item of another kind leaves the row's outlets
    // as they are. Every item then goes to the base.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    void setBannerStackBottomConstraintActive(bool active);

    std::shared_ptr<ornamentable::StyledLabel> deviceNameLabel_;
    std::shared_ptr<ornamentable::StyledLabel> deviceContractTypeLabel_;
    std::shared_ptr<ornamentable::StyledLabel> phoneNumberLabel_;
    std::shared_ptr<platform::ImageView> deviceImageView_;
    std::shared_ptr<ornamentable::StyledLabel> priceLabel_;
    std::shared_ptr<platform::Label> bannerLabel_;
    std::shared_ptr<platform::ImageView> bannerIcon_;
    std::shared_ptr<platform::StackView> deviceInfoStack_;
    std::shared_ptr<platform::StackView> bannerStackView_;
    std::shared_ptr<platform::View> bannerStackBottomSpace_;
};

} // namespace veltro
