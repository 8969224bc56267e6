#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageIconMessageTableViewCell.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace usage_icon_message_table_view_cell_tests {

using veltro::UsageIconMessageTableViewCell;
using veltroui::ListRowItem;

// One cell bound to rows in turn, as a reused cell is: the message on the
// black band, the icon from the application's images; a row without an image
// name keeps the icon it had, and a name the application has no image for
// shows none (the view stays in place, nothing is fetched).
TEST(UsageIconMessageTableViewCellTest, EachRowGivesItsMessageAndItsIconOrKeepsTheLastOne) {
    auto cell = std::make_shared<UsageIconMessageTableViewCell>();
    const struct {
        const char* name;
        std::optional<std::string> title;
        std::optional<std::string> imageName;
        std::string message;
        std::optional<platform::Image> icon;
    } cases[] = {
        {"a title and an icon", "Roaming data is on", "amex", "Roaming data is on", platform::Image::named("amex")},
        {"no image name keeps the icon", "Hotspot is off", std::nullopt, "Hotspot is off",
         platform::Image::named("amex")},
        {"no title shows an empty message", std::nullopt, "apple_pay", "", platform::Image::named("apple_pay")},
        {"a name without an image shows none", "Data paused", "no-such-usage-icon", "Data paused", std::nullopt},
        {"a name that looks like a path is no image either", "Data paused", "icons/amex.svg", "Data paused",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->configure(ListRowItem::make({.id = "USAGE_NOTE", .title = c.title, .imageName = c.imageName}));
        EXPECT_EQ(cell->messageText()->text(), c.message);
        EXPECT_EQ(cell->iconImage()->image(), c.icon);
        EXPECT_FALSE(cell->iconImage()->isHidden());
        EXPECT_EQ(cell->iconImage()->tintColor(), platform::Color::black());
        EXPECT_EQ(cell->messageText()->textColor(), platform::Color::white());
        EXPECT_EQ(cell->messageText()->font(), veltroui::Fonts::regularMedium());
        EXPECT_EQ(cell->backgroundColor(), platform::Color::black());
    }
}

// No row leaves the cell as it was: neither its texts nor its look.
TEST(UsageIconMessageTableViewCellTest, NoRowChangesNothing) {
    auto cell = std::make_shared<UsageIconMessageTableViewCell>();
    cell->messageText()->setText("Before");
    cell->messageText()->setTextColor(platform::Color::black());
    cell->configure(nullptr);
    EXPECT_EQ(cell->messageText()->text(), "Before");
    EXPECT_EQ(cell->messageText()->textColor(), platform::Color::black());
    EXPECT_FALSE(cell->iconImage()->tintColor());
    EXPECT_NE(cell->backgroundColor(), platform::Color::black());
}

} // namespace usage_icon_message_table_view_cell_tests
