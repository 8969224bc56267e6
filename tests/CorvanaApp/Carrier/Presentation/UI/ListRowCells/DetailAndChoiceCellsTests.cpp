/*
 * Checks four kinds of list row cell: a detail card with an edit button and an incomplete marker,
 * a choice row with a check mark, a row of three labels, and a column of title, picture and sub
 * title. Most tests hand items to a table and read the views of the resulting cells. The table
 * both configures and decorates a row, so those results cover the two steps together, while direct
 * calls to configure or decorateCell try one step alone. Cards loaded from the nib serve where a
 * test needs one that no table has touched.
 */
#include "../../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/VrtLabelImageTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell13.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowThreeLabelTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <gtest/gtest.h>

using namespace veltro;
using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowStyle;

namespace detail_and_choice_cells_tests {

using I = ListRowCellIdentifier;
using Colors = veltroui::Colors;

// Builds an address in which only the second line and the phone vary. The default phone makes it
// complete; passing nullopt for the phone gives an address with a part missing.
std::shared_ptr<AccountPreferencesBillingViewModel> address(std::optional<std::string> line2,
                                                            std::optional<std::string> phone = "5035550134") {
    auto data = std::make_shared<AccountPreferencesBillingViewModel>();
    data->billingAddress1 = "12 Harbor Way";
    data->billingAddress2 = std::move(line2);
    data->city = "Portland";
    data->state = "OR";
    data->zipcode = "97201";
    data->phoneNumber = std::move(phone);
    return data;
}

// A card made as screens make it, from the nib.
std::shared_ptr<ListRowTableViewCell08> cardFromNib() {
    // The cast gives null when the nib's first view is of another type, so callers assert the
    // result before using it.
    return std::dynamic_pointer_cast<ListRowTableViewCell08>(platform::Nib::firstView(ListRowTableViewCell08::kNibName));
}

// GoogleTest makes a new fixture object for each test, so every test starts with its own table and
// no cell is carried over from another one.
class EditableDetailCellTest : public ::testing::Test {
protected:
    std::shared_ptr<ListRowTableViewCell08> show(std::shared_ptr<ListRowItem> item) {
        return rows.showOne<ListRowTableViewCell08>(std::move(item));
    }
    list_row_table_fixture::ListRowTable rows;
};

TEST_F(EditableDetailCellTest, ACompleteAddressReadsOnThreeLines) {
    // The second line is optional, so its absence does not make the address incomplete. An empty
    // one still counts as present and is joined with its space, which gives "12 Harbor Way " with
    // a trailing blank; an absent one adds neither text nor space.
    struct Case {
        std::optional<std::string> line2;
        std::string text;
    };
    for (const auto& c : std::vector<Case>{
             {"Apt 4", "12 Harbor Way Apt 4\nPortland, OR 97201\n5035550134"},
             {"", "12 Harbor Way \nPortland, OR 97201\n5035550134"},
             {std::nullopt, "12 Harbor Way\nPortland, OR 97201\n5035550134"},
         }) {
        // The cases run one after another on the same table, so each text must come out right
        // whatever the row before it showed.
        auto cell = show(ListRowBillingAddressItem::make(
            {.id = "Address", .title = "Billing", .cardViewData = address(c.line2), .isComplete = true}));
        EXPECT_EQ(cell->subTitleLabel()->text(), c.text);
        EXPECT_FALSE(cell->subTitleLabel()->isHidden());
        EXPECT_EQ(cell->subTitleLabel()->numberOfLines(), 0);
        EXPECT_TRUE(cell->incompleteLabel()->isHidden());
        EXPECT_EQ(cell->titleLabel()->text(), "Billing");
    }
}

// The item says it is complete but its address has no phone number. The three-line text is then
// not written at all, rather than written with a gap, and the label keeps both its earlier text
// and its visibility. The card comes from the nib so that the earlier text is known.
TEST_F(EditableDetailCellTest, AnAddressMissingAPartLeavesTheSubTitleAsItWas) {
    auto cell = cardFromNib();
    ASSERT_TRUE(cell);
    cell->subTitleLabel()->setText("Earlier text");
    cell->configure(ListRowBillingAddressItem::make(
        {.id = "Address", .cardViewData = address("Apt 4", std::nullopt), .isComplete = true}));
    EXPECT_EQ(cell->subTitleLabel()->text(), "Earlier text");
    EXPECT_FALSE(cell->subTitleLabel()->isHidden());
}

TEST_F(EditableDetailCellTest, AnIncompleteAddressShowsTheMarkerAndClosesTheSpaceBelow) {
    // No address is given here: isComplete being false is enough to swap the sub title for the
    // marker.
    auto cell = show(ListRowBillingAddressItem::make({.id = "Address", .isComplete = false}));
    EXPECT_TRUE(cell->subTitleLabel()->isHidden());
    EXPECT_FALSE(cell->incompleteLabel()->isHidden());
    EXPECT_FALSE(cell->incompleteImage()->isHidden());
    // Configuring shows the marker label but gives it no words; a screen supplies them through
    // incompleteUpdate.
    EXPECT_EQ(cell->incompleteLabel()->text(), "");
    EXPECT_EQ(cell->bottom(), 0);
    // reset undoes what the incomplete row did, restoring the bottom spacing and hiding the
    // marker, so that the next row does not inherit the closed space.
    cell->reset();
    EXPECT_EQ(cell->bottom(), ListRowTableViewCell08::kBottomSpacing);
    EXPECT_TRUE(cell->incompleteLabel()->isHidden());
    cell->incompleteUpdate("Add a billing address");
    EXPECT_EQ(cell->incompleteLabel()->text(), "Add a billing address");
    EXPECT_EQ(cell->bottom(), ListRowTableViewCell08::kBottomSpacing) << "the marker text alone keeps the spacing";
}

TEST_F(EditableDetailCellTest, TheEditButtonFollowsTheRowsCallback) {
    // The callbacks add 1, 10 and 100, so the running total shows which of them ran: 1 after the
    // first row, 11 after the second, 111 after the button row. A callback run twice or on the
    // wrong row would give another sum.
    int edits = 0;
    rows.show({ListRowBillingAddressItem::make({.id = "a", .buttonTitle = "Change", .editButtonClickedBlock = [&] { ++edits; },
                                                .isComplete = true}),
               ListRowBillingAddressItem::make({.id = "b", .editButtonClickedBlock = [&] { edits += 10; }}),
               ListRowBillingAddressItem::make({.id = "c", .buttonTitle = "Change", .isComplete = true}),
               veltroui::ListRowButtonItem::make({.id = "d", .title = "E-mail", .subTitle = "pat@example.com",
                                        .buttonTitle = "", .template_ = I::LIST_ROW_CELL_08.identifier,
                                        .buttonTapEventBlock = [&] { edits += 100; }}),
               ListRowItem::make({.id = "e", .title = "PIN", .subTitle = "••••", .template_ = I::LIST_ROW_CELL_08.identifier})});
    auto titled = rows.cellAt<ListRowTableViewCell08>(0);
    EXPECT_EQ(titled->editBtnClicked()->title(platform::ControlState::normal), "Change");
    ASSERT_TRUE(platform::UIDriver::tap(titled->editBtnClicked()));
    EXPECT_EQ(edits, 1);

    // This row has a callback but no button title, so the button falls back to the localized
    // default. It leaves isComplete unset as well, which does not take the button away.
    auto defaulted = rows.cellAt<ListRowTableViewCell08>(1);
    EXPECT_EQ(defaulted->editBtnClicked()->title(platform::ControlState::normal),
              getLocalizedString("AccountPreferences.EditButtonTitle"));
    ASSERT_TRUE(platform::UIDriver::tap(defaulted->editBtnClicked()));
    EXPECT_EQ(edits, 11);

    auto withoutCallback = rows.cellAt<ListRowTableViewCell08>(2);
    EXPECT_TRUE(withoutCallback->editBtnClicked()->isHidden()) << "no callback, no edit button, whatever the title";
    // Calls the handler directly, since a hidden button cannot be tapped: the handler itself must
    // cope with a missing callback.
    withoutCallback->editBtnTapped();
    EXPECT_EQ(edits, 11);

    // The same cell also serves a general button item, whose callback is buttonTapEventBlock
    // instead of editButtonClickedBlock. Only an absent title brings in the default; the empty one
    // given here is kept.
    auto buttonRow = rows.cellAt<ListRowTableViewCell08>(3);
    EXPECT_EQ(buttonRow->editBtnClicked()->title(platform::ControlState::normal), "")
        << "an empty button title still counts as a title";
    EXPECT_EQ(buttonRow->subTitleLabel()->text(), "pat@example.com");
    ASSERT_TRUE(platform::UIDriver::tap(buttonRow->editBtnClicked()));
    EXPECT_EQ(edits, 111);

    // A plain item has no callback to offer, so the cell shows its two texts and hides the button.
    auto plain = rows.cellAt<ListRowTableViewCell08>(4);
    EXPECT_EQ(plain->titleLabel()->text(), "PIN");
    EXPECT_EQ(plain->subTitleLabel()->text(), "••••");
    EXPECT_TRUE(plain->editBtnClicked()->isHidden());
}

TEST_F(EditableDetailCellTest, DisabledAndEnabledLooks) {
    // The row has a callback, so its button is visible to begin with and the hiding seen below
    // comes from disableSelection alone.
    auto cell = show(ListRowBillingAddressItem::make(
        {.id = "a", .style = ListRowStyle::style2, .editButtonClickedBlock = [] {}, .isComplete = true}));
    cell->disableSelection();
    EXPECT_EQ(cell->titleLabel()->textColor(), Colors::disableGray());
    EXPECT_EQ(cell->subTitleLabel()->textColor(), Colors::disableGray());
    EXPECT_TRUE(cell->editBtnClicked()->isHidden());
    EXPECT_FALSE(cell->isUserInteractionEnabled());
    EXPECT_FALSE(platform::UIDriver::tap(cell->editBtnClicked()));

    // Decorating with style 2 must not undo the disabled look, so the grey from disableSelection
    // is still there.
    cell->decorateCell(ListRowItem::make({.id = "s2", .style = ListRowStyle::style2}));
    EXPECT_EQ(cell->titleLabel()->textColor(), Colors::disableGray()) << "style 2 changes nothing";

    // Style 6 goes through resetSelection. The item passed here has no callback, yet the button
    // returns, so its return does not depend on the item handed to decorateCell. Touch stays off,
    // and code that wants the card to react again has to switch interaction on separately.
    cell->decorateCell(ListRowItem::make({.id = "s6", .style = ListRowStyle::style6}));
    EXPECT_EQ(cell->titleLabel()->textColor(), Colors::appBlackColor());
    EXPECT_EQ(cell->subTitleLabel()->textColor(), Colors::appBlackColor());
    EXPECT_FALSE(cell->editBtnClicked()->isHidden());
    EXPECT_FALSE(cell->isUserInteractionEnabled()) << "resetSelection brings back the look, not the touch";
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);
}

