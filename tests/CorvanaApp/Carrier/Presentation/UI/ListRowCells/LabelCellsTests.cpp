/*
 * Checks how cells 02 to 06 turn a row item into label texts, colours, images and accessibility
 * values. Each test puts items into a fixture table, fetches the cell the table made and reads its
 * subviews; textsOf hides the differences between the cell classes where one test covers several.
 * Styles are covered by a table of parameters, each run comparing a styled row with an unstyled
 * row of the same cell. The tables are local to a test, a loop pass or a parameter, so no cell
 * carries over from one to the next.
 */
#include "../../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSubTitleItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell03.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/IconCells/ListRowTableViewCell04.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell05.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell06.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

#include <gtest/gtest.h>

using namespace veltro;
using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowStyle;

namespace label_cells_tests {

using I = ListRowCellIdentifier;
using Colors = veltroui::Colors;

// Carries plain and attributed texts with different wording, so the text found in a label tells
// which of the two the cell preferred.
std::shared_ptr<ListRowItem> bothTitles(const veltroui::ListRowCell& cell, std::optional<ListRowStyle> style = {}) {
    return ListRowItem::make({.id = "row",
                              .title = "Plain title",
                              .subTitle = "Plain sub",
                              .template_ = cell.identifier,
                              .style = style,
                              .attributedTitle = platform::AttributedString("Styled title"),
                              .attributedSubTitle = platform::AttributedString("Styled sub")});
}

// The title and sub-title labels of whichever cell of 02 to 06 shows the row.
struct Texts {
    std::shared_ptr<platform::Label> title;
    std::shared_ptr<platform::Label> sub;  // none for cell 03
};

// Tries the cell classes in turn and returns the labels of the first that matches. A null cell or
// one of another class gives two null labels, which callers catch by asserting on title.
Texts textsOf(const std::shared_ptr<platform::TableViewCell>& cell) {
    if (auto c = std::dynamic_pointer_cast<ListRowTableViewCell02>(cell)) return {c->titleLabel(), c->subTitleLabel()};
    if (auto c = std::dynamic_pointer_cast<ListRowTableViewCell03>(cell)) return {c->titleLabel(), nullptr};
    if (auto c = std::dynamic_pointer_cast<ListRowTableViewCell04>(cell)) return {c->titleLabel(), c->subTitleLabel()};
    if (auto c = std::dynamic_pointer_cast<ListRowTableViewCell05>(cell)) return {c->titleLabel(), c->subTitleLabel()};
    if (auto c = std::dynamic_pointer_cast<ListRowTableViewCell06>(cell)) return {c->titleLabel(), c->subTitleLable()};
    return {};
}

TEST(LabelCellsTest, StyledTitlesWinExceptInCells03And05) {
    struct Case {
        // A reference to one of the identifier constants, which outlive the case list; the same
        // object supplies the row's template and the failure message.
        const veltroui::ListRowCell& cell;
        std::string title;
        std::string sub;
    };
    // Cell 05 turns "Plain sub" into "Plain sub.", adding the full stop itself. Cell 03 has no
    // sub-title label, so its empty sub is a filler that is not compared.
    const std::vector<Case> cases{
        {I::LIST_ROW_CELL_02, "Styled title", "Styled sub"}, {I::LIST_ROW_CELL_03, "Plain title", ""},
        {I::LIST_ROW_CELL_04, "Styled title", "Styled sub"}, {I::LIST_ROW_CELL_05, "Plain title", "Plain sub."},
        {I::LIST_ROW_CELL_06, "Styled title", "Styled sub"},
    };
    for (const auto& c : cases) {
        list_row_table_fixture::ListRowTable rows;
        rows.show({bothTitles(c.cell)});
        auto texts = textsOf(rows.table->cellForRow({0, 0}));
        ASSERT_TRUE(texts.title) << c.cell.identifier;
        EXPECT_EQ(texts.title->text(), c.title) << c.cell.identifier;
        if (texts.sub) {
            EXPECT_EQ(texts.sub->text(), c.sub) << c.cell.identifier;
        }
    }
}

TEST(LabelCellsTest, Cell02ShowsTheAmountOnlyForAPresentNonEmptyRightTitle) {
    list_row_table_fixture::ListRowTable rows;
    // Four ways to fill the right title: a text, an empty text, none, and a plain ListRowItem that
    // isn't a ListRowSubTitleItem. Only the first may show the amount label; the other three must
    // hide it.
    rows.show({ListRowSubTitleItem::make({.id = "a", .rightTitle = "$84.20", .template_ = I::LIST_ROW_CELL_02.identifier}),
               ListRowSubTitleItem::make({.id = "b", .rightTitle = "", .template_ = I::LIST_ROW_CELL_02.identifier}),
               ListRowSubTitleItem::make({.id = "c", .template_ = I::LIST_ROW_CELL_02.identifier}),
               ListRowItem::make({.id = "d", .title = "Plain", .template_ = I::LIST_ROW_CELL_02.identifier})});
    EXPECT_FALSE(rows.cellAt<ListRowTableViewCell02>(0)->amountLabel()->isHidden());
    EXPECT_EQ(rows.cellAt<ListRowTableViewCell02>(0)->amountLabel()->text(), "$84.20");
    for (int row : {1, 2, 3}) EXPECT_TRUE(rows.cellAt<ListRowTableViewCell02>(row)->amountLabel()->isHidden()) << row;
}

TEST(LabelCellsTest, Cell05WithoutASubTitleShowsNoLoneFullStop) {
    list_row_table_fixture::ListRowTable rows;
    // The counterpart of the "Plain sub." case above: the full stop follows a text, and without
    // one the label stays empty instead of showing ".".
    auto cell = rows.showOne<ListRowTableViewCell05>(
        ListRowItem::make({.id = "x", .title = "Title", .template_ = I::LIST_ROW_CELL_05.identifier}));
    EXPECT_EQ(cell->subTitleLabel()->text(), "");
}

// What decorateCell makes of each style, cell by cell.
struct StyleCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits and underscores only.
    std::string name;
    const veltroui::ListRowCell& cell;
    std::optional<ListRowStyle> style;
    std::optional<platform::Color> title;  // nothing: the label keeps its own style's colour
    // Nothing means the same as for title. For cell 03 it is not looked at, since that cell has no
    // sub-title label.
    std::optional<platform::Color> sub;
    // Checks that go beyond text colour. Empty by default, so it must be tested before the call:
    // calling an empty std::function throws.
    std::function<void(platform::TableViewCell&)> more = {};
};

