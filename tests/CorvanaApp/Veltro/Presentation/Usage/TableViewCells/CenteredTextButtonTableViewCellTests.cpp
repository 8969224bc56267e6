#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/CenteredTextButtonTableViewCell.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/ImageView.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace centered_text_button_table_view_cell_tests {

using veltro::CenteredTextButtonTableViewCell;

// A button row gives its title and its tap; the next binding replaces the tap
// (none: a tap does nothing); an inactive row cannot be selected; any other
// row changes nothing.
TEST(CenteredTextButtonTableViewCellTest, ABindingGivesTheTitleAndReplacesTheTap) {
    CenteredTextButtonTableViewCell::registerNib();
    auto cell = std::dynamic_pointer_cast<CenteredTextButtonTableViewCell>(
        veltro::Utils::getViewFromNib(CenteredTextButtonTableViewCell::kNibName));
    ASSERT_TRUE(cell) << "the nib's first view is the cell";
    int taps = 0;
    veltroui::ListRowButtonItem::ButtonParams change;
    change.title = "Change";
    change.action = rizirara::Action::NAV;
    change.buttonTapEventBlock = [&taps] { ++taps; };
    cell->configure(veltroui::ListRowButtonItem::make(change));
    EXPECT_EQ(cell->actionButton()->title(platform::ControlState::normal), std::optional<std::string>("Change"));
    EXPECT_FALSE(cell->isSelectionDisabled());
    cell->actionButton()->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_EQ(taps, 1);

    veltroui::ListRowButtonItem::ButtonParams inactive;
    inactive.title = "Details";
    cell->configure(veltroui::ListRowButtonItem::make(inactive));
    cell->actionButton()->sendActions(platform::ControlEvent::touchUpInside);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(cell->isSelectionDisabled());

    cell->configure(veltroui::ListRowItem::make({.title = "Plain"}));
    EXPECT_EQ(cell->actionButton()->title(platform::ControlState::normal), std::optional<std::string>("Details"));
    platform::Nib::unregisterAll();
}

veltroui::ListRowButtonItem::ButtonParams button(std::optional<veltroui::ListRowStyle> style,
                                                 std::optional<std::string> image = std::nullopt) {
    veltroui::ListRowButtonItem::ButtonParams params;
    params.title = "Show details";
    params.action = rizirara::Action::NAV;
    params.style = style;
    params.imageName = std::move(image);
    return params;
}

// Every binding starts from the nib's spacing and content background: a
// reused cell whose spacing an earlier user changed gets the nib's leading and
// trailing spacing back and the button 5 points tighter above and below; the
// page style puts the page background behind the content only, the cell stays
// white, and the next row without it shows none of it.
TEST(CenteredTextButtonTableViewCellTest, EachBindingRestoresTheNibsSpacingAndBackground) {
    auto cell = CenteredTextButtonTableViewCell::make();
    const platform::EdgeInsets nib = cell->originalSpacing();
    const auto builtBackground = cell->contentView()->backgroundColor();
    struct Case {
        const char* name;
        std::optional<veltroui::ListRowStyle> style;
        std::optional<platform::Color> contentBackground;
    };
    const Case cases[] = {
        {"page style", veltroui::ListRowStyle::style1, veltroui::Colors::appBackgroundColor()},
        {"plain after the page style", veltroui::ListRowStyle::style0, builtBackground},
        {"no style", std::nullopt, builtBackground},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->setSpacing({40, 40, 40, 40});  // a screen's own layout
        cell->actionButton()->setTitleColor(platform::Color::systemRed());
        cell->configure(veltroui::ListRowButtonItem::make(button(c.style)));
        EXPECT_EQ(cell->spacing(), (platform::EdgeInsets{-5, nib.left, -5, nib.right}));
        EXPECT_EQ(cell->contentView()->backgroundColor(), c.contentBackground);
        EXPECT_EQ(cell->backgroundColor(), platform::Color::white());
        EXPECT_EQ(cell->actionButton()->titleColor(platform::ControlState::normal), veltroui::Colors::appBlueColor());
        EXPECT_EQ(cell->actionButton()->titleFont(), veltroui::Fonts::regularRegular());
    }
    EXPECT_NE(nib.left, 40.0);
}

// A row's image is set on the accessory, tinted white, which the binding then
// hides beside the button; a name the application has no picture of leaves
// no picture, not the one of the row bound before.
TEST(CenteredTextButtonTableViewCellTest, TheRowsImageIsSetOnTheAccessoryAndHidden) {
    auto cell = CenteredTextButtonTableViewCell::make();
    struct Case {
        const char* imageName;
        std::optional<std::string> shown;
    };
    for (const auto& c : {Case{"ic_down_arrow", "ic_down_arrow"}, Case{"no_such_picture", std::nullopt}}) {
        SCOPED_TRACE(c.imageName);
        cell->configure(veltroui::ListRowButtonItem::make(button(std::nullopt, c.imageName)));
        const auto& image = cell->accessoryImage()->image();
        EXPECT_EQ(image ? std::optional(image->name) : std::nullopt, c.shown);
        EXPECT_EQ(cell->accessoryImage()->tintColor(), platform::Color::white());
        EXPECT_TRUE(cell->accessoryImage()->isHidden());
    }
}

} // namespace centered_text_button_table_view_cell_tests
