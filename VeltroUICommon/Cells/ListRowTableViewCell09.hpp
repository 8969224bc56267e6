#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace platform {
class Label;
}

namespace veltroui {

// A styled title over an optional styled subtitle; the subtitle hides when absent.
class ListRowTableViewCell09 : public ListRowTableViewCell {
public:
    ListRowTableViewCell09();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<ListRowItem>& item) override;
    std::shared_ptr<platform::Label> titleLabel() const { return title_; }
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitle_; }

private:
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Label> subTitle_;
};

} // namespace veltroui
