/*
 * Exercises a list row with a switch, from three sides: a person who flips it or clicks its
 * caption, code that moves it through the row's item, and assistive technology that activates its
 * container. The Row fixture ties one cell to a recording listener and a list of completion
 * values, so a test can tell which parties heard of a change. The main distinction is that a flip
 * by a person reaches listener, completion and item, while a move from code reaches the completion
 * alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/Switch01Item.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/AccessibilityContainerView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Switch.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro {
namespace switch_row_tests {

using platform::UIDriver;

class Listener : public ListRowSwitch01TableViewCellDelegate {
public:
    // Writes a call as one string, such as "paperless off", so that a test can compare id, value
    // and number of calls in a single check. A null item is recorded as "none" instead of being
    // dereferenced.
    void switchValueChanged(const std::shared_ptr<Switch01Item>& item, bool on) override {
        heard.push_back((item ? item->id : std::string("none")) + (on ? " on" : " off"));
    }
    std::vector<std::string> heard;
};

// Members are built in the order they are declared, so the run loop is in place before the cell is
// made and is released after it. Keep loop first when adding members.
struct Row {
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::vector<bool> completions;
    std::shared_ptr<ListRowSwitch01TableViewCell> cell = ListRowSwitch01TableViewCell::make();

    // The completion captures this, so a Row has to outlive the items it makes and must not be
    // copied or moved while they are in use.
    std::shared_ptr<Switch01Item> item(const std::string& id, std::optional<bool> on, std::optional<bool> enabled = true) {
        return Switch01Item::make({.id = id,
                                   .title = "Paperless billing",
                                   .switchEnabled = enabled,
                                   .switchOn = on,
                                   .cellDelegate = listener,
                                   .completionBlock = [this](bool value) { completions.push_back(value); }});
    }
};

TEST(SwitchRow, ConfiguringShowsTheItemAndAFlipReachesListenerCallbackAndItem) {
    Row row;
    auto item = row.item("paperless", true);
    row.cell->configure(item);
    testsupport::ShownScreen shown(row.cell->contentView());
    EXPECT_EQ(row.cell->switchTitle()->text(), "Paperless billing");
    EXPECT_TRUE(row.cell->switchControl()->isOn());
    EXPECT_TRUE(row.cell->switchControl()->isEnabled());
    EXPECT_FALSE(row.cell->hasValueChanged());
    EXPECT_EQ(row.cell->containerView()->accessibilityValue(), "On");
    EXPECT_EQ(row.cell->containerView()->accessibilityHint(), "Double tap to toggle");

    ASSERT_TRUE(UIDriver::toggle(row.cell->switchControl()).ok());
    EXPECT_EQ(row.listener->heard, std::vector<std::string>{"paperless off"});
    EXPECT_EQ(row.completions, std::vector<bool>{false});
    // The item already holds false at this point, the same as the switch, and yet the row counts
    // as changed: the comparison is with the starting value, true, and not with item->switchOn.
    // That is why the second flip, back to true, makes it unchanged again.
    EXPECT_TRUE(row.cell->hasValueChanged());
    EXPECT_EQ(item->switchOn, false) << "the item follows its switch";
    EXPECT_EQ(row.cell->containerView()->accessibilityValue(), "Off");
    ASSERT_TRUE(UIDriver::toggle(row.cell->switchControl()).ok());
    EXPECT_FALSE(row.cell->hasValueChanged());
}

// A click on the row's caption flips its switch as a click on the switch
// does; a switch that cannot be flipped leaves the row nothing to click.
TEST(SwitchRow, ACaptionClickFlipsTheSwitchItCaptions) {
    Row row;
    auto item = row.item("paperless", true);
    row.cell->configure(item);
    testsupport::ShownScreen shown(row.cell->contentView());
    ASSERT_TRUE(UIDriver::tap(row.cell->switchTitle()).ok());
    EXPECT_FALSE(row.cell->switchControl()->isOn());
    EXPECT_EQ(row.listener->heard, std::vector<std::string>{"paperless off"});
    EXPECT_EQ(row.completions, std::vector<bool>{false});
    EXPECT_EQ(item->switchOn, false);
    EXPECT_EQ(row.cell->containerView()->accessibilityValue(), "Off");

    // Locking goes through the item and not the cell, so this also shows that a configured item
    // reaches the switch it is shown by.
    item->enableSwitch(false);
    EXPECT_FALSE(UIDriver::tap(row.cell->switchTitle()).ok()) << "a locked switch's caption answers no click";
    EXPECT_FALSE(row.cell->switchControl()->isOn());
    EXPECT_EQ(row.listener->heard.size(), 1u);
}

TEST(SwitchRow, TheItemMovesAndEnablesItsSwitchFromCode) {
    Row row;
    auto item = row.item("analytics", false, false);
    row.cell->configure(item);
    EXPECT_FALSE(row.cell->switchControl()->isEnabled());
    EXPECT_EQ(row.cell->containerView()->accessibilityHint(), "Unavailable");
    // A move from code runs the completion and moves the switch, but skips the listener and leaves
    // item->switchOn at false. After this call the item and its shown switch disagree, so switchOn
    // can't be read as the switch's position here.
    item->changeSwitchValue(true);
    EXPECT_TRUE(row.cell->switchControl()->isOn());
    EXPECT_EQ(row.completions, std::vector<bool>{true});
    EXPECT_TRUE(row.listener->heard.empty()) << "a move from code is not a flip";
    EXPECT_EQ(item->switchOn, false);
    item->enableSwitch(true);
    EXPECT_TRUE(row.cell->switchControl()->isEnabled());
    row.cell->updateCache(std::string("on"));
    EXPECT_EQ(item->switchOn, false) << "only a Boolean is taken";
}

// A cell the table hands out for another row lets go of the row it showed:
// the earlier item no longer moves it, and it shows nothing of that row.
TEST(SwitchRow, AReusedCellStartsCleanAndFreeOfItsEarlierItem) {
    Row row;
    auto first = row.item("first", true);
    auto second = row.item("second", false);
    row.cell->configure(first);
    row.cell->prepareForReuse();
    // The link is cut on the item's side. If first kept its delegate, the later changeSwitchValue
    // call would switch on the cell now showing second, whose own value is false.
    EXPECT_FALSE(first->delegate());
    EXPECT_EQ(row.cell->switchTitle()->text(), "");
    EXPECT_FALSE(row.cell->switchControl()->isOn());
    row.cell->configure(second);
    first->changeSwitchValue(true);
    EXPECT_FALSE(row.cell->switchControl()->isOn()) << "the earlier row's item moves nothing";
    EXPECT_TRUE(row.completions.empty());
    EXPECT_EQ(second->delegate(), row.cell);
    // Configured straight from one item to another, the cell lets go as well.
    auto third = row.item("third", true);
    // Goes from one item to the next without prepareForReuse, so configure itself has to release
    // the previous item.
    row.cell->configure(third);
    EXPECT_FALSE(second->delegate());
}

TEST(SwitchRow, ALoneCellListensToNothingAndOtherItemsLeaveItAsItWas) {
    Row row;
    EXPECT_FALSE(row.cell->listensToSwitch());
    EXPECT_FALSE(row.cell->delegate());
    row.cell->configure(row.item("x", true));
    // An item of another class is ignored as a whole: title, switch and stored item stay those of
    // "x". The item was a temporary in the call above, so the cell itself keeps it alive.
    row.cell->configure(veltroui::ListRowItem::make({.id = "plain", .title = "Other"}));
    EXPECT_EQ(row.cell->switchTitle()->text(), "Paperless billing");
    EXPECT_TRUE(row.cell->switchControl()->isOn());
    EXPECT_EQ(row.cell->switch01Item()->id, "x");
    // The attributed title wins over the plain one.
    auto styled = Switch01Item::make({.id = "s", .title = "Plain"});
    styled->attributedTitle = platform::AttributedString("Styled");
    row.cell->configure(styled);
    EXPECT_EQ(row.cell->switchTitle()->text(), "Styled");
}

// Activated as one element, the row's switch flips and the row applies it as
// after a flip by hand: its item and listener follow the switch shown.
TEST(SwitchRow, TheContainerFlipsItsSwitchForAssistiveTechnology) {
    Row row;
    auto item = row.item("paperless", false);
    row.cell->configure(item);
    auto container = row.cell->containerView();
    EXPECT_TRUE(container->accessibilityActivate());
    EXPECT_TRUE(row.cell->switchControl()->isOn());
    EXPECT_EQ(row.listener->heard, std::vector<std::string>{"paperless on"});
    EXPECT_EQ(item->switchOn, true) << "the item follows its switch";
    EXPECT_EQ(container->accessibilityValue(), "On");
    // Disabled directly on the control this time. The container reports false and changes nothing,
    // so the listener's count stays at 1.
    row.cell->switchControl()->setEnabled(false);
    EXPECT_FALSE(container->accessibilityActivate());
    EXPECT_TRUE(row.cell->switchControl()->isOn());
    EXPECT_EQ(row.listener->heard.size(), 1u);

    // The same container also works around a button, where activation means a tap. The button is
    // added before awakeFromNib, the order in which loading a nib would do it.
    auto buttonHolder = std::make_shared<AccessibilityContainerView>();
    auto button = std::make_shared<platform::Button>();
    int taps = 0;
    button->addAction(platform::ControlEvent::touchUpInside, [&taps] { ++taps; });
    buttonHolder->addArrangedSubview(button);
    buttonHolder->awakeFromNib();
    EXPECT_TRUE(buttonHolder->accessibilityActivate());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(buttonHolder->accessibilityValue(), "") << "only a switch has a spoken value";
}

} // namespace switch_row_tests
} // namespace veltro
