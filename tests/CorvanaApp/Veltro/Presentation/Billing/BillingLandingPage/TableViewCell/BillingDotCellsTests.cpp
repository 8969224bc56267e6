#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow30DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCircleDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRow30TableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRowCircleViewLabel01Cell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "tests/CorvanaApp/Carrier/Presentation/ListRowTableFixture.hpp"

namespace billing_dot_cells_tests {

using platform::Color;
using veltro::ListRow30DetailItem;
using veltro::ListRow30TableViewCell;
using veltro::ListRowCircleDetailItem;
using veltro::ListRowCircleViewLabel01Cell;
using veltroui::Colors;
using veltroui::ListRowStyle;

const Color kDotRed{0.8, 0.1, 0.1, 1.0};

// The one dot drawn in the view: its centre, radius and colour.
struct BillingDot {
    double x;
    double y;
    double radius;
    std::optional<Color> color;
};
std::vector<BillingDot> dotsIn(const platform::View& view) {
    std::vector<BillingDot> dots;
    for (const auto& dot : view.subviews()) {
        const auto frame = dot->frame();
        dots.push_back({frame.x + frame.width / 2, frame.y + frame.height / 2, frame.width / 2, dot->backgroundColor()});
    }
    return dots;
}

class BillingDotCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        veltro::AppListRowCells::registerAll();
    }
    template <typename Cell>
    std::shared_ptr<Cell> cellOf(const veltroui::ListRowCell& identifier) {
        auto factory = veltroui::ListRowCellRegistry::shared().factory(identifier.identifier);
        auto cell = factory ? std::dynamic_pointer_cast<Cell>(factory()) : nullptr;
        EXPECT_TRUE(cell) << identifier.identifier;
        if (cell) cell->awakeFromNib();
        return cell;
    }
    std::shared_ptr<platform::TestRunLoop> loop;
};

// The circle row's cell: white text in the regular font on black, and the
// dot (centre 5, 4, radius 5) only with a colour; a reused cell keeps no dot
// of its earlier row.
TEST_F(BillingDotCellsTest, TheCircleCellShowsWhiteTextOnBlackAndItsDotOnlyWithAColour) {
    auto cell = cellOf<ListRowCircleViewLabel01Cell>(veltroui::ListRowCellIdentifier::LIST_ROW_CIRCLE_01);
    ASSERT_TRUE(cell);
    // A font of its own before, so that the row's regular font shows.
    cell->titleLabel()->setFont(veltroui::Fonts::lightXXLarge());
    cell->configure(ListRowCircleDetailItem::make({.id = "dot", .titleLabel = "Autopay on", .circleColor = kDotRed}));
    EXPECT_EQ(cell->titleLabel()->text(), "Autopay on");
    EXPECT_EQ(cell->titleLabel()->textColor(), Color::white());
    EXPECT_EQ(cell->titleLabel()->font(), veltroui::Fonts::regularRegular());
    EXPECT_EQ(cell->backgroundColor(), std::optional(Color::black()));
    auto dots = dotsIn(*cell->circleView());
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].x, 5);
    EXPECT_EQ(dots[0].y, 4);
    EXPECT_EQ(dots[0].radius, 5);
    EXPECT_EQ(dots[0].color, kDotRed);
    // Configured again without a reuse (a list refreshing what it shows).
    cell->configure(ListRowCircleDetailItem::make({.id = "dot", .titleLabel = "Autopay on", .circleColor = kDotRed}));
    EXPECT_EQ(dotsIn(*cell->circleView()).size(), 1u) << "configured again, the row still has one dot";

    cell->prepareForReuse();
    cell->configure(ListRowCircleDetailItem::make({.id = "plain", .titleLabel = "No dot"}));
    EXPECT_EQ(cell->titleLabel()->text(), "No dot");
    EXPECT_TRUE(dotsIn(*cell->circleView()).empty());

    // Another kind of row leaves the cell's own fields as they were.
    cell->configure(veltroui::ListRowItem::make({.id = "other", .title = "Other"}));
    EXPECT_EQ(cell->titleLabel()->text(), "No dot");
}