class LabelCellStyles : public ::testing::TestWithParam<StyleCase> {};

// Learns the default colours from an unstyled row and does not hard-code them. Cell04Style3, for
// example, names no colour, so both labels must match those of the fresh row; Cell04Style0 names
// black for both, and the fresh colours are passed over.
TEST_P(LabelCellStyles, ColourTheTextsAsTheStyleSays) {
    const auto& c = GetParam();
    // A table of its own, so the styled row can't reuse and recolour the cell that serves as
    // reference.
    list_row_table_fixture::ListRowTable plainRows;
    plainRows.show({ListRowItem::make({.id = "fresh", .title = "T", .subTitle = "S", .template_ = c.cell.identifier})});
    const auto fresh = textsOf(plainRows.table->cellForRow({0, 0}));

    list_row_table_fixture::ListRowTable rows;
    rows.show({ListRowItem::make({.id = "row", .title = "T", .subTitle = "S", .template_ = c.cell.identifier,
                                  .style = c.style})});
    auto cell = rows.table->cellForRow({0, 0});
    auto texts = textsOf(cell);
    ASSERT_TRUE(texts.title);
    EXPECT_EQ(texts.title->textColor(), c.title.value_or(fresh.title->textColor()));
    // Skipped for cell 03, the one cell here for which textsOf gives no sub-title label.
    if (texts.sub) {
        EXPECT_EQ(texts.sub->textColor(), c.sub.value_or(fresh.sub->textColor()));
    }
    if (c.more) c.more(*cell);
}

// Must stay above kStyleCases: variables at namespace level in one file are initialised from top
// to bottom, and the table copies these colours while it is being built.
const auto kBlack = platform::Color::black();
const auto kWhite = platform::Color::white();

