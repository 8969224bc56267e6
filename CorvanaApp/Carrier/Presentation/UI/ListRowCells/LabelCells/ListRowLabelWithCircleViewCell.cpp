/*
 * Lays out a 16 by 16 view and a label in a row, 8 apart, and leaves drawing and text to the user.
 * The space before the circle is no constraint but the stack's left margin.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"

#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"

namespace veltro {

ListRowLabelWithCircleViewCell::ListRowLabelWithCircleViewCell()
    : titleLabel_(ornamentable::StyledLabel::make()), circleView_(std::make_shared<platform::View>()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(8);
    circleView_->setFixedWidth(16);
    circleView_->setFixedHeight(16);
    stack_->addArrangedSubview(circleView_);
    stack_->addArrangedSubview(titleLabel_);
}

double ListRowLabelWithCircleViewCell::circleViewLeadingConstraint() const {
    return stack_->layoutHints().margins.left;
}

void ListRowLabelWithCircleViewCell::setCircleViewLeadingConstraint(double constant) {
    // Changes a copy of the current margins, so that top, right and bottom survive.
    auto margins = stack_->layoutHints().margins;
    margins.left = constant;
    stack_->setLayoutMargins(margins);
}

} // namespace veltro
