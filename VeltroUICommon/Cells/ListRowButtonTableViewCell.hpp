#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace veltroui {

class CorvanaButton;

// One button captioned with the row's title; a tap runs the button item's block.
class ListRowButtonTableViewCell : public ListRowTableViewCell {
public:
    ListRowButtonTableViewCell();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    std::shared_ptr<CorvanaButton> button() const { return button_; }

private:
    std::shared_ptr<CorvanaButton> button_;
};

} // namespace veltroui
