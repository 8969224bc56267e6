/*
 * Draws a divider row as one view in the base's stack. configure takes the style and line colour
 * from the item, and decorateCell turns the stored style into margins, so configure must run
 * first.
 */
#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Items/DividerStyle.hpp"

namespace veltroui {

// A divider line in one of the divider styles.
class ListRowDivider01TableViewCell : public ListRowTableViewCell {
public:
    using DividerStyle = veltroui::DividerStyle;

    ListRowDivider01TableViewCell();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<ListRowItem>& item) override;
    DividerStyle dividerStyle() const { return style_; }

private:
    std::shared_ptr<platform::View> line_;
    DividerStyle style_ = DividerStyle::sectionBreak;
};

} // namespace veltroui
