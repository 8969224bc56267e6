#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace veltroui {

// An empty row as high as its spacer item says.
class ListRowSpacer01TableViewCell : public ListRowTableViewCell {
public:
    ListRowSpacer01TableViewCell();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<ListRowItem>& item) override;
};

} // namespace veltroui
