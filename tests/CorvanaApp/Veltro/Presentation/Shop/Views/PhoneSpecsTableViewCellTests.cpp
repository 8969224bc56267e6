/*
 * Shows phone cards as rows of a list-row table and reads their prices, promotion, picture and
 * stars back from the views; a last test loads the filter bar alone. Data takes one path: phone()
 * fills the fields, PhoneSpecsModel::make turns them into a row item, and PhoneTable::show
 * displays it and returns the cell. Calling show twice on one PhoneTable puts the second device
 * into the first one's cell, which is how the tests look for leftovers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Formatters.hpp"
#include "VeltroUICommon/Views/FloatRatingView.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro::testing {
namespace phone_specs_table_view_cell_tests {

// A list-row table 375 points wide, shown, with the application's cells.
struct PhoneTable {
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 0});
    std::shared_ptr<ListRowTableViewManager> manager = std::make_shared<ListRowTableViewManager>();
    // Its initialiser reads table, so it must stay declared after it. Being last, it is also
    // destroyed first, while the table and the loop still exist.
    testsupport::ShownScreen shown{table};

    PhoneTable() {
        // The provider is registered on a shared instance, so it outlives this table; each new
        // PhoneTable registers one again.
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
        AppListRowCells::registerAll();
        manager->setTableView(table);
        // Takes no table as an argument, so the manager must have been given one by now.
        manager->registerTableViewCell();
    }
    // Replaces the whole list with one section holding one row, then reads that row back. The
    // result is null when the row's cell is of another type, so callers assert on it before they
    // use the card.
    std::shared_ptr<PhoneSpecsTableViewCell> show(const std::shared_ptr<veltroui::ListRowItem>& item) {
        manager->displayActionListRow({veltroui::ListRowSection("", {item})});
        return std::dynamic_pointer_cast<PhoneSpecsTableViewCell>(table->cellForRow({0, 0}));
    }
};

// The amounts come in pairs, each price followed by its former price: phone(29.17, 34.17, 50,
// 99.99, false) is 29.17 a month, formerly 34.17, and 50 today, formerly 99.99, with the promotion
// shown. All four are doubles, so a swapped pair compiles without a word.
PhoneSpecsFields phone(double monthly, double formerMonthly, double today, double formerToday, bool hidePromotion) {
    PhoneSpecsFields fields;
    fields.itemID = "ITEM-1";
    fields.phoneImageName = "/content/dam/veltro/devices/ITEM-1";
    fields.phoneTitle = "Testphone 13";
    fields.rating = 4.5;
    fields.dueMonthlyText = "Due monthly";
    fields.dueMonthlyPrice = monthly;
    fields.dueMonthlyStrickthroughPrice = formerMonthly;
    fields.dueTodayText = "Due today";
    fields.dueTodayPrice = today;
    fields.dueTodayStrickthroughPrice = formerToday;
    fields.hidePromotion = hidePromotion;
    // Filled in even when hidePromotion is true, so a card that hides its promotion does so
    // because of the flag and not for want of text.
    fields.promotionText = "Includes a monthly device credit";
    fields.placeholderImage = "ic_phone_placeholder";
    return fields;
}

// The former prices show struck through only when they differ from the price.
struct FormerPriceCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    PhoneSpecsFields fields;
    // Whether the former price is expected to be visible, not whether one is given: each case
    // gives both.
    bool monthlyShown;
    bool todayShown;
};

// What counts is that the two amounts differ, not which is larger. 29.17 against 29.17 hides the
// former price, 34.17 against 29.17 shows it, and the last case shows both although the prices
// went up.
const FormerPriceCase kFormerPriceCases[] = {
    {"EqualPricesShowNoFormerPrice", phone(29.17, 29.17, 0, 0, true), false, false},
    {"OnlyTheMonthlyPriceDiffers", phone(29.17, 34.17, 0, 0, true), true, false},
    {"OnlyTheDueTodayPriceDiffers", phone(29.17, 29.17, 50, 99.99, true), false, true},
    {"AHigherPriceThanBeforeShowsToo", phone(34.17, 29.17, 99.99, 50, true), true, true},
};

class PhoneSpecsFormerPrices : public ::testing::TestWithParam<FormerPriceCase> {};

TEST_P(PhoneSpecsFormerPrices, TheFormerPriceShowsStruckThroughWhenItDiffers) {
    const auto& c = GetParam();
    PhoneTable wall;
    auto cell = wall.show(PhoneSpecsModel::make(c.fields));
    ASSERT_TRUE(cell && cell->phoneView());
    const auto& card = *cell->phoneView();
    // The expected text comes from the formatter and not from a literal, so this checks which
    // amount is shown and leaves the currency format to the formatter.
    EXPECT_EQ(card.dueMonthlyPrice()->text(), veltroui::Formatters::formatForCurrencyDisplay(c.fields.dueMonthlyPrice));
    EXPECT_EQ(card.dueTodayPrice()->text(), veltroui::Formatters::formatForCurrencyDisplay(c.fields.dueTodayPrice));
    EXPECT_EQ(!card.dueMonthlyStrickthroughPrice()->isHidden(), c.monthlyShown);
    EXPECT_EQ(!card.dueTodayStrickthroughPrice()->isHidden(), c.todayShown);
    if (c.monthlyShown) {
        ASSERT_TRUE(card.dueMonthlyStrickthroughPrice()->attributedText());
        EXPECT_EQ(card.dueMonthlyStrickthroughPrice()->attributedText()->string(),
                  veltroui::Formatters::formatForCurrencyDisplay(c.fields.dueMonthlyStrickthroughPrice));
        // The style is read at the first character only.
        EXPECT_TRUE(card.dueMonthlyStrickthroughPrice()->attributedText()->attributesAt(0).strikethrough);
    }
}

INSTANTIATE_TEST_SUITE_P(Prices, PhoneSpecsFormerPrices, ::testing::ValuesIn(kFormerPriceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A cell that showed a discounted device with its promotion, reused for a
// device without either, shows neither; the promotion spacing follows.
TEST(PhoneSpecsTableViewCellTest, AReusedCellCarriesNothingOverFromADiscountedDevice) {
    PhoneTable wall;
    // The fullest card comes first: both former prices and the promotion are visible, so each one
    // has something to hide when the cell is used again.
    auto cell = wall.show(PhoneSpecsModel::make(phone(29.17, 34.17, 50, 99.99, false)));
    ASSERT_TRUE(cell && cell->phoneView());
    auto& card = *cell->phoneView();
    EXPECT_FALSE(card.promotionStackView()->isHidden());
    EXPECT_EQ(card.promoBottomConstraint().constant, 10.0);
    EXPECT_EQ(card.promotionText()->text(), "Includes a monthly device credit");

    auto reused = wall.show(PhoneSpecsModel::make(phone(20, 20, 0, 0, true)));
    // The checks below read through card, which belongs to the first cell. With another cell they
    // would look at the old device, so this has to be fatal.
    ASSERT_EQ(reused, cell) << "the table hands the same cell out again";
    EXPECT_TRUE(card.dueMonthlyStrickthroughPrice()->isHidden());
    EXPECT_TRUE(card.dueTodayStrickthroughPrice()->isHidden());
    EXPECT_TRUE(card.promotionStackView()->isHidden());
    // The constraint changes sign with the promotion: 10 while it shows, -10 once it is hidden.
    // Hiding the stack view without resetting it would leave the spacing of the earlier device.
    EXPECT_EQ(card.promoBottomConstraint().constant, -10.0);
}

// The picture loads from the content server by its path, the placeholder
// showing meanwhile; a rating that is no number shows no stars.
TEST(PhoneSpecsTableViewCellTest, ThePlaceholderShowsWhileThePictureLoadsAndNoRatingShowsNoStars) {
    PhoneTable wall;
    // Kept in a variable so that the second half can change the rating and nothing else.
    auto fields = phone(20, 20, 0, 0, true);
    auto cell = wall.show(PhoneSpecsModel::make(fields));
    ASSERT_TRUE(cell && cell->phoneView());
    auto& card = *cell->phoneView();
    EXPECT_NE(card.phoneImage()->remoteURL().find("/content/dam/veltro/devices/ITEM-1"), std::string::npos);
    // The loop has not been run since the row was shown, so the load has had no chance to finish.
    // Running it before this line could change what the picture shows.
    EXPECT_EQ(card.phoneImage()->image(), platform::Image::named("ic_phone_placeholder"));
    EXPECT_FALSE(card.ratingView()->isHidden());
    EXPECT_DOUBLE_EQ(card.ratingView()->rating(), 4.5);

    // NaN compares unequal to everything, itself included, so it can't be found with ==. The stars
    // were visible for 4.5 just above, so hiding them must be the work of this second show.
    fields.rating = std::numeric_limits<double>::quiet_NaN();
    // The returned cell is not needed: card still refers to the one that the table fills again.
    wall.show(PhoneSpecsModel::make(fields));
    EXPECT_TRUE(card.ratingView()->isHidden());
}

// Another kind of row leaves the card as it was.
TEST(PhoneSpecsTableViewCellTest, AnotherItemChangesNothingInTheCard) {
    PhoneTable wall;
    auto cell = wall.show(PhoneSpecsModel::make(phone(29.17, 34.17, 0, 0, false)));
    ASSERT_TRUE(cell && cell->phoneView());
    // Configured directly and not through show(), so that the foreign item reaches this very cell.
    // The title and the former price of 34.17 must both survive it.
    cell->configure(veltroui::ListRowItem::make({.id = "OTHER", .title = std::string("Other")}));
    EXPECT_EQ(cell->phoneView()->phoneTitle()->text(), "Testphone 13");
    EXPECT_FALSE(cell->phoneView()->dueMonthlyStrickthroughPrice()->isHidden());
}

// From its nib the bar's buttons and arrows are tinted blue; a tap does
// nothing until the wall gives the buttons their actions.
TEST(PhoneWallFilterViewTest, TheBarIsTintedAndItsButtonsWaitForTheirActions) {
    // Held in a variable to keep the loop alive until the bar and its screen, declared later, are
    // gone.
    auto loop = platform::TestRunLoop::install();
    PhoneWallFilterView::registerNib();
    auto bar = std::dynamic_pointer_cast<PhoneWallFilterView>(platform::Nib::firstView(PhoneWallFilterView::kNibName));
    ASSERT_TRUE(bar);
    const auto blue = veltroui::Colors::appBlueColor();
    EXPECT_EQ(bar->filterButton()->tintColor(), blue);
    EXPECT_EQ(bar->sortButton()->tintColor(), blue);
    EXPECT_EQ(bar->filterDownArrow()->tintColor(), blue);
    EXPECT_EQ(bar->sortDownArrow()->tintColor(), blue);
    // The colours are read before the bar is on any screen, so they must come from loading the nib
    // and not from being shown.
    testsupport::ShownScreen shown{bar};
    EXPECT_TRUE(platform::UIDriver::tapButton(bar->filterButton()).ok());
    EXPECT_TRUE(platform::UIDriver::tapButton(bar->sortButton()).ok());
}

} // namespace phone_specs_table_view_cell_tests
} // namespace veltro::testing
