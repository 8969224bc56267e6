#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace veltro {

class SubscriberPresenter;

// The number of the account's primary line, formatted as a phone number:
// white on black, not selectable, with the activity indicator while the
// number loads (the make-a-payment form shows it first).
class SubscriberTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "SubscriberTableViewCell";

    SubscriberTableViewCell();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<SubscriberPresenter> presenter() const { return presenterObject_; }

    // Links the presenter to the cell and loads the number again.
    virtual void refresh();
    // Colours, then a new load of the primary line's number.
    virtual void configure();
    // configure() and decorateCell() for a list row; anything else is left alone.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<SubscriberPresenter> presenterObject_;
};

} // namespace veltro
