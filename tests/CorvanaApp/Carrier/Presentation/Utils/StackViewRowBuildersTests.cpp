/*
 * Adds rows to a vertical stack view through StackViewRowBuilders and checks what each call leaves
 * on the page. A builder makes a cell, puts the cell's content view, or a card around it, among
 * the stack's arranged subviews, and returns the cell so that the caller can set it up. The tests
 * therefore look at both sides: the returned cell for fonts, colours and texts, and the stack for
 * order, count and height. A null cell means that the row could not be built. Each test installs a
 * test run loop before it makes its stack, and no stack is shared, so counts start from an empty
 * page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell08.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField02TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/TextfieldInfoButtonTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StackViewRowBuilders.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "VeltroUICommon/Views/ExpandableView.hpp"

namespace veltro {
namespace stack_view_row_builders_tests {

using ornamentable::FontStyle;
using veltroui::FontStyles;

// Hands out a new, empty stack at each call, so positions and counts in one test do not depend on
// rows added by another.
std::shared_ptr<platform::StackView> page() {
    auto stack = std::make_shared<platform::StackView>();
    stack->setAxis(platform::StackView::Axis::vertical);
    return stack;
}

TEST(StackViewRowBuilders, TextRowsComeInThePageStyleAndCardRowsInACard) {
    auto loop = platform::TestRunLoop::install();
    auto stack = page();
    auto plain = StackViewRowBuilders::addTextFieldView(*stack);
    // An ASSERT, because the cell is dereferenced right below and a failed builder returns null.
    ASSERT_TRUE(plain);
    // The page holds the cell's content view, not the cell itself, so that view is what the stack
    // is compared with.
    EXPECT_EQ(stack->arrangedSubviews().back(), plain->contentView());
    EXPECT_FALSE(plain->showHeadPlaceHolder());
    EXPECT_EQ(plain->textboxEntry()->font(), FontStyles::GetFont(FontStyle::CellTitle));
    EXPECT_EQ(plain->contentView()->backgroundColor(), veltroui::Colors::appWhiteColor());

    // The second argument asks for a card. It also switches on the head placeholder, which the
    // plain row above leaves off.
    auto card = StackViewRowBuilders::addTextFieldView(*stack, true);
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->showHeadPlaceHolder());
    // In card form the last arranged subview is the wrapper, and the cell's content view sits one
    // level deeper. The cast gives null for a bare row, which the next line reports.
    auto wrapper = std::dynamic_pointer_cast<veltroui::CardView>(stack->arrangedSubviews().back());
    ASSERT_TRUE(wrapper) << "a card, not the bare row";
    EXPECT_EQ(wrapper->contentView(), card->contentView());

    auto info = StackViewRowBuilders::addTextFieldWithInfoButtonView(*stack, true);
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->showHeadPlaceHolder());
    EXPECT_EQ(info->textboxEntry()->textColor(), veltroui::Colors::appBlackColor());

    auto labelled = StackViewRowBuilders::addTextFieldWithLabelView(*stack);
    ASSERT_TRUE(labelled);
    EXPECT_EQ(labelled->nameLabel()->font(), FontStyles::GetFont(FontStyle::Body1));
    auto labelledInfo = StackViewRowBuilders::addTextFieldWithInfoAndWithLabel(*stack);
    ASSERT_TRUE(labelledInfo);
    EXPECT_TRUE(labelledInfo->infoButton());
    auto toggle = StackViewRowBuilders::addSwitchView(*stack);
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->switchTitle()->labelStyle, "Body1");
    // One row for each builder call so far: plain, card, info, labelled, labelled with info, and
    // switch. A card counts as one subview, together with the row inside it.
    EXPECT_EQ(stack->arrangedSubviews().size(), 6u);
    // Releasing a returned cell leaves its row on the page.
    plain.reset();
    EXPECT_EQ(stack->arrangedSubviews().size(), 6u);
}

TEST(StackViewRowBuilders, HeadersAndTitles) {
    auto loop = platform::TestRunLoop::install();
    auto stack = page();
    auto sales = StackViewRowBuilders::addSalesHeader(*stack, "Choose a plan");
    ASSERT_TRUE(sales);
    // A sales header takes three places in the stack: a spacer 5 high, the header itself and a
    // spacer 10 high. Code that counts rows or inserts by index has to allow for the spacers. The
    // ASSERT guards the indexing below.
    ASSERT_EQ(stack->arrangedSubviews().size(), 3u);
    EXPECT_EQ(stack->arrangedSubviews()[0]->layoutHints().height, 5.0);
    EXPECT_EQ(stack->arrangedSubviews()[1], sales->contentView());
    EXPECT_EQ(stack->arrangedSubviews()[2]->layoutHints().height, 10.0);
    EXPECT_EQ(sales->titleLabel()->text(), "Choose a plan");
    // Without a subtitle the label may be hidden or taken out of its parent; either way it does
    // not show, and both are accepted.
    EXPECT_TRUE(sales->subtitleLabel()->isHidden() || !sales->subtitleLabel()->superview());

    auto withSubtitle = StackViewRowBuilders::addSalesHeader(*stack, std::nullopt, "Monthly or in full");
    // A missing title leaves the label without attributed text, while the subtitle passed beside
    // it is still set.
    EXPECT_FALSE(withSubtitle->titleLabel()->attributedText());
    EXPECT_EQ(withSubtitle->subtitleLabel()->text(), "Monthly or in full");

    auto untitled = StackViewRowBuilders::addSectionTitle(*stack, std::nullopt);
    ASSERT_TRUE(untitled) << "a section title without text still adds its row";
    EXPECT_EQ(untitled->titleLabel()->text(), "");
    auto section = StackViewRowBuilders::addSectionTitle(*stack, "Shipping");
    EXPECT_EQ(section->titleLabel()->text(), "Shipping");
    EXPECT_EQ(section->titleLabel()->textAlignment(), platform::TextAlignment::left);

    auto header = StackViewRowBuilders::addHeaderWithSubTitle(*stack, "Profile");
    EXPECT_EQ(header->contentView()->layoutHints().height, veltroui::VeltroUIConstants::HEADER_WITH_SUBTITLE_HEIGHT);
    EXPECT_EQ(header->titleLabel()->font(), FontStyles::GetFont(FontStyle::H3));
    // For these three builders the test asks only that a cell comes back; their look is not
    // checked here.
    EXPECT_TRUE(StackViewRowBuilders::addHeaderWithoutSubtitle(*stack, "Billing"));
    EXPECT_TRUE(StackViewRowBuilders::addLabelView(*stack));
    EXPECT_TRUE(StackViewRowBuilders::addExpandableView(*stack));
}

TEST(StackViewRowBuilders, AButtonRowIsAppendedOrPutInPlace) {
    auto loop = platform::TestRunLoop::install();
    auto stack = page();
    StackViewRowBuilders::addHeaderWithoutSubtitle(*stack, "Summary");
    // The first call gives no index and appends, the second gives 0 and goes to the front. With
    // the header added before them, the page reads: first, header, last.
    auto last = StackViewRowBuilders::addButtonView(*stack);
    auto first = StackViewRowBuilders::addButtonView(*stack, 0);
    ASSERT_TRUE(last && first);
    EXPECT_EQ(stack->arrangedSubviews().front(), first->contentView());
    EXPECT_EQ(stack->arrangedSubviews().back(), last->contentView());
    EXPECT_EQ(last->contentView()->layoutHints().height, veltroui::VeltroUIConstants::SINGLE_BUTTON_HEIGHT);
}

// A button row is exactly as tall as its button: the button starts at the
// row's top, so none of it is cut off, also after an item restyles the row.
TEST(StackViewRowBuilders, AButtonRowShowsItsWholeButtonWhateverItsItem) {
    auto loop = platform::TestRunLoop::install();
    auto stack = page();
    auto row = StackViewRowBuilders::addButtonView(*stack);
    ASSERT_TRUE(row);
    // The same row is configured twice, first without a style and then with style2, so the second
    // pass also covers a row that has already been set up once.
    for (auto style : {std::optional<veltroui::ListRowStyle>{}, std::optional(veltroui::ListRowStyle::style2)}) {
        row->configure(veltroui::ListRowButtonItem::make({.id = "pay", .buttonTitle = "Pay", .style = style}));
        // The renderer places the button inside the row's margins.
        const auto rowHints = row->contentView()->layoutHints();
        const auto button = row->button()->layoutHints();
        // Both heights are optional, and dereferencing an empty optional is undefined, so the test
        // stops here if either is missing.
        ASSERT_TRUE(rowHints.height && button.height);
        // The button and the margins above and below it must fit in the row together. A new row is
        // SINGLE_BUTTON_HEIGHT tall, as the test above checks, and the button has that same
        // height, so at that row height nothing is left over for vertical margins.
        EXPECT_LE(*button.height + rowHints.margins.top + rowHints.margins.bottom, *rowHints.height);
        EXPECT_EQ(*button.height, veltroui::VeltroUIConstants::SINGLE_BUTTON_HEIGHT);
    }
}

// An address that may be changed reads in the page's text colour, one that may
// not in grey and without an edit button; either way in the page's fonts.
TEST(StackViewRowBuilders, AnAddressRowReadsAsEditableOrNot) {
    auto loop = platform::TestRunLoop::install();
    struct Case {
        bool allowEdit;
        bool isCardView;
        platform::Color text;
    };
    // Two of the four combinations are run: editable without a card, and read-only inside a card.
    // A failure in the second can therefore come from either flag.
    for (const Case c : {Case{true, false, veltroui::Colors::appBlackColor()},
                         Case{false, true, veltroui::Colors::disableGray()}}) {
        // Adds the case to failure messages, as both passes run the same lines.
        SCOPED_TRACE(c.allowEdit ? "editable" : "read-only");
        // A new page for each case, so that the count of one row below holds in both passes.
        auto stack = page();
        auto row = StackViewRowBuilders::addAddressLabelView(*stack, c.allowEdit, c.isCardView);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->titleLabel()->font(), FontStyles::GetFont(FontStyle::H3));
        EXPECT_EQ(row->subTitleLabel()->font(), FontStyles::GetFont(FontStyle::Body1));
        EXPECT_EQ(row->titleLabel()->textColor(), c.text);
        EXPECT_EQ(row->subTitleLabel()->textColor(), c.text);
        EXPECT_EQ(row->contentView()->backgroundColor(), veltroui::Colors::appWhiteColor());
        // The accessor gives the edit button's view, whose hidden state is the opposite of
        // allowEdit.
        EXPECT_EQ(row->editBtnClicked()->isHidden(), !c.allowEdit);
        ASSERT_EQ(stack->arrangedSubviews().size(), 1u);
        // The cast succeeds only when the row was wrapped, so comparing it with isCardView checks
        // both the card and its absence.
        EXPECT_EQ(std::dynamic_pointer_cast<veltroui::CardView>(stack->arrangedSubviews().front()) != nullptr,
                  c.isCardView);
    }
}

// The two-button row colours its cell, which stays out of the page: the row
// on the page keeps the colour its interface file gives it.
TEST(StackViewRowBuilders, TheTwoButtonRowColoursItsCellNotTheRowOnThePage) {
    auto loop = platform::TestRunLoop::install();
    auto stack = page();
    auto row = StackViewRowBuilders::addTwoButtonView(*stack);
    ASSERT_TRUE(row);
    // The cell and its content view each have their own background. The builder colours the cell,
    // and since only the content view is on the page, that colour does not show there.
    EXPECT_EQ(row->backgroundColor(), veltroui::Colors::appBackgroundColor());
    // The empty optional means that no colour is set. It is spelled out with its type so that it
    // compares with the optional the getter returns.
    EXPECT_EQ(row->contentView()->backgroundColor(), std::optional<platform::Color>{});
    ASSERT_EQ(stack->arrangedSubviews().size(), 1u);
    EXPECT_EQ(stack->arrangedSubviews().front(), row->contentView());
}

TEST(StackViewRowBuilders, ARowWhoseInterfaceFileIsMissingAddsNothing) {
    auto loop = platform::TestRunLoop::install();
    auto stack = page();
    InputListRowCells::registerAll();
    // The replacement yields no views, which stands in for a missing interface file. It is
    // registered after the application's own rows so that it is the one in force when the label
    // row is built.
    platform::Nib::registerNib("ListRowTableViewCell10", [] { return std::vector<std::shared_ptr<platform::View>>{}; });
    // The builder registers the application's rows again, but not the kit's.
    EXPECT_FALSE(StackViewRowBuilders::addLabelView(*stack));
    EXPECT_TRUE(stack->arrangedSubviews().empty());
}

} // namespace stack_view_row_builders_tests
} // namespace veltro
