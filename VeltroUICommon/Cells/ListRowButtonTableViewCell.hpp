#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace veltroui {

class CorvanaButton;

// One button captioned with the row's title; a tap runs the button item's block.
class ListRowButtonTableViewCell : public ListRowTableViewCell {
public:
    ListRowButtonTableViewCell();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<ListRowItem>& item) override;
    std::shared_ptr<CorvanaButton> button() const { return button_; }
    // The button starts at the row's top and fills its height: a row of a
    // fixed height as tall as its button keeps no top or bottom margin, so
    // the button is never cut off, whatever look a later row item gives.
    void pinButtonToTop();

private:
    std::shared_ptr<CorvanaButton> button_;
    bool pinnedToTop_ = false;
};

} // namespace veltroui
