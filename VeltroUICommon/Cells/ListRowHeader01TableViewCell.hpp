#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

namespace platform {
class Label;
}

namespace veltroui {

// A section header: a title and an optional subtitle.
class ListRowHeader01TableViewCell : public ListRowTableViewCell {
public:
    ListRowHeader01TableViewCell();
    void configure(const std::shared_ptr<ListRowItem>& item) override;
    // Drops the subtitle and the space it took.
    void removeSubtitle();
    std::shared_ptr<platform::Label> titleLabel() const { return title_; }
    std::shared_ptr<platform::Label> subtitleLabel() const { return subtitle_; }

private:
    std::shared_ptr<platform::Label> title_;
    std::shared_ptr<platform::Label> subtitle_;
};

} // namespace veltroui
