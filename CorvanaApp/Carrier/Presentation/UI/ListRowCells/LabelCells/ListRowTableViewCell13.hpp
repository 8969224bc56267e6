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

// A title and a sub-title with a check mark at the side; the mark changes only
// through accessoryStyle().
class ListRowTableViewCell13 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell13";
    static constexpr const char* kCheckImage = "check";

    ListRowTableViewCell13();

    // The outlets are read-only and held by the cell, where a nib's are weak
    // and settable: the cell builds its views itself (layout is code), and a
    // view set from outside would not be the one laid out in the row.
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::ImageView> accessoryImage() const { return accessoryImage_; }

    // Style 4 shows the check mark; any other style hides it and drops its image.
    virtual void accessoryStyle(Style style = Style::style4);

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Any style turns the title black; no style changes nothing.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;
    void prepareForReuse() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::ImageView> accessoryImage_;
};

} // namespace veltro
