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

// An icon, a title and a sub-title, with an arrow image at the side that
// screens filling the cell themselves may show (in tables it stays hidden).
class ListRowTableViewCell04 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell04";
    // The kit's arrow image.
    static constexpr const char* kArrowImage = "arrow-cta";

    ListRowTableViewCell04();

    std::shared_ptr<platform::ImageView> iconImage() const { return iconImage_; }
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::ImageView> accessoryImage() const { return accessoryImage_; }

    // The content view becomes one button element read as the title and the sub-title.
    virtual void setCustomAccessibility();

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;
    void prepareForReuse() override;

private:
    std::shared_ptr<platform::ImageView> iconImage_;
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::ImageView> accessoryImage_;
};

} // namespace veltro
