/*
 * Takes one cell through its own calls: configure() gives it an add item's title and press
 * closure, setCustomAccessibility() copies the title into the content view's label, and
 * decorateCell() applies the background and title style for an add item but not for a plain one.
 * The steps share a single cell, so each starts from the state the earlier ones left.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAddPaymentDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/ManagePaymentAddCell.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "tests/support/ShownScreen.hpp"

namespace manage_payment_add_cell_tests {

TEST(ManagePaymentAddCellTest, AnAddItemGivesTitleAndClosureAndOtherItemsChangeNothing) {
    auto loop = platform::TestRunLoop::install();
    auto cell = veltro::ManagePaymentAddCell::make();
    testsupport::ShownScreen shown{cell};
    // Without a closure the button does nothing of its own.
    EXPECT_TRUE(platform::UIDriver::tapButton(cell->addButton()).ok());

    // The closure holds this counter by reference. The earlier tap came before configure() and
    // cannot count, so one tap after it must give exactly 1.
    int pressed = 0;
    auto item = veltro::ListRowAddPaymentDetailItem::make(
        {.id = "ADD", .titleLabel = std::string("Add a card"), .buttonPressedEventBlock = [&pressed] { ++pressed; }});
    cell->configure(item);
    EXPECT_EQ(cell->titleLabel()->text(), "Add a card");
    EXPECT_TRUE(platform::UIDriver::tapButton(cell->addButton()).ok());
    EXPECT_EQ(pressed, 1);

    cell->setCustomAccessibility();
    cell->titleLabel()->setText("Later title");
    EXPECT_EQ(cell->contentView()->accessibilityLabel(), "Add a card") << "the title of the moment it was set";

    // A screen's own title style survives an item of another class.
    cell->titleLabel()->setTextColor(veltroui::Colors::appBlueColor());
    cell->titleLabel()->setFont(veltroui::Fonts::regularMedium());
    // The background is read from the cell instead of being assumed, since the next call must
    // leave it as it was. The blue colour and medium font set above differ from the black and
    // lightXXLarge an add item brings, so a style applied by mistake would show.
    const auto before = cell->backgroundColor();
    cell->decorateCell(veltroui::ListRowItem::make({.id = "OTHER"}));
    EXPECT_EQ(cell->backgroundColor(), before);
    EXPECT_EQ(cell->titleLabel()->textColor(), veltroui::Colors::appBlueColor());
    EXPECT_EQ(cell->titleLabel()->font(), veltroui::Fonts::regularMedium());
    cell->decorateCell(item);
    EXPECT_EQ(cell->backgroundColor(), platform::Color::white());
    EXPECT_EQ(cell->titleLabel()->textColor(), platform::Color::black());
    EXPECT_EQ(cell->titleLabel()->font(), veltroui::Fonts::lightXXLarge());
}

} // namespace manage_payment_add_cell_tests
