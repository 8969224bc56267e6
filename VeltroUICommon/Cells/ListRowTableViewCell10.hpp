#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace platform {
class ImageView;
class Label;
}

namespace veltroui {

// An icon, a title with a subtitle, and a right-hand value (the item's extra);
// a row that does something shows a disclosure.
class ListRowTableViewCell10 : public ListRowTableViewCell {
public:
    ListRowTableViewCell10();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<ListRowItem>& item) override;
    std::shared_ptr<platform::Label> titleLabel() const { return title_; }
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitle_; }
    std::shared_ptr<platform::Label> valueLabel() const { return value_; }
    std::shared_ptr<platform::ImageView> iconView() const { return icon_; }

private:
    std::shared_ptr<platform::ImageView> icon_;
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Label> subTitle_;
    std::shared_ptr<platform::Label> value_;
};

} // namespace veltroui
