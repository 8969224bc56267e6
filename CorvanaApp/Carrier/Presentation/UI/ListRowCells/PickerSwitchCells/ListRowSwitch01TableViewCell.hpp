#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowCacheTableViewCell.hpp"

#include <functional>
#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class Switch;
}

namespace platform {
class TapGestureRecognizer;
}

namespace veltro {

class AccessibilityContainerView;

// A form row with a title and an on/off switch. It shows a Switch01Item,
// tells the screen's listener and the item's callback of each flip, and
// answers the form manager whether the switch stands away from its starting
// position. A reused cell starts clean and lets go of the item it showed.
// Interface file "ListRowSwitch01TableViewCell"; a screen may also use a
// lone cell's switch and title directly.
class ListRowSwitch01TableViewCell : public ListRowCacheTableViewCell, public Switch01ItemDelegate {
public:
    static constexpr const char* kNibName = "ListRowSwitch01TableViewCell";

    ListRowSwitch01TableViewCell();
    static std::shared_ptr<ListRowSwitch01TableViewCell> make();

    void awakeFromNib() override;
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The title in the Body1 style, for a switch item.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void prepareForReuse() override;

    // The user flipped the switch: the listener, then the callback.
    void switchValueChanged();
    // The switch's position becomes the item's.
    void switchChanged();
    // A Boolean becomes the item's position; anything else is ignored.
    void updateCache(const std::any& value) override;
    // The switch stands away from the starting position.
    bool hasValueChanged() const override;
    // Moves the switch (telling no listener), then the callback.
    void changeItemSwitchValue(bool on) override;
    void enableSwitch(bool enabled) override;
    void setCustomAccessibility();

    // The outlets and the copies of the item's values are read-only, not
    // settable: the cell builds its views itself (layout
    // is code), and configure() copies the item, its callback and its
    // listener together, so one set from outside would tell a flip to
    // another row's listener.
    std::shared_ptr<platform::Switch> switchControl() const { return switchControl_; }
    std::shared_ptr<ornamentable::StyledLabel> switchTitle() const { return switchTitle_; }
    std::shared_ptr<AccessibilityContainerView> containerView() const { return containerView_; }
    std::shared_ptr<Switch01Item> switch01Item() const { return switch01Item_; }
    const std::function<void(bool)>& completionBlock() const { return completionBlock_; }
    std::shared_ptr<ListRowSwitch01TableViewCellDelegate> delegate() const { return delegate_.lock(); }
    // Whether the cell listens to its switch (a configured cell does).
    bool listensToSwitch() const { return switchToken_ != 0; }

private:
    void detachFromItem();
    // A click on the row's caption flips the switch, as a click on the switch does.
    void flipByCaption();

    std::shared_ptr<platform::Switch> switchControl_;
    std::shared_ptr<ornamentable::StyledLabel> switchTitle_;
    std::shared_ptr<AccessibilityContainerView> containerView_;
    // On while the switch can be flipped.
    std::shared_ptr<platform::TapGestureRecognizer> captionTap_;
    bool originalSwitchValue_ = false;
    std::shared_ptr<Switch01Item> switch01Item_;
    std::function<void(bool)> completionBlock_;
    // The item's listener, held weakly as the item holds it: it is the
    // screen's presenter, which a row of the screen does not keep alive.
    std::weak_ptr<ListRowSwitch01TableViewCellDelegate> delegate_;
    std::uint64_t switchToken_ = 0;
    bool awake_ = false;
};

} // namespace veltro
