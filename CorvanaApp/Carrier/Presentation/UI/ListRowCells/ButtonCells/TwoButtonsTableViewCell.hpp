#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace platform {
class Button;
}

namespace veltro {

// Two buttons side by side: a dismissing action on the left, the confirming
// one on the right. In a table it shows a TwoButtonsDetailItem; screens also
// load its nib as a free-standing bar and set titles and callbacks themselves.
class TwoButtonsTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "TwoButtonsTableViewCell";

    TwoButtonsTableViewCell();

    std::shared_ptr<platform::Button> leftButton() const { return leftButton_; }
    std::shared_ptr<platform::Button> rightButton() const { return rightButton_; }

    std::function<void()> leftBtnTapEventBlock;
    std::function<void()> rightBtnTapEventBlock;

    // The buttons' taps: run the matching callback, when there is one.
    virtual void leftButtonTapped();
    virtual void rightButtonTapped();

    // Titles and callbacks of a TwoButtonsDetailItem (absent ones included).
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Style 1 gives the row the application's background; other styles change nothing.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;
    void prepareForReuse() override;

private:
    std::shared_ptr<platform::Button> leftButton_;
    std::shared_ptr<platform::Button> rightButton_;
};

} // namespace veltro
