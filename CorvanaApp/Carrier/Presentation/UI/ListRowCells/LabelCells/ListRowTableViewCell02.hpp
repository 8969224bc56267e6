#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class Label;
}

namespace veltro {

// A title and a sub-title with an amount at the side (the right-hand text of a
// ListRowSubTitleItem). Any style gives the title the application's black.
class ListRowTableViewCell02 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell02";

    ListRowTableViewCell02();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::Label> amountLabel() const { return amountLabel_; }

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;
    void prepareForReuse() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::Label> amountLabel_;
};

} // namespace veltro