// The button is hidden for two different reasons: configure hides it on a row without a callback,
// and disableSelection hides it on a disabled card. resetSelection may undo only the second,
// otherwise a row with nothing to edit would show a button.
TEST_F(EditableDetailCellTest, TheEditButtonComesBackOnlyWhereItEditsSomething) {
    // A table decorates a row without style after configuring it: that must not offer a dead button.
    rows.show({ListRowBillingAddressItem::make({.id = "a", .isComplete = true}),
               ListRowItem::make({.id = "b", .title = "PIN", .template_ = I::LIST_ROW_CELL_08.identifier})});
    EXPECT_TRUE(rows.cellAt<ListRowTableViewCell08>(0)->editBtnClicked()->isHidden());
    EXPECT_TRUE(rows.cellAt<ListRowTableViewCell08>(1)->editBtnClicked()->isHidden());

    // A card whose screen attaches its own action gets its button back after being disabled.
    auto card = cardFromNib();
    // This card is never configured with a row, so no row callback stands behind its button; the
    // action is attached to the button itself. resetSelection must still bring the button back.
    ASSERT_TRUE(card);
    int opened = 0;
    card->editBtnClicked()->addAction(platform::ControlEvent::touchUpInside, [&] { ++opened; });
    card->disableSelection();
    card->resetSelection();
    EXPECT_FALSE(card->editBtnClicked()->isHidden());
}

