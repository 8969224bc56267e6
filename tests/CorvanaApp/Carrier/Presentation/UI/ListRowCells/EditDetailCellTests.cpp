/*
 * Shows single rows through ListRowTableViewCell12 in a fixture table and checks the texts,
 * colours and edit button that come out. Rows are built by the address helpers or inside a case
 * table, handed to the fixture, and the returned cell is read and tapped. The row callbacks report
 * through one shared counter, which the loop zeroes before it taps. Each test calls registerAll
 * before it builds its table, then keeps that one table for all its rows, so state left by an
 * earlier row would show up.
 */
#include "../../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell12.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <gtest/gtest.h>

namespace veltro {
namespace edit_detail_cell_tests {

using I = veltroui::ListRowCellIdentifier;
using list_row_table_fixture::ListRowTable;

// Lives at namespace level so that the captureless lambdas stored in the rows can reach it. It
// keeps its value from case to case, so it has to be zeroed before a tap is counted.
int editTaps = 0;

// A missing second line and an empty one are different input: nullopt gives "1 Main St", while ""
// gives "1 Main St " with a trailing space. Without a phone number the cell shows no address at
// all.
std::shared_ptr<AccountPreferencesBillingViewModel> address(std::optional<std::string> line2,
                                                            std::optional<std::string> phone) {
    auto data = std::make_shared<AccountPreferencesBillingViewModel>();
    data->billingAddress1 = "1 Main St";
    data->billingAddress2 = std::move(line2);
    data->city = "Springfield";
    data->state = "IL";
    data->zipcode = "62701";
    data->phoneNumber = std::move(phone);
    return data;
}

// The callback is set for every address, so when a case expects no button the reason lies in the
// address data.
std::shared_ptr<veltroui::ListRowItem> addressRow(std::shared_ptr<AccountPreferencesBillingViewModel> data) {
    auto item = ListRowBillingAddressItem::make(
        {.id = "Address", .title = "Billing address", .cardViewData = std::move(data), .editButtonClickedBlock = [] { ++editTaps; }});
    item->template_ = I::LIST_ROW_CELL_12.identifier;
    // Appears only when the address is not shown: the case without a phone expects this text, the
    // cases with one expect the three address lines.
    item->subTitle = "Fallback detail";
    return item;
}

struct EditCase {
    std::string name;
    // A factory, so each item is made when its case runs and not when the table is built.
    std::function<std::shared_ptr<veltroui::ListRowItem>()> row;
    std::string title;
    std::string detail;
    bool button;
    // Kept apart from button because the two can differ: a button row without a callback still
    // offers its button, yet a tap on it adds 0.
    int tapsPerTap;
};

// What each kind of row shows, and whether its edit button is offered and
// runs the row's callback; a cell that showed a row without the button
// offers it again for the next row that has one.
TEST(ListRowTableViewCell12, EachKindOfRowShowsItsDetailAndEditButton) {
    ApplicationListRowCells::registerAll();
    // The order matters: the address without a phone, which has no button, comes right before a
    // button row that must offer it again.
    const std::vector<EditCase> cases{
        {"address on two lines", [] { return addressRow(address(std::nullopt, "(217) 555-0100")); }, "Billing address",
         "1 Main St\nSpringfield, IL 62701\n(217) 555-0100", true, 1},
        {"address with an empty second line", [] { return addressRow(address("", "2175550100")); }, "Billing address",
         "1 Main St \nSpringfield, IL 62701\n2175550100", true, 1},
        {"address with suite", [] { return addressRow(address("Apt 4", "2175550100")); }, "Billing address",
         "1 Main St Apt 4\nSpringfield, IL 62701\n2175550100", true, 1},
        {"address without phone", [] { return addressRow(address(std::nullopt, std::nullopt)); }, "Billing address",
         "Fallback detail", false, 0},
        {"button row without detail",
         [] {
             // The button title differs from the localized edit title on purpose, so the title
             // check below would fail if the row's own title were used.
             return veltroui::ListRowButtonItem::make({.id = "mail", .title = "E-mail", .buttonTitle = "Not shown",
                                                       .template_ = I::LIST_ROW_CELL_12.identifier,
                                                       .buttonTapEventBlock = [] { ++editTaps; }});
         },
         "E-mail", "", true, 1},
        {"button row without callback",
         [] {
             return veltroui::ListRowButtonItem::make(
                 {.id = "mail", .title = "E-mail", .subTitle = "a@b.example", .template_ = I::LIST_ROW_CELL_12.identifier});
         },
         "E-mail", "a@b.example", true, 0},
        {"plain row",
         [] {
             return veltroui::ListRowItem::make(
                 {.id = "p", .title = "Name", .subTitle = "Ann Lee", .template_ = I::LIST_ROW_CELL_12.identifier});
         },
         "Name", "Ann Lee", false, 0},
    };
    ListRowTable rows;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = rows.showOne<ListRowTableViewCell12>(c.row());
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel()->text(), c.title);
        EXPECT_EQ(cell->subTitleLabel()->text(), c.detail);
        // Zero lifts the line limit; the address needs three lines.
        EXPECT_EQ(cell->subTitleLabel()->numberOfLines(), 0);
        EXPECT_EQ(cell->editBtnClicked()->title(platform::ControlState::normal),
                  getLocalizedString("AccountPreferences.EditButtonTitle"))
            << "the button keeps its own title";
        EXPECT_EQ(platform::UIDriver::canInteract(*cell->editBtnClicked()), c.button);
        // Zeroed here so taps from earlier cases don't count. Rows without a button are not
        // tapped, and the check after the tap then expects 0.
        editTaps = 0;
        if (c.button) {
            ASSERT_TRUE(platform::UIDriver::tap(cell->editBtnClicked()).ok());
        }
        EXPECT_EQ(editTaps, c.tapsPerTap);
    }
}

// The red style turns both labels red in the title style; no style leaves
// their look alone, also in a cell that showed a red row before.
TEST(ListRowTableViewCell12, TheRedStyleColoursBothLabels) {
    ApplicationListRowCells::registerAll();
    ListRowTable rows;
    auto row = [](std::optional<veltroui::ListRowStyle> style) {
        return veltroui::ListRowItem::make({.id = "r", .title = "Past due", .subTitle = "Pay now",
                                            .template_ = I::LIST_ROW_CELL_12.identifier, .style = style});
    };
    auto plain = rows.showOne<ListRowTableViewCell12>(row(std::nullopt));
    // Both values are copied before the red row is shown, because the table may restyle this very
    // cell for it.
    const auto titleColor = plain->titleLabel()->textColor();
    const auto detailStyle = plain->subTitleLabel()->style();
    auto red = rows.showOne<ListRowTableViewCell12>(row(veltroui::ListRowStyle::style4));
    for (const auto& label : {red->titleLabel(), red->subTitleLabel()}) {
        EXPECT_EQ(label->style(), ornamentable::FontStyle::CellTitle);
        EXPECT_EQ(label->textColor(), veltroui::Colors::appRedColor());
    }
    // Back to no style after red: anything style4 left behind on the title colour or the detail
    // style would differ from the copies taken first.
    auto again = rows.showOne<ListRowTableViewCell12>(row(std::nullopt));
    EXPECT_EQ(again->titleLabel()->textColor(), titleColor);
    EXPECT_EQ(again->subTitleLabel()->style(), detailStyle);
}

} // namespace edit_detail_cell_tests
} // namespace veltro