const std::vector<StyleCase> kStyleCases{
    {"Cell02NoStyle", I::LIST_ROW_CELL_02, std::nullopt, std::nullopt, std::nullopt},
    {"Cell02Style5", I::LIST_ROW_CELL_02, ListRowStyle::style5, Colors::appBlackColor(), std::nullopt},
    {"Cell03NoStyle", I::LIST_ROW_CELL_03, std::nullopt, std::nullopt, std::nullopt},
    {"Cell03Style0", I::LIST_ROW_CELL_03, ListRowStyle::style0, Colors::appBlackColor(), std::nullopt},
    {"Cell03Style1", I::LIST_ROW_CELL_03, ListRowStyle::style1, kBlack, std::nullopt},
    {"Cell03Style2IsALargeWhiteHeader", I::LIST_ROW_CELL_03, ListRowStyle::style2, kWhite, std::nullopt,
     [](platform::TableViewCell& cell) {
         // The cast to a reference throws if the table made another kind of cell, which fails the
         // test instead of reading a wrong object.
         auto& c = dynamic_cast<ListRowTableViewCell03&>(cell);
         EXPECT_EQ(c.titleLabel()->style(), ornamentable::FontStyle::H3);
         EXPECT_EQ(cell.backgroundColor(), Colors::appGreenColor()) << "white text needs a dark ground";
     }},
    {"Cell03Style3IsABlueActionOnGrey", I::LIST_ROW_CELL_03, ListRowStyle::style3, Colors::appBlueColor(),
     std::nullopt,
     [](platform::TableViewCell& cell) {
         EXPECT_EQ(cell.backgroundColor(), Colors::lightGreyColor());
         // accessoryView is a general view, so the pointer cast also checks that it is an image
         // view. The assertion after it leaves only this lambda, before the null arrow would be
         // used.
         auto arrow = std::dynamic_pointer_cast<platform::ImageView>(cell.accessoryView());
         ASSERT_TRUE(arrow);
         EXPECT_EQ(arrow->image()->name, ListRowTableViewCell03::kArrowImage);
         EXPECT_EQ(arrow->tintColor(), Colors::appBlueColor());
     }},
    {"Cell03Style6", I::LIST_ROW_CELL_03, ListRowStyle::style6, kBlack, std::nullopt},
    {"Cell04NoStyleStillHidesTheArrow", I::LIST_ROW_CELL_04, std::nullopt, std::nullopt, std::nullopt,
     [](platform::TableViewCell& cell) {
         // A row without a style must hide the arrow too; hiding it can't be left to the style
         // branches.
         EXPECT_TRUE(dynamic_cast<ListRowTableViewCell04&>(cell).accessoryImage()->isHidden());
     }},
    {"Cell04Style0", I::LIST_ROW_CELL_04, ListRowStyle::style0, kBlack, kBlack},
    {"Cell04Style3ShowsADisclosureAndKeepsColours", I::LIST_ROW_CELL_04, ListRowStyle::style3, std::nullopt,
     std::nullopt,
     [](platform::TableViewCell& cell) {
         // The arrow at the row's end is the table's standard disclosure indicator. The cell's own
         // arrow image stays hidden, or the row would show two.
         EXPECT_EQ(cell.accessoryType(), platform::TableViewCell::AccessoryType::disclosureIndicator);
         EXPECT_TRUE(dynamic_cast<ListRowTableViewCell04&>(cell).accessoryImage()->isHidden());
     }},
    {"Cell04Style5LooksAsTheKitDecoratesIt", I::LIST_ROW_CELL_04, ListRowStyle::style5, std::nullopt, std::nullopt,
     [](platform::TableViewCell& cell) {
         EXPECT_EQ(cell.separatorInset().left, 10000) << "the kit's compact style drops the separator";
     }},
    {"Cell05Style0", I::LIST_ROW_CELL_05, ListRowStyle::style0, Colors::appBlackColor(), Colors::appBlackColor()},
    {"Cell05Style3AddsADisclosure", I::LIST_ROW_CELL_05, ListRowStyle::style3, Colors::appBlackColor(),
     Colors::appBlackColor(),
     [](platform::TableViewCell& cell) {
         // The colours are the same as for style0 in this cell, so the disclosure indicator is
         // what tells style3 apart.
         EXPECT_EQ(cell.accessoryType(), platform::TableViewCell::AccessoryType::disclosureIndicator);
     }},
    {"Cell06NoStyle", I::LIST_ROW_CELL_06, std::nullopt, std::nullopt, std::nullopt},
    {"Cell06Style4", I::LIST_ROW_CELL_06, ListRowStyle::style4, Colors::appBlackColor(), Colors::appBlackColor()},
    {"Cell06Style6GreysTheSubTitle", I::LIST_ROW_CELL_06, ListRowStyle::style6, Colors::appBlackColor(), Colors::grey3()},
    {"Cell06Style2GreysTheSubTitle", I::LIST_ROW_CELL_06, ListRowStyle::style2, Colors::appBlackColor(), Colors::grey3()},
};

