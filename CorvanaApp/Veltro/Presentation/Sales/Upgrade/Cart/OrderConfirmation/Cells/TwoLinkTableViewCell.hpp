#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace platform {
class Button;
}

namespace veltro {

// Two links, one above the other: directions to the store first (the item
// calls it the left one), then adding the appointment to the calendar. Shows
// a TwoButtonsDetailItem: its titles and callbacks replace what the cell held.
class TwoLinkTableViewCell : public veltroui::ListRowTableViewCell {
public:
    TwoLinkTableViewCell();

    std::shared_ptr<platform::Button> directionsButton() const { return directionsButton_; }
    std::shared_ptr<platform::Button> addToCalenderButton() const { return addToCalenderButton_; }

    std::function<void()> leftBtnTapEventBlock;
    std::function<void()> rightBtnTapEventBlock;

    // The links' taps: run the matching callback, when there is one.
    void directionsTap();
    void addToCalenderTap();

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;

private:
    std::shared_ptr<platform::Button> directionsButton_;
    std::shared_ptr<platform::Button> addToCalenderButton_;
};

} // namespace veltro