// Shown by a list, which decorates a cell after configuring it, the circle
// row keeps its white text on black whatever its style, and the style's
// other look: its text never stands on the white the list starts rows on.
TEST(BillingDotCellsInAList, TheCircleRowStaysWhiteOnBlack) {
    for (const auto style : {std::optional<ListRowStyle>{}, std::optional(ListRowStyle::style1),
                             std::optional(ListRowStyle::style2)}) {
        SCOPED_TRACE(style ? static_cast<int>(*style) : -1);
        veltro::AppListRowCells::registerAll();
        list_row_table_fixture::ListRowTable list;
        auto cell = list.showOne<ListRowCircleViewLabel01Cell>(
            ListRowCircleDetailItem::make({.id = "dot", .style = style, .titleLabel = "Autopay on", .circleColor = kDotRed}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->titleLabel()->text(), "Autopay on");
        EXPECT_EQ(cell->titleLabel()->textColor(), Color::white());
        EXPECT_EQ(cell->backgroundColor(), std::optional(Color::black()));
        EXPECT_EQ(cell->hasShadow(), style == ListRowStyle::style2) << "the style's own look stays";
    }
}

// The dot row's cell: text and dot from the row, colours by the row's style;
// the text never takes the colour of the row it stands on.
TEST_F(BillingDotCellsTest, TheDotRowCellTakesItsColoursFromTheRowsStyle) {
    struct Case {
        const char* name;
        std::optional<ListRowStyle> style;
        std::optional<Color> text;
        std::optional<Color> background;
        std::optional<platform::Font> font;
    };
    const std::vector<Case> cases{
        {"first style, light text on the dark row", ListRowStyle::style0, Colors::appWhiteColor(),
         Colors::appBlackColor(), veltroui::Fonts::regularRegular()},
        {"second style", ListRowStyle::style1, Colors::appBlackColor(), Colors::appWhiteColor(), std::nullopt},
        {"another style", ListRowStyle::style3, std::nullopt, std::nullopt, std::nullopt},
        {"no style", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto cell = cellOf<ListRow30TableViewCell>(veltroui::ListRowCellIdentifier::LIST_ROW_30);
        ASSERT_TRUE(cell);
        cell->titleLabel()->setFont(veltroui::Fonts::lightXXLarge());
        const auto textBefore = cell->titleLabel()->textColor();
        const auto backgroundBefore = cell->backgroundColor();
        const auto fontBefore = cell->titleLabel()->font();
        auto row = ListRow30DetailItem::make({.id = "row", .style = c.style, .titleLabel = "Due Apr 12", .circleColor = kDotRed});
        cell->configure(row);
        cell->decorateCell(row);
        EXPECT_EQ(cell->titleLabel()->text(), "Due Apr 12") << c.name;
        EXPECT_EQ(cell->titleLabel()->textColor(), c.text.value_or(textBefore)) << c.name;
        EXPECT_EQ(cell->backgroundColor(), c.background ? c.background : backgroundBefore) << c.name;
        EXPECT_EQ(cell->titleLabel()->font(), c.font.value_or(fontBefore)) << c.name;
        cell->configure(row);
        auto dots = dotsIn(*cell->circleView());
        ASSERT_EQ(dots.size(), 1u) << c.name << ", configured twice";
        EXPECT_EQ(dots[0].y, 4) << c.name;
    }
}

// Loaded by its nib name as a plain view, the dot row draws a green dot at
// (5, 5) when given nothing, or the colour and place it is given.
TEST_F(BillingDotCellsTest, TheDotViewDrawsAGreenDotByDefault) {
    auto view = std::dynamic_pointer_cast<ListRow30TableViewCell>(platform::Nib::firstView(ListRow30TableViewCell::kNibName));
    ASSERT_TRUE(view);
    view->drawCircle();
    view->drawCircle(kDotRed, 12, 8);
    auto dots = dotsIn(*view->circleView());
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0].color, Colors::appGreenColor());
    EXPECT_EQ(dots[0].x, 5);
    EXPECT_EQ(dots[0].y, 5);
    EXPECT_EQ(dots[0].radius, 5);
    EXPECT_EQ(dots[1].color, kDotRed);
    EXPECT_EQ(dots[1].x, 12);
    EXPECT_EQ(dots[1].y, 8);
}

} // namespace billing_dot_cells_tests