// Without the name function the runs would be numbered; with it a failure reads as
// Styles/LabelCellStyles.ColourTheTextsAsTheStyleSays/Cell04Style0.
INSTANTIATE_TEST_SUITE_P(Styles, LabelCellStyles, ::testing::ValuesIn(kStyleCases),
                         [](const auto& info) { return info.param.name; });

TEST(LabelCellsTest, ImageNamesWithADotLoadFromTheContentServerBehindThePlaceholder) {
    list_row_table_fixture::ListRowTable rows;
    // The dot decides: "icon-confirm" has none and is loaded by name as a local image, while
    // "content/release/phone.png" has one and becomes a remote address. The third row has no image
    // name at all.
    rows.show({ListRowItem::make({.id = "local", .title = "Done", .imageName = "icon-confirm",
                                  .template_ = I::LIST_ROW_CELL_03.identifier}),
               ListRowItem::make({.id = "remote", .title = "New", .imageName = "content/release/phone.png",
                                  .template_ = I::LIST_ROW_CELL_04.identifier}),
               ListRowItem::make({.id = "none", .title = "No image", .template_ = I::LIST_ROW_CELL_04.identifier})});
    auto local = rows.cellAt<ListRowTableViewCell03>(0)->icon();
    EXPECT_EQ(local->image()->name, "icon-confirm");
    // An empty address shows that the local name started no remote load.
    EXPECT_TRUE(local->remoteURL().empty());
    EXPECT_TRUE(rows.cellAt<ListRowTableViewCell03>(0)->lockIcon()->isHidden());

    auto remote = rows.cellAt<ListRowTableViewCell04>(1)->iconImage();
    // The expected address is built with the same AemEndPoint call, so the test does not depend on
    // which server is configured.
    EXPECT_EQ(remote->remoteURL(), AemEndPoint::image("content/release/phone.png").endpointString());
    // The load is still pending here, which is why the image checked next is the placeholder and
    // not the phone picture.
    EXPECT_EQ(remote->remoteState(), platform::ImageView::RemoteState::loading);
    EXPECT_EQ(remote->image()->name, "ic_default");

    // Without a name there is no placeholder either: the image is null, so "ic_default" stands
    // only for a picture on its way.
    EXPECT_FALSE(rows.cellAt<ListRowTableViewCell04>(2)->iconImage()->image());
}

TEST(LabelCellsTest, Cell04ReadsAsOneButtonWhenAScreenAsksForIt) {
    list_row_table_fixture::ListRowTable rows;
    auto cell = rows.showOne<ListRowTableViewCell04>(ListRowItem::make(
        {.id = "lease", .title = "Lease a phone", .subTitle = "From $20/mo", .template_ = I::LIST_ROW_CELL_04.identifier}));
    // Reading as one element is opt-in: configuring the cell alone must not turn it on. After
    // setCustomAccessibility the content view takes the title as its label and the sub-title as
    // its value.
    EXPECT_FALSE(cell->contentView()->isAccessibilityElement());
    cell->setCustomAccessibility();
    auto content = cell->contentView();
    EXPECT_TRUE(content->isAccessibilityElement());
    EXPECT_EQ(content->accessibilityLabel(), "Lease a phone");
    EXPECT_EQ(content->accessibilityValue(), "From $20/mo");
    EXPECT_EQ(content->accessibilityTraits(), platform::AccessibilityTraits::button);
    // The image is set even though the style cases above find this view hidden, so a screen only
    // has to unhide it.
    EXPECT_EQ(cell->accessoryImage()->image()->name, ListRowTableViewCell04::kArrowImage)
        << "the arrow is in place for screens that show it";
}

} // namespace label_cells_tests
