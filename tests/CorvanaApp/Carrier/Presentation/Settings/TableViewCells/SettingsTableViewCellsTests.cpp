/*
 * Drives the settings page's cells directly, without a table: a cell is made, woken, configured
 * with a row wrapped in std::any and read back through its label, accessory and switch. The first
 * test runs the same checks over several cell classes, and the others look closely at
 * SwitchTableViewCell. Its switch can move through configuring, through selecting the row or
 * through the control, and the tests settle which of these reach the change handler. Configuring
 * stays silent, a selection reports once, and the control reports when its valueChanged event is
 * sent.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Domain/Settings/SettingEntity.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/BasicTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/DetailTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/NavTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SubTitleTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SwitchTableViewCell.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Switch.hpp"

namespace veltro::testing {
namespace settings_table_view_cells_tests {

using Accessory = platform::TableViewCell::AccessoryType;

std::shared_ptr<SettingEntity> settingRow(const std::string& name, SettingType type,
                                          std::optional<platform::PropertyValue> value = std::nullopt) {
    auto row = std::make_shared<SettingEntity>();
    row->isVisible = true;
    row->name = name;
    row->type = type;
    row->value = std::move(value);
    return row;
}

// No nib loads these cells, so the waking call is made by hand. The result is returned as the base
// class, which lets each instantiation fit the one function type that Case stores.
template <typename Cell>
std::shared_ptr<SettingsTableViewCell> woken() {
    auto cell = std::make_shared<Cell>();
    cell->awakeFromNib();
    return cell;
}

// Every page cell shows a settings row's name and keeps it when handed a value
// of any other kind; each carries the mark of what its row does.
TEST(SettingsTableViewCells, EachCellShowsTheRowsNameAndIgnoresOtherValues) {
    struct Case {
        const char* cell;
        std::function<std::shared_ptr<SettingsTableViewCell>()> make;
        Accessory accessory;
    };
    const std::vector<Case> cases{
        {"basic", woken<BasicTableViewCell>, Accessory::none},
        {"subtitle", woken<SubTitleTableViewCell>, Accessory::none},
        {"switch", woken<SwitchTableViewCell>, Accessory::none},
        {"nav", woken<NavTableViewCell>, Accessory::disclosureIndicator},
        {"detail", woken<DetailTableViewCell>, Accessory::none},
    };
    // The last two values come closest to a real row. A null pointer has the very type that
    // configure accepts, so a type check alone would let it through; an entity held by value is a
    // different type to std::any than a shared pointer to one.
    const std::vector<std::any> others{std::any(), std::any(42), std::any(std::string("Acknowledgements")),
                                       std::any(std::shared_ptr<SettingEntity>()), std::any(SettingEntity())};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        auto cell = c.make();
        // The same Nav row goes to each class, so the name must show even where the row's type
        // does not match the cell.
        cell->configure(std::any(settingRow("Privacy Policy", SettingType::Nav)));
        EXPECT_EQ(cell->textLabel()->text(), "Privacy Policy");
        for (const auto& other : others) {
            cell->configure(other);
            // Checking after each value, not once at the end, keeps a later value from covering up
            // one that cleared the label.
            EXPECT_EQ(cell->textLabel()->text(), "Privacy Policy");
        }
        EXPECT_EQ(cell->accessoryType(), c.accessory);
    }
}

// The switch trails the row as its accessory, at the platform's size, once.
TEST(SwitchTableViewCell, WakingPutsOneSwitchInTheAccessoryPlace) {
    // No waking call is needed here: make() already returns a cell that has its switch.
    auto cell = SwitchTableViewCell::make();
    auto control = cell->switchControl();
    ASSERT_TRUE(control);
    EXPECT_EQ(cell->accessoryView(), control);
    EXPECT_EQ(control->superview().get(), cell.get());
    EXPECT_DOUBLE_EQ(control->frame().width, SwitchTableViewCell::kSwitchWidth);
    EXPECT_DOUBLE_EQ(control->frame().height, SwitchTableViewCell::kSwitchHeight);
    // Waking must be repeatable. A second control would leave whoever holds the first one with a
    // switch that is no longer the row's.
    cell->awakeFromNib();
    EXPECT_EQ(cell->switchControl(), control) << "waking again makes no second switch";
}

// A switch row's value sets the position without telling anyone; only the
// Boolean true turns it on, and a row of another kind leaves it as it is.
TEST(SwitchTableViewCell, ConfiguringPositionsTheSwitchFromASwitchRowsBoolean) {
    struct Case {
        const char* value;
        std::optional<platform::PropertyValue> stored;
        bool on;
    };
    const std::vector<Case> cases{
        {"true", platform::PropertyValue(true), true},
        {"false", platform::PropertyValue(false), false},
        {"the text true", platform::PropertyValue(std::string("true")), false},
        {"none", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto cell = SwitchTableViewCell::make();
        int calls = 0;
        cell->setChangeHandler([&](bool) { ++calls; });
        // The switch starts opposite to the expected position, so a configure that did nothing
        // would fail. In the "none" case it starts on and must come out off. The handler is
        // already set, so the zero count below also shows that setOn by itself reports nothing.
        cell->switchControl()->setOn(!c.on);
        cell->configure(std::any(settingRow("Use Touch ID", SettingType::Switch, c.stored)));
        EXPECT_EQ(cell->switchControl()->isOn(), c.on);
        EXPECT_EQ(calls, 0);
    }
    auto cell = SwitchTableViewCell::make();
    cell->switchControl()->setOn(true);
    // The stored false would turn the switch off if the row's type were not looked at first. The
    // name is still taken, so only the switch part is skipped for an Info row.
    cell->configure(std::any(settingRow("Version 5.10", SettingType::Info, platform::PropertyValue(false))));
    EXPECT_TRUE(cell->switchControl()->isOn()) << "not a switch row";
    EXPECT_EQ(cell->textLabel()->text(), "Version 5.10");
}

// Selecting the row flips its switch and reports the new position once; a
// selected row selected again, and deselecting, change nothing.
TEST(SwitchTableViewCell, SelectingTheRowFlipsTheSwitchOnce) {
    auto cell = SwitchTableViewCell::make();
    cell->configure(std::any(settingRow("Location", SettingType::Switch, platform::PropertyValue(false))));
    std::vector<bool> heard;
    cell->setChangeHandler([&](bool on) { heard.push_back(on); });
    cell->setSelected(true);
    EXPECT_TRUE(cell->switchControl()->isOn());
    // There is no deselection between these two calls, so the second finds the row already
    // selected. Only the step from unselected to selected flips the switch.
    cell->setSelected(true);
    cell->setSelected(false);
    EXPECT_TRUE(cell->switchControl()->isOn());
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The row was deselected above, so this counts as a new selection: the switch goes from on
    // back to off, and the handler hears false as its second report.
    cell->setSelected(true);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// The switch's own change reaches the handler in place; a replaced handler
// and a reused cell's dropped one hear nothing more.
TEST(SwitchTableViewCell, TheSwitchsChangeReachesTheCurrentHandlerOnly) {
    auto cell = SwitchTableViewCell::make();
    auto control = cell->switchControl();
    std::vector<std::string> heard;
    cell->setChangeHandler([&](bool on) { heard.push_back(std::string("first ") + (on ? "on" : "off")); });
    control->setOn(true);
    // Setting the position does not notify anyone, so the event is sent by hand, as a user's touch
    // would cause it. The position is set first because the handler is told the position the
    // switch has when the event arrives.
    control->sendActions(platform::ControlEvent::valueChanged);
    // A new handler takes the old one's place and is not added to it; otherwise the next event
    // would also record "first off".
    cell->setChangeHandler([&](bool on) { heard.push_back(std::string("second ") + (on ? "on" : "off")); });
    control->setOn(false);
    control->sendActions(platform::ControlEvent::valueChanged);
    EXPECT_EQ(heard, (std::vector<std::string>{"first on", "second off"}));

    // Reuse drops the handler, and two routes are then tried: the control's own event, and a
    // direct switchChanged call with a sender that is a plain view and not a switch. Neither may
    // add to the two reports already heard.
    cell->prepareForReuse();
    control->setOn(true);
    control->sendActions(platform::ControlEvent::valueChanged);
    cell->switchChanged(std::make_shared<platform::View>());
    EXPECT_EQ(heard.size(), 2u) << "a reused cell reports to no earlier row";
}

} // namespace settings_table_view_cells_tests
} // namespace veltro::testing
