/*
 * Shows a row in a table cell, lets the table hand that cell to a second row, and compares the
 * outcome with a cell that has shown the second row alone. The cases supply both rows as
 * factories; the parameterised test builds one table for the reused cell and another for the fresh
 * one, matches the two cells' state as text, then taps the reused cell's buttons. Callbacks report
 * through one file-wide counter, which the test zeroes before tapping. Two plain tests follow: one
 * drives a collection view button's reuse by hand, the other makes a view from each registered nib
 * name and ties those names to table identifiers.
 */
#include "../../ListRowTableFixture.hpp"
#include "ViewStateText.hpp"

#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsView.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneWallFilterView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageIconMessageTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineItemTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageProgressGraphTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow29DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSubTitleItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListrowAppointmentdetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell03.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell04.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/VrtLabelImageTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell05.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell06.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell11.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell12.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowLabelWithCircleViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/ListRowView08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/Views/SwitcherView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/Views/CartSummaryView.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Common/Views/DeviceCellItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRow30TableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRowCircleViewLabel01Cell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/MakePayment/ListRowTermsAndConditionsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/TableViewCells/SelectPaymentTableViewCell.hpp"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace veltro;
using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowStyle;

namespace reused_cells_start_clean_tests {

using I = ListRowCellIdentifier;

// A row shown in a cell, what a screen then did to that cell, and a later row
// of the same kind that gets the same cell again.
struct ReuseCase {
    // Becomes the last part of the gtest name, so it has to be unique in the table and made of
    // letters and digits without spaces or dashes; gtest refuses a duplicate or malformed name
    // when it registers the suite.
    std::string name;
    // A factory and not a ready item, because the case table is built during static
    // initialisation, when identifiers defined in another source file may not be constructed yet.
    // The lambda reads them once the test body runs.
    std::function<std::shared_ptr<ListRowItem>()> first;
    // May be null, and the test checks for that. It gets the cell as its base class, so a case
    // that needs the real class casts by reference; a wrong class then throws std::bad_cast and
    // fails the case instead of skipping the step.
    std::function<void(platform::TableViewCell&)> afterFirst;
    // Called twice, once for the reused cell and once for the fresh one, so the two cells are not
    // configured from one shared item whose state the first showing could have changed.
    std::function<std::shared_ptr<ListRowItem>()> second;
};

// Builds the barest later row. It carries the same identifier, so the table can serve it from the
// same pool of cells, and nothing but a title, so a subtitle, image, button or callback left by
// the earlier row has nothing to overwrite it and shows up in the comparison. An empty style also
// makes the cell find its own way back to the unstyled look.
std::shared_ptr<ListRowItem> plainRow(const veltroui::ListRowCell& cell, std::optional<ListRowStyle> style = {}) {
    return ListRowItem::make({.id = "second", .title = "Second row", .template_ = cell.identifier, .style = style});
}

// Global because the lambdas in the case table capture nothing. It does not tell which callback
// ran; that is enough, since the later rows bring either no callback or one that leaves the
// counter alone, and any count above 0 must come from an earlier row.
int callbacksRun = 0;

// A case earns its place when the first row sets something the second leaves out, or hides
// something the second needs. When adding one, give callbacks that bump callbacksRun to the first
// row alone, or the final check of the test can't tell the rows apart.
const std::vector<ReuseCase> kReuseCases{
    {"AmountOfCell02",
     [] {
         // The later row is a plain item with no amount and no attributed title, so "$84.20" and
         // "Balance" disappear only if the cell drops them itself.
         return ListRowSubTitleItem::make({.id = "first", .rightTitle = "$84.20",
                                           .template_ = I::LIST_ROW_CELL_02.identifier, .style = ListRowStyle::style1,
                                           .attributedTitle = platform::AttributedString("Balance")});
     },
     nullptr, [] { return plainRow(I::LIST_ROW_CELL_02); }},
    {"ActionLookOfCell03",
     [] {
         // The first row brings an image and style3, the second neither, so both the picture and
         // the look tied to the style have to be undone.
         return ListRowItem::make({.id = "first", .title = "View bill", .imageName = "ic_bill",
                                   .template_ = I::LIST_ROW_CELL_03.identifier, .style = ListRowStyle::style3});
     },
     nullptr, [] { return plainRow(I::LIST_ROW_CELL_03); }},
    {"HeaderFontOfCell03",
     [] {
         // Unlike the case before it, the later row names style0 outright. This covers the path
         // where a given style, and not the lack of one, has to replace the earlier look.
         return ListRowItem::make({.id = "first", .title = "Paid", .imageName = "icon-confirm",
                                   .template_ = I::LIST_ROW_CELL_03.identifier, .style = ListRowStyle::style2});
     },
     nullptr, [] { return plainRow(I::LIST_ROW_CELL_03, ListRowStyle::style0); }},
    {"ImageAccessibilityAndDisclosureOfCell04",
     [] {
         // Two sources of leftovers meet here: the row's own subtitle, image and style, and the
         // accessibility set on the cell afterwards by a direct call. Cleaning up what configuring
         // did is therefore not enough to pass.
         return ListRowItem::make({.id = "first", .title = "Lease", .subTitle = "From $20", .imageName = "promo/lease.png",
                                   .template_ = I::LIST_ROW_CELL_04.identifier, .style = ListRowStyle::style3});
     },
     [](platform::TableViewCell& cell) { dynamic_cast<ListRowTableViewCell04&>(cell).setCustomAccessibility(); },
     [] { return plainRow(I::LIST_ROW_CELL_04); }},
    {"CompactKitLookOfCell04",
     [] { return plainRow(I::LIST_ROW_CELL_04, ListRowStyle::style5); }, nullptr,
     [] { return plainRow(I::LIST_ROW_CELL_04); }},
    {"DisclosureOfCell05", [] { return plainRow(I::LIST_ROW_CELL_05, ListRowStyle::style3); }, nullptr,
     [] { return plainRow(I::LIST_ROW_CELL_05); }},
    {"GreySubTitleOfCell06",
     [] {
         // The later row has neither subtitle nor style6, so the "S" line and the look that style6
         // gave it both have to go.
         return ListRowItem::make({.id = "first", .title = "T", .subTitle = "S", .template_ = I::LIST_ROW_CELL_06.identifier,
                                   .style = ListRowStyle::style6});
     },
     nullptr, [] { return plainRow(I::LIST_ROW_CELL_06); }},
    {"MarkerDisabledLookAndCallbackOfCell08",
     [] {
         // The first row is incomplete and carries a prompt, and the cell is then made
         // unselectable from outside. The later row is complete, so the prompt, the disabled state
         // and the edit callback must all be replaced.
         return ListRowBillingAddressItem::make({.id = "first", .title = "Ship to", .editButtonClickedBlock = [] { ++callbacksRun; },
                                                 .isComplete = false, .incompleteText = "Add an address"});
     },
     [](platform::TableViewCell& cell) { dynamic_cast<ListRowTableViewCell08&>(cell).disableSelection(); },
     [] {
         // This row shows a button titled "Change" with an empty callback, so there is something
         // to tap at the end of the test. Were the earlier closure still attached, or run beside
         // the new one, the counter would read 1 and not 0.
         return ListRowBillingAddressItem::make(
             {.id = "second", .title = "Bill to", .style = ListRowStyle::style2, .buttonTitle = "Change",
              .editButtonClickedBlock = [] {}, .isComplete = true});
     }},
    {"AddressTextOfCell08",
     [] {
         // The constructor takes plain strings by position, so two swapped arguments would still
         // compile. The third is empty, which gives the first row an address with a part already
         // missing.
         auto data = std::make_shared<AccountPreferencesBillingViewModel>("Pat", "1 Main", "", "Salem", "OR",
                                                                          "5035550199", "97301");
         return ListRowBillingAddressItem::make({.id = "first", .cardViewData = data, .isComplete = true});
     },
     nullptr,
     [] {
         // Only one part of this address is filled. A cell that wrote the parts it was given and
         // skipped the empty ones would show "2 Elm" together with the earlier "Pat" and "Salem";
         // the comparison with a fresh cell catches such a mix.
         auto partial = std::make_shared<AccountPreferencesBillingViewModel>();
         partial->billingAddress1 = "2 Elm";
         return ListRowBillingAddressItem::make({.id = "second", .cardViewData = partial, .isComplete = true});
     }},
    {"CheckMarkOfCell13",
     [] {
         // accessoryStyle is called on the cell after the row is shown, so both the state it
         // leaves and the look of style4 have to be gone for a later row without a style.
         return ListRowItem::make({.id = "first", .title = "Fast", .template_ = I::LIST_ROW_CELL_13.identifier,
                                   .style = ListRowStyle::style4});
     },
     [](platform::TableViewCell& cell) { dynamic_cast<ListRowTableViewCell13&>(cell).accessoryStyle(); },
     [] { return plainRow(I::LIST_ROW_CELL_13); }},
    {"HiddenLinesOfTheThreeLabelCell",
     [] {
         // This case runs the other way round: the first row lacks the second and third texts, and
         // the later row has them. Labels put away for the first row have to come back, or "Sub"
         // and "Third" would be missing from the reused cell.
         return veltroui::ListRowThreeTextItem::make({.id = "first", .title = "Only a title",
                                                      .template_ = I::THREE_LABEL_CELL.identifier});
     },
     nullptr,
     [] {
         return veltroui::ListRowThreeTextItem::make({.id = "second", .title = "T", .subTitle = "Sub", .subText = "Third",
                                                      .template_ = I::THREE_LABEL_CELL.identifier});
     }},
    {"TextsOfTheThreeLabelCellForAnotherItem",
     [] {
         // Here the later row is a plain item sent to the same cell by its identifier. It has no
         // third text at all, so a cell that updates that label just for three-text items would
         // keep "Third".
         return veltroui::ListRowThreeTextItem::make({.id = "first", .title = "T", .subTitle = "Sub", .subText = "Third",
                                                      .template_ = I::THREE_LABEL_CELL.identifier});
     },
     nullptr, [] { return plainRow(I::THREE_LABEL_CELL); }},
    {"ImageOfTheVerticalCell",
     [] {
         // Both the image and the subtitle are set here and absent from the later row, so the cell
         // has to clear two views that the new item does not mention.
         return ListRowItem::make({.id = "first", .title = "Logo", .subTitle = "Sub", .imageName = "ic_logo",
                                   .template_ = I::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier});
     },
     nullptr,
     [] {
         return ListRowItem::make({.id = "second", .title = "No image", .template_ = I::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier});
     }},
    {"TitlesCallbacksAndBackgroundOfTheTwoButtonCell",
     [] {
         // Both buttons count, so a leftover on either side is noticed. The later row is a plain
         // item without button titles or callbacks, which leaves the cell nothing to replace the
         // old ones with.
         return TwoButtonsDetailItem::make({.id = "first", .style = ListRowStyle::style1, .leftButtonTitle = "Not now",
                                            .rightButtonTitle = "Use Touch ID",
                                            .leftBtnTapEventBlock = [] { ++callbacksRun; },
                                            .rightBtnTapEventBlock = [] { ++callbacksRun; }});
     },
     [](platform::TableViewCell& cell) {
         // The disabled state comes from outside the row's data, so the later row says nothing
         // about it and the cell has to enable the button again on reuse.
         dynamic_cast<TwoButtonsTableViewCell&>(cell).leftButton()->setEnabled(false);
     },
     [] { return plainRow(I::TWO_BUTTON_CELL); }},
    {"TextButtonAndCallbackOfTheTooltipRow",
     [] {
         // The later row comes without a button title or callback. A tooltip button that stayed
         // tappable with the old closure would raise the counter, even if its title had been
         // cleared.
         return ListRow29DetailItem::make({.id = "first", .title = "Lease summary", .template_ = I::LIST_ROW_CELL_11.identifier,
                                           .buttonTitle = "Learn more", .buttonTapEventBlock = [] { ++callbacksRun; }});
     },
     nullptr, [] { return plainRow(I::LIST_ROW_CELL_11); }},
    {"RedDetailAndEditCallbackOfTheEditRow",
     [] {
         // Both rows use style4, so a difference from the fresh cell can't be put down to a change
         // of style. What is left to clear is the detail text, its colour and the edit callback.
         return veltroui::ListRowButtonItem::make({.id = "first", .title = "E-mail", .subTitle = "a@b.example",
                                                   .template_ = I::LIST_ROW_CELL_12.identifier,
                                                   .style = ListRowStyle::style4,
                                                   .buttonTapEventBlock = [] { ++callbacksRun; }});
     },
     nullptr, [] { return plainRow(I::LIST_ROW_CELL_12, ListRowStyle::style4); }},
    {"TitleAndChoicesOfTheAppointmentRow",
     [] {
         // The later row has another id and no title, days or selected day. Had the cell kept the
         // three choices or the mark on "Tue", the row would offer dates its item does not have.
         return ListrowAppointmentdetailItem::make({.id = "APPOINT_DATE", .title = "Pick a day",
                                                    .datesArray = std::vector<std::string>{"Mon", "Tue", "Wed"},
                                                    .defaultSelectedDate = "Tue",
                                                    .template_ = I::LIST_ROW_CELL_14.identifier});
     },
     nullptr,
     [] { return ListrowAppointmentdetailItem::make({.id = "APPOINT_TIME", .template_ = I::LIST_ROW_CELL_14.identifier}); }},
    {"FormerPricesAndPromotionOfThePhoneSpecsCell",
     [] {
         // Both former prices are above the current ones, 34.17 against 29.17 and 99.99 against
         // 50, and the promotion is shown, so every optional part of this cell's price area has
         // something to leave behind.
         return PhoneSpecsModel::make({.itemID = "ITEM-A", .phoneTitle = "Testphone 13", .rating = 4.5,
                                       .dueMonthlyPrice = 29.17, .dueMonthlyStrickthroughPrice = 34.17,
                                       .dueTodayPrice = 50, .dueTodayStrickthroughPrice = 99.99, .hidePromotion = false,
                                       .promotionText = "Includes a monthly device credit"});
     },
     nullptr,
     [] {
         // The monthly prices are equal here, 25 and 25, so there is no reduction to show, and the
         // prices due today are left out altogether. The promotion is hidden and has no text,
         // which means that the earlier text can't be excused as the new row's own.
         return PhoneSpecsModel::make({.itemID = "ITEM-B", .phoneTitle = "Testphone 12", .rating = 4.0,
                                       .dueMonthlyPrice = 25, .dueMonthlyStrickthroughPrice = 25, .hidePromotion = true});
     }},
    {"InlineButtonActionAndStyledTitleOfTheDeviceRow",
     [] {
         // Two closures count here, the right button's and the inline button's, next to a styled
         // title and subtitle.
         return DeviceCellItem::make({.id = "PKG-1", .packageType = "Upgrade", .packageTypeIcon = "upgrade_icon",
                                      .deviceImagePath = "/images/tp13-mid.png", .cancelButtonTitle = "Remove",
                                      .rightButtonTitle = "Edit", .rightButtonClickedBlock = [] { ++callbacksRun; },
                                      .attributedTitle = platform::AttributedString("Testphone 13"),
                                      .attributedSubTitle = platform::AttributedString("Midnight, 256GB"),
                                      .inlineButtonAction = [] { ++callbacksRun; }, .inlineButtonText = "Details"});
     },
     nullptr,
     [] {
         // The "Edit" title is kept but its callback is left out, and the inline button has
         // neither text nor action. The button can thus still be tapped with nothing of its own to
         // run, which exposes a closure kept from PKG-1.
         return DeviceCellItem::make({.id = "PKG-2", .packageType = "New line", .packageTypeIcon = "new_line",
                                      .deviceImagePath = "/images/tp12-blue.png", .cancelButtonTitle = "Remove",
                                      .rightButtonTitle = "Edit",
                                      .attributedTitle = platform::AttributedString("Testphone 12"),
                                      .attributedSubTitle = platform::AttributedString("Blue, 128GB")});
     }},
};

// Holds no state of its own. gtest makes a new fixture object for each case, but the counter is a
// global and outlives them, hence the reset inside the test body.
class ReusedCellsStartClean : public ::testing::TestWithParam<ReuseCase> {};

// Every button in the cell, tapped as a person would.
void tapEveryButton(platform::View& view) {
    // Walks the tree depth first, tapping a button before going into its own subviews. The view
    // passed in is not tapped itself, just what lies beneath it.
    for (const auto& child : view.subviews()) {
        // The result of the tap is not looked at, so a button that takes no tap, for instance a
        // disabled one, doesn't stop or fail the walk.
        if (auto button = std::dynamic_pointer_cast<platform::Button>(child)) platform::UIDriver::tap(button);
        tapEveryButton(*child);
    }
}

// The steps depend on their order: show, disturb, show again, prove the cell is the same one,
// compare, and tap last, because a tap may itself change what the cell shows and would spoil the
// comparison.
TEST_P(ReusedCellsStartClean, AReusedCellShowsNothingOfItsEarlierRow) {
    const auto& c = GetParam();
    list_row_table_fixture::ListRowTable reused;
    reused.show({c.first()});
    auto cell = reused.table->cellForRow({0, 0});
    ASSERT_TRUE(cell);
    if (c.afterFirst) c.afterFirst(*cell);
    reused.show({c.second()});
    // Without this check the test could pass for nothing, as a newly made cell is clean anyway.
    // The local pointer keeps the first cell alive, so an equal pointer can't be a new object at a
    // recycled address.
    ASSERT_EQ(reused.table->cellForRow({0, 0}), cell) << "the table hands the same cell out again";
    EXPECT_EQ(cell->reuseCount(), 1);

    // A second table of its own gives a cell that has had no earlier row. Its state is the
    // expected result, which spares the cases from listing what each cell ought to look like.
    list_row_table_fixture::ListRowTable fresh;
    fresh.show({c.second()});
    auto freshCell = fresh.table->cellForRow({0, 0});
    // typeid gives the runtime class through a reference to a polymorphic object. Naming the
    // references first keeps the smart pointer's operator call out of the operand, which some
    // compilers warn about.
    const auto& freshKind = *freshCell;
    const auto& reusedKind = *cell;
    ASSERT_EQ(typeid(freshKind), typeid(reusedKind));
    // Covers what the text form writes out and no more. Closures can't be compared that way, so
    // the taps below look for them instead.
    EXPECT_EQ(view_state_text::of(*cell), view_state_text::of(*freshCell));

    // Zeroed here because the counter is shared by all cases of the run, and a callback that fired
    // in an earlier case must not count against this one.
    callbacksRun = 0;
    // Comes after the comparison, since it may alter the reused cell alone, and before the taps,
    // since a disabled button could refuse its tap and hide a leftover callback.
    reused.manager->setRightButtonEnabled(true);
    tapEveryButton(*cell);
    EXPECT_EQ(callbacksRun, 0) << "no callback of the earlier row runs";
}

// The generator makes the case name the last part of the test name, for example
// Cells/ReusedCellsStartClean.AReusedCellShowsNothingOfItsEarlierRow/AmountOfCell02, so one case
// can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Cells, ReusedCellsStartClean, ::testing::ValuesIn(kReuseCases),
                         [](const auto& info) { return info.param.name; });

