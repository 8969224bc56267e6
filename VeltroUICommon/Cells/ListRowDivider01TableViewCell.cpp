#include "VeltroUICommon/Cells/ListRowDivider01TableViewCell.hpp"

#include "Platform/System/FinalCast.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltroui {

namespace {

// Every divider row's cell asks twice.
const ListRowDividerItem* dividerOf(const std::shared_ptr<ListRowItem>& item) {
    return platform::finalCast<ListRowDividerItem>(item);
}

} // namespace

ListRowDivider01TableViewCell::ListRowDivider01TableViewCell() {
    line_ = std::make_shared<platform::View>();
    line_->setFixedHeight(1.0);
    line_->setBackgroundColor(Colors::dividerGray());
    stack_->addArrangedSubview(line_);
    disableSelection();
}

void ListRowDivider01TableViewCell::configure(const std::shared_ptr<ListRowItem>& item) {
    const auto* divider = dividerOf(item);
    style_ = divider ? divider->dividerStyle : DividerStyle::sectionBreak;
    // As a row of a list every style is a one-point rule: a thicker band under
    // a row's figures reads as a bar drawn empty.
    line_->setFixedHeight(1.0);
    line_->setBackgroundColor(divider ? divider->color : Colors::dividerGray());
    ListRowTableViewCell::configure(item);
}

void ListRowDivider01TableViewCell::decorateCell(const std::shared_ptr<ListRowItem>& item) {
    ListRowTableViewCell::decorateCell(item);
    const auto* divider = dividerOf(item);
    setBackgroundColor(divider ? divider->bgColor : platform::Color::clear());
    switch (style_) {
        case DividerStyle::fullWidth: stack_->setLayoutMargins({}); break;
        case DividerStyle::inset: stack_->setLayoutMargins({0, 16, 0, 16}); break;
        case DividerStyle::thick: stack_->setLayoutMargins({}); break;
        case DividerStyle::sectionBreak: stack_->setLayoutMargins({8, 0, 8, 0}); break;
    }
}

} // namespace veltroui
