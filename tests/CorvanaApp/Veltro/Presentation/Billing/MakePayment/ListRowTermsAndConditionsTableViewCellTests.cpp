#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTermsAndConditionsItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/ListRowTermsAndConditionsTableViewCell.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/TextView.hpp"

namespace list_row_terms_and_conditions_table_view_cell_tests {

using veltro::ListRowTermsAndConditionsItem;
using veltro::ListRowTermsAndConditionsTableViewCell;

std::shared_ptr<ListRowTermsAndConditionsTableViewCell> loadTermsCell() {
    veltro::AppListRowCells::registerAll();
    auto view = veltro::Utils::getViewFromNib(ListRowTermsAndConditionsTableViewCell::kNibName);
    auto cell = std::dynamic_pointer_cast<ListRowTermsAndConditionsTableViewCell>(view);
    if (cell) cell->awakeFromNib();
    return cell;
}

// The first "terms" of the sentence is the link; a tap runs the row's block
// once and never opens anything outside the application.
TEST(ListRowTermsAndConditionsTableViewCellTest, OnlyTheFirstPhraseIsALinkAndItsTapRunsTheBlock) {
    platform::Application::resetShared();
    auto cell = loadTermsCell();
    ASSERT_TRUE(cell);
    int taps = 0;
    cell->configure(ListRowTermsAndConditionsItem::make({.id = "TERMS",
                                                         .title = "I accept the terms; the terms apply.",
                                                         .subTitle = "terms",
                                                         .ternsAndConditionsTapEventBlock = [&] { ++taps; }}));
    const auto& text = *cell->termsAndConditionsTextView()->attributedText();
    EXPECT_EQ(text.links().size(), 1u);
    EXPECT_EQ(text.linkAt(text.string().find("terms")), std::string());
    EXPECT_FALSE(text.linkAt(text.string().rfind("terms")));
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);
    ASSERT_TRUE(cell->termsAndConditionsTextView()->userTapLink(""));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
}

// Without a block a tap on the link does nothing; a row of another kind
// leaves the text as it was.
TEST(ListRowTermsAndConditionsTableViewCellTest, WithoutABlockATapDoesNothingAndOtherRowsLeaveTheText) {
    platform::Application::resetShared();
    auto cell = loadTermsCell();
    ASSERT_TRUE(cell);
    cell->configure(ListRowTermsAndConditionsItem::make({.id = "TERMS", .title = "See terms.", .subTitle = "terms"}));
    cell->configure(veltroui::ListRowItem::make({.id = "OTHER", .title = "Other"}));
    EXPECT_EQ(cell->termsAndConditionsTextView()->text(), "See terms.");
    EXPECT_TRUE(cell->termsAndConditionsTextView()->userTapLink(""));
    EXPECT_TRUE(platform::Application::shared()->openedURLs().empty());
}

// An item with only an id shows no sentence and no link. The cell takes the
// item's block as it is configured: a block put on the item afterwards runs
// once the cell is configured with the item again.
TEST(ListRowTermsAndConditionsTableViewCellTest, AnEmptyItemShowsNothingAndANewBlockCountsOnceConfiguredAgain) {
    platform::Application::resetShared();
    auto cell = loadTermsCell();
    ASSERT_TRUE(cell);
    cell->configure(ListRowTermsAndConditionsItem::make({.id = "TERMS"}));
    EXPECT_EQ(cell->termsAndConditionsTextView()->text(), "");
    EXPECT_TRUE(cell->termsAndConditionsTextView()->attributedText()->links().empty());

    std::string ran;
    auto item = ListRowTermsAndConditionsItem::make(
        {.id = "TERMS", .title = "See terms.", .subTitle = "terms", .ternsAndConditionsTapEventBlock = [&] { ran += "a"; }});
    cell->configure(item);
    item->ternsAndConditionsTapEventBlock = [&] { ran += "b"; };
    ASSERT_TRUE(cell->termsAndConditionsTextView()->userTapLink(""));
    cell->configure(item);
    ASSERT_TRUE(cell->termsAndConditionsTextView()->userTapLink(""));
    EXPECT_EQ(ran, "ab");
}

} // namespace list_row_terms_and_conditions_table_view_cell_tests
