#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/ListRowItemValidatorProtocol.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

class Switch01Item;

// From a switch item to the cell that shows it: move or enable the switch from code.
class Switch01ItemDelegate {
public:
    virtual ~Switch01ItemDelegate() = default;
    virtual void changeItemSwitchValue(bool on) = 0;
    virtual void enableSwitch(bool enabled) = 0;
};

// From a switch row to its screen: the user flipped the switch of the row.
class ListRowSwitch01TableViewCellDelegate {
public:
    virtual ~ListRowSwitch01TableViewCellDelegate() = default;
    virtual void switchValueChanged(const std::shared_ptr<Switch01Item>& item, bool switchOn) = 0;
};

struct Switch01ItemArguments {
    std::string id{};
    std::optional<std::string> title{};
    std::optional<std::string> subTitle{};
    std::optional<std::string> imageName{};  // not kept
    rizirara::Action action = rizirara::Action::NONE;
    std::optional<std::string> actionURI{};  // not kept
    std::optional<std::string> template_{};  // not kept: always LIST_ROW_SWITCH_01
    std::optional<veltroui::ListRowStyle> style{};
    std::optional<std::string> extra{};
    std::optional<std::string> analyticsId{};
    std::optional<bool> switchEnabled = true;
    std::optional<bool> switchOn{};
    // None: the value of switchOn.
    std::optional<bool> originalSwitchValue{};
    std::shared_ptr<ListRowSwitch01TableViewCellDelegate> cellDelegate{};
    std::function<void(bool)> completionBlock{};
};

// A form row with a title and an on/off switch: whether it may be flipped,
// the position it holds and the one it started with, and who hears of flips.
// The screen's listener and the cell that shows the item are held weakly,
// not owned: the cell holds its item and the screen its
// rows, so an owning hold back would keep a closed settings page, its cells
// and its presenter alive together.
class Switch01Item : public veltroui::ListRowItem, public ListRowItemValidatorProtocol {
public:
    using Arguments = Switch01ItemArguments;

    explicit Switch01Item(Arguments arguments);
    static std::shared_ptr<Switch01Item> make(Arguments arguments);

    std::optional<bool> switchEnabled;
    std::optional<bool> switchOn;
    std::optional<bool> originalSwitchValue;
    std::function<void(bool)> completionBlock;

    // The cell showing the item (set by that cell).
    std::shared_ptr<Switch01ItemDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<Switch01ItemDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<ListRowSwitch01TableViewCellDelegate> cellDelegate() const { return cellDelegate_.lock(); }
    void setCellDelegate(const std::shared_ptr<ListRowSwitch01TableViewCellDelegate>& d) { cellDelegate_ = d; }

    // Moves the switch of the cell showing the item (switchOn stays); nothing without one.
    void changeSwitchValue(bool on);
    // Enables the switch of the cell showing the item (switchEnabled stays); nothing without one.
    void enableSwitch(bool enabled);

    // The position differs from the starting one (absent equals absent only).
    bool hasValueChanged() const override;
    bool isValid() const override { return true; }

private:
    // The cell and the listener are held weakly, not owned: the cell that
    // shows the item owns the item, so an item owning its cell would keep
    // both, and through them the listener (the screen's presenter), alive
    // for good once the screen is left.
    std::weak_ptr<Switch01ItemDelegate> delegate_;
    std::weak_ptr<ListRowSwitch01TableViewCellDelegate> cellDelegate_;
};

} // namespace veltro