TEST(CheckCellTest, TheCheckMarkChangesOnlyThroughAccessoryStyle) {
    list_row_table_fixture::ListRowTable rows;
    // The item carries both a plain and an attributed title, and the attributed one wins:
    // "Standard shipping" is shown, not "Plain".
    auto cell = rows.showOne<ListRowTableViewCell13>(ListRowItem::make(
        {.id = "ship", .title = "Plain", .template_ = I::LIST_ROW_CELL_13.identifier, .style = ListRowStyle::style4,
         .attributedTitle = platform::AttributedString("Standard shipping")}));
    EXPECT_EQ(cell->titleLabel()->text(), "Standard shipping");
    EXPECT_EQ(cell->titleLabel()->textColor(), platform::Color::black()) << "any style turns the title black";
    EXPECT_TRUE(cell->accessoryImage()->isHidden()) << "a style 4 row is not checked by configuring it";
    // Traits are a set of bits, so the selected one is masked out and compared with zero. The
    // lambda reads the cell anew on each call and can be used before and after every change.
    const auto chosen = [&cell] {
        return (cell->contentView()->accessibilityTraits() & platform::AccessibilityTraits::selected) != 0;
    };
    EXPECT_FALSE(chosen());
    // Without an argument accessoryStyle checks the row: the image appears and the selected trait
    // is set with it, so the mark on screen and what accessibility reports stay in step.
    cell->accessoryStyle();
    EXPECT_FALSE(cell->accessoryImage()->isHidden());
    EXPECT_EQ(cell->accessoryImage()->image()->name, ListRowTableViewCell13::kCheckImage);
    EXPECT_TRUE(chosen()) << "the checked row says it is the one chosen";
    // Style 6 takes the check away completely. The image is removed as well as hidden, and the
    // selected trait is cleared.
    cell->accessoryStyle(ListRowStyle::style6);
    EXPECT_TRUE(cell->accessoryImage()->isHidden());
    EXPECT_FALSE(cell->accessoryImage()->image());
    EXPECT_FALSE(chosen());

    // This row follows the styled one on the same table, so the black given to that title must not
    // show up on a row without a style.
    auto unstyled = rows.showOne<ListRowTableViewCell13>(
        ListRowItem::make({.id = "x", .title = "T", .template_ = I::LIST_ROW_CELL_13.identifier}));
    EXPECT_NE(unstyled->titleLabel()->textColor(), platform::Color::black()) << "no style keeps the label's colour";
}

