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

// One line's device: its picture beside the device name, the kind of
// contract and the line's number. Screens load it by its nib name and set the
// outlets themselves.
class CurrentDeviceView : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "CurrentDeviceView";

    CurrentDeviceView();

    std::shared_ptr<ornamentable::StyledLabel> deviceNameLabel() const { return deviceNameLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> deviceContractTypeLabel() const { return deviceContractTypeLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> phoneNumberLabel() const { return phoneNumberLabel_; }
    std::shared_ptr<platform::ImageView> deviceImageView() const { return deviceImageView_; }

private:
    std::shared_ptr<ornamentable::StyledLabel> deviceNameLabel_;
    std::shared_ptr<ornamentable::StyledLabel> deviceContractTypeLabel_;
    std::shared_ptr<ornamentable::StyledLabel> phoneNumberLabel_;
    std::shared_ptr<platform::ImageView> deviceImageView_;
};

} // namespace veltro