// No collection view takes part: the cell is made from its nib and prepareForReuse is called
// directly, after a title and the selected state have given it something to lose.
TEST(ReusedCellsStartCleanTest, AReusedChoiceButtonLosesItsTitleAndSelectedLook) {
    auto loop = platform::TestRunLoop::install();
    // Has to run before firstView, which finds the view by its registered nib name.
    AppListRowCells::registerAll();
    auto cell = std::dynamic_pointer_cast<ButtonCollectionViewCell>(platform::Nib::firstView(ButtonCollectionViewCell::kNibName));
    ASSERT_TRUE(cell);
    cell->titleLabel()->setText("Tue, Jun 4");
    cell->setSelected(true);
    cell->prepareForReuse();
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_TRUE(cell->imageView()->isHidden());
    EXPECT_EQ(cell->containerView()->borderWidth(), ButtonCollectionViewCell::kBorderWidth);
}

// Every nib name the application registers gives a woken view of its class.
TEST(ApplicationNibsTest, EveryRegisteredNameMakesItsView) {
    auto loop = platform::TestRunLoop::install();
    AppListRowCells::registerAll();
    // The repeated call is part of the test: registering again has to leave the names and views as
    // they were, and the count and the lookups below are made after both calls.
    AppListRowCells::registerAll();
    // Maps a nib name to a test of the view's class. The lambdas return the cast pointer, which
    // std::function turns into a bool, so null means the wrong class; a subclass of the expected
    // one would pass too. A name listed twice is dropped by the map without notice and surfaces as
    // a wrong count below.
    const std::map<std::string, std::function<bool(const platform::View&)>> kinds{
        {ListRowTableViewCell02::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell02*>(&v); }},
        {ListRowTableViewCell03::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell03*>(&v); }},
        {ListRowTableViewCell04::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell04*>(&v); }},
        {ListRowTableViewCell05::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell05*>(&v); }},
        {ListRowTableViewCell06::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell06*>(&v); }},
        {ListRowTableViewCell08::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell08*>(&v); }},
        {ListRowTableViewCell13::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell13*>(&v); }},
        {ListRowThreeLabelTableViewCell::kNibName,
         [](auto& v) { return dynamic_cast<const ListRowThreeLabelTableViewCell*>(&v); }},
        {VrtLabelImageTableViewCell::kNibName,
         [](auto& v) { return dynamic_cast<const VrtLabelImageTableViewCell*>(&v); }},
        {TwoButtonsTableViewCell::kNibName, [](auto& v) { return dynamic_cast<const TwoButtonsTableViewCell*>(&v); }},
        {ButtonCollectionViewCell::kNibName, [](auto& v) { return dynamic_cast<const ButtonCollectionViewCell*>(&v); }},
        {ListRowView08::kNibName, [](auto& v) { return dynamic_cast<const ListRowView08*>(&v); }},
        {SwitcherView::kNibName, [](auto& v) { return dynamic_cast<const SwitcherView*>(&v); }},
        {ListRowTableViewCell11::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell11*>(&v); }},
        {ListRowTableViewCell12::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell12*>(&v); }},
        {ListRowLabelWithCircleViewCell::kNibName,
         [](auto& v) { return dynamic_cast<const ListRowLabelWithCircleViewCell*>(&v); }},
        {ListRowTableViewCell14::kNibName, [](auto& v) { return dynamic_cast<const ListRowTableViewCell14*>(&v); }},
        {ListRowDisclaimerCell::kNibName, [](auto& v) { return dynamic_cast<const ListRowDisclaimerCell*>(&v); }},
        {SubscriberTableViewCell::kNibName, [](auto& v) { return dynamic_cast<const SubscriberTableViewCell*>(&v); }},
        {ListRow30TableViewCell::kNibName, [](auto& v) { return dynamic_cast<const ListRow30TableViewCell*>(&v); }},
        {I::LIST_ROW_CIRCLE_01.nibName,
         [](auto& v) { return dynamic_cast<const ListRowCircleViewLabel01Cell*>(&v); }},
        {SelectPaymentTableViewCell::kNibName,
         [](auto& v) { return dynamic_cast<const SelectPaymentTableViewCell*>(&v); }},
        {ListRowTermsAndConditionsTableViewCell::kNibName,
         [](auto& v) { return dynamic_cast<const ListRowTermsAndConditionsTableViewCell*>(&v); }},
        {I::PHONE_SPECS_CELL.nibName, [](auto& v) { return dynamic_cast<const PhoneSpecsTableViewCell*>(&v); }},
        {PhoneSpecsView::kNibName, [](auto& v) { return dynamic_cast<const PhoneSpecsView*>(&v); }},
        {PhoneWallFilterView::kNibName, [](auto& v) { return dynamic_cast<const PhoneWallFilterView*>(&v); }},
        {I::LIST_ROW_USAGE.nibName, [](auto& v) { return dynamic_cast<const UsageLineTableViewCell*>(&v); }},
        {I::LIST_ROW_USAGE_LINE.nibName, [](auto& v) { return dynamic_cast<const UsageLineItemTableViewCell*>(&v); }},
        {I::LIST_ROW_USAGE_PROGRESS_BAR.nibName,
         [](auto& v) { return dynamic_cast<const UsageProgressGraphTableViewCell*>(&v); }},
        {UsageIconMessageTableViewCell::kNibName,
         [](auto& v) { return dynamic_cast<const UsageIconMessageTableViewCell*>(&v); }},
        {DeviceCell::kNibName, [](auto& v) { return dynamic_cast<const DeviceCell*>(&v); }},
        {CartSummaryView::kNibName, [](auto& v) { return dynamic_cast<const CartSummaryView*>(&v); }},
    };
    // The equal count works together with the lookup in the loop: the loop finds registered names
    // that lack an entry here, and the count finds entries here that are no longer registered. A
    // newly registered cell needs its line in the map.
    ASSERT_EQ(ApplicationListRowCells::nibNames().size(), kinds.size());
    for (const auto& name : ApplicationListRowCells::nibNames()) {
        auto view = veltroui::VeltroUIUtils::getViewFromNib(name);
        ASSERT_TRUE(view) << name;
        // Checked before the call to at(), which would throw std::out_of_range for an unknown
        // name; this way the failure message gives the name.
        ASSERT_TRUE(kinds.contains(name)) << name;
        EXPECT_TRUE(kinds.at(name)(*view)) << name;
    }
    // Each table identifier of these cells names the same nib the cell is registered under.
    for (const auto* cell : {&I::LIST_ROW_CELL_02, &I::LIST_ROW_CELL_03, &I::LIST_ROW_CELL_04, &I::LIST_ROW_CELL_05,
                             &I::LIST_ROW_CELL_06, &I::LIST_ROW_CELL_08, &I::LIST_ROW_CELL_13, &I::THREE_LABEL_CELL,
                             &I::LIST_ROW_VERTICAL_LABEL_IMAGE, &I::TWO_BUTTON_CELL, &I::LIST_ROW_CELL_11, &I::LIST_ROW_CELL_12, &I::LIST_ROW_CELL_14,
                             &I::LIST_ROW_DISCLAIMER, &I::LIST_ROW_30, &I::LIST_ROW_CIRCLE_01, &I::LIST_ROW_SELECT_PAYMENT,
                             &I::PHONE_SPECS_CELL, &I::LIST_ROW_USAGE, &I::LIST_ROW_USAGE_LINE, &I::LIST_ROW_USAGE_PROGRESS_BAR,
                             &I::DEVICE_CELL}) {
        // Asks just whether the nib name is among the registered ones, so an identifier that
        // points at another cell's nib would still pass. The loop goes over pointers, which avoids
        // copying the identifiers.
        EXPECT_TRUE(kinds.contains(cell->nibName)) << cell->identifier;
    }
    // A null view and not an exception is the contract for an unknown name, so callers can test
    // the result.
    EXPECT_FALSE(veltroui::VeltroUIUtils::getViewFromNib("ListRowTableViewCell99")) << "an unknown name gives nothing";
}

} // namespace reused_cells_start_clean_tests
