#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

// A text beside a view in which its users draw a coloured circle. The cell
// reads no row: users load it from its nib, draw the circle, place it
// (circleViewLeadingConstraint) and set the text themselves.
class ListRowLabelWithCircleViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowLabelWithCircleViewCell";

    ListRowLabelWithCircleViewCell();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::View> circleView() const { return circleView_; }
    // The space before the circle.
    double circleViewLeadingConstraint() const;
    void setCircleViewLeadingConstraint(double constant);

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::View> circleView_;
};

} // namespace veltro
