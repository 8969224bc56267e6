#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace platform {
class Label;
}

namespace veltroui {

// A multi-line title, styled when the item gives a styled one.
class ListRowTableViewCell01 : public ListRowTableViewCell {
public:
    ListRowTableViewCell01();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<ListRowItem>& item) override;
    std::shared_ptr<platform::Label> titleLabel() const { return title_; }

private:
    std::shared_ptr<platform::Label> title_;
};

} // namespace veltroui
