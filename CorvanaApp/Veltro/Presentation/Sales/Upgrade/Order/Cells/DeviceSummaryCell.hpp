#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform

namespace veltro {

// The device summary of the checkout (nib "DeviceSummaryCell"): a heading and
// up to three lines of a caption with an amount beside it. The screen writes
// the texts and hides the lines it does not show; in a table it shows a
// DeviceSummaryRowItem.
class DeviceSummaryCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "DeviceSummaryCell";

    DeviceSummaryCell();
    static std::shared_ptr<DeviceSummaryCell> make();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Label> dueLabel1() const { return dueLabel1_; }
    std::shared_ptr<platform::Label> dueLabel2() const { return dueLabel2_; }
    std::shared_ptr<platform::Label> dueLabel3() const { return dueLabel3_; }
    std::shared_ptr<platform::Label> dueValue1() const { return dueValue1_; }
    std::shared_ptr<platform::Label> dueValue2() const { return dueValue2_; }
    std::shared_ptr<platform::Label> dueValue3() const { return dueValue3_; }
    std::shared_ptr<platform::ImageView> accessoryImageIcon() const { return accessoryImageIcon_; }

    // Writes the texts of a DeviceSummaryRowItem (no line is shown or hidden);
    // a row of another kind changes nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> dueLabel1_;
    std::shared_ptr<platform::Label> dueLabel2_;
    std::shared_ptr<platform::Label> dueLabel3_;
    std::shared_ptr<platform::Label> dueValue1_;
    std::shared_ptr<platform::Label> dueValue2_;
    std::shared_ptr<platform::Label> dueValue3_;
    std::shared_ptr<platform::ImageView> accessoryImageIcon_;
};

} // namespace veltro
