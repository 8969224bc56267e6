#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class Button;
}

namespace veltro {

// A title, a multi-line detail under it and an edit button. A button row runs
// its tap callback from the edit button; an address card with complete data
// shows its address as three lines and runs its edit callback; any other row
// shows its title and subtitle without the button. Rows of the red style get
// red text.
class ListRowTableViewCell12 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell12";

    ListRowTableViewCell12();

    std::function<void()> editBtnClickedEventBlock;

    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Button> editBtnClicked() const { return editButton_; }

    // Runs the edit callback when there is one.
    virtual void editBtnTapped();

    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The red style: both labels in the cell-title style, in red.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;
    void prepareForReuse() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::Button> editButton_;
    bool awake_ = false;
};

} // namespace veltro