TEST(ThreeLabelCellTest, AbsentTextsHideTheirLabelsAndOtherItemsChangeNothing) {
    list_row_table_fixture::ListRowTable rows;
    rows.show({veltroui::ListRowThreeTextItem::make({.id = "full", .title = "Billing", .subTitle = "A charge",
                                                     .subText = "Within a day",
                                                     .template_ = I::THREE_LABEL_CELL.identifier}),
               veltroui::ListRowThreeTextItem::make({.id = "short", .title = "Other",
                                                     .template_ = I::THREE_LABEL_CELL.identifier})});
    auto full = rows.cellAt<ListRowThreeLabelTableViewCell>(0);
    EXPECT_EQ(full->label1()->text(), "Billing");
    EXPECT_EQ(full->label2()->text(), "A charge");
    EXPECT_EQ(full->label3()->text(), "Within a day");
    // The second row leaves out two of its three texts, and only those labels are hidden; the
    // title label stays visible.
    auto shortRow = rows.cellAt<ListRowThreeLabelTableViewCell>(1);
    EXPECT_EQ(shortRow->label1()->text(), "Other");
    EXPECT_TRUE(shortRow->label2()->isHidden());
    EXPECT_TRUE(shortRow->label3()->isHidden());
    EXPECT_FALSE(shortRow->label1()->isHidden());

    // An item that is not a three-text item is ignored as a whole: its title is not taken over,
    // and the labels keep the text and visibility of the row before.
    shortRow->configure(ListRowItem::make({.id = "plain", .title = "Not three texts"}));
    EXPECT_EQ(shortRow->label1()->text(), "Other");
    EXPECT_TRUE(shortRow->label2()->isHidden());
}

TEST(VerticalLabelImageCellTest, ShowsAColumnWithoutASeparator) {
    list_row_table_fixture::ListRowTable rows;
    // The width is set before the row is shown because the separator inset checked at the end
    // depends on how wide the cell is when it is configured.
    rows.table->setFrame({0, 0, 320, 0});
    auto cell = rows.showOne<VrtLabelImageTableViewCell>(ListRowItem::make(
        {.id = "logo", .title = "Express pay", .subTitle = "One tap", .imageName = "ic_express_pay",
         .template_ = I::LIST_ROW_VERTICAL_LABEL_IMAGE.identifier}));
    EXPECT_EQ(cell->titleLabel()->text(), "Express pay");
    EXPECT_EQ(cell->cardsImageView()->image()->name, "ic_express_pay");
    EXPECT_EQ(cell->subTitleLabel()->text(), "One tap");
    EXPECT_EQ(cell->subTitleLabel()->textAlignment(), platform::TextAlignment::center);
    // The table sizes the cell after configuring it; a cell already 320 wide moves its separator past 1320.
    cell->configure(cell->item());
    // The inset is 1000 more than the cell's width of 320, so the separator would start far beyond
    // the right edge and is not seen.
    EXPECT_EQ(cell->separatorInset().left, 1320);
}

} // namespace detail_and_choice_cells_tests
