#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"

namespace platform {
class Label;
}

namespace veltroui {

// A choice of three stacked texts: the title, the subtitle and, for a
// ListRowThreeTextItem, its third line; an absent text hides its label. It is a
// title cell with two more lines, so a selection list takes it as a choice.
class ListRowTableViewCell07 : public ListRowTableViewCell01 {
public:
    ListRowTableViewCell07();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<ListRowItem>& item) override;
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitle_; }
    std::shared_ptr<platform::Label> subTextLabel() const { return subText_; }

private:
    std::shared_ptr<platform::Label> subTitle_;
    std::shared_ptr<platform::Label> subText_;
};

} // namespace veltroui
