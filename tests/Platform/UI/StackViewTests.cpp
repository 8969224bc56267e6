#include "Platform/UI/StackView.hpp"

#include "Platform/UI/Font.hpp"
#include "Platform/UI/Label.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace stack_view_tests {

using Views = std::vector<std::shared_ptr<View>>;

// A view of a fixed height, so the stack's height tells which views it stacks.
std::shared_ptr<View> row(double height) {
    auto view = std::make_shared<View>();
    LayoutHints hints;
    hints.height = height;
    view->setLayoutHints(hints);
    return view;
}

struct Column {
    std::shared_ptr<StackView> stack = std::make_shared<StackView>();
    Views rows{row(1), row(2), row(4), row(8)};
    Column() {
        stack->setAxis(StackView::Axis::vertical);
        for (const auto& r : rows) stack->addArrangedSubview(r);
    }
};

// Side by side, each view is as tall as its words wrap in its own part of the
// row: a fixed-width view (an icon) takes its width, the others share what is
// left after the spacing. (Measured at the row's whole width, a caption and
// its value came out one line short of what the window draws.)
TEST(StackViewTest, ARowIsAsTallAsItsViewsWrapInTheirShareOfIt) {
    // At 16 points a glyph counts 8 points and a line 19.2.
    const auto label = [](std::size_t characters) {
        auto text = std::make_shared<Label>();
        text->setFont(Font::systemFont(16));
        text->setNumberOfLines(0);
        text->setText(std::string(characters, 'a'));
        return std::static_pointer_cast<View>(text);
    };
    const auto icon = [] {
        auto view = std::make_shared<View>();
        LayoutHints hints;
        hints.width = 24;
        hints.height = 24;
        view->setLayoutHints(hints);
        return view;
    };
    const struct {
        const char* name;
        std::function<Views()> views;
        double height;
    } cases[] = {
        // (340 - 12) / 2 = 164 points, 20 characters a line.
        {"a caption and its value", [&] { return Views{label(14), label(30)}; }, 2 * 19.2},
        // 340 - 12 - 24 = 304 points, 38 characters a line.
        {"an icon beside a text", [&] { return Views{icon(), label(40)}; }, 2 * 19.2},
        {"one text has the whole row", [&] { return Views{label(40)}; }, 19.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stack = std::make_shared<StackView>();
        stack->setAxis(StackView::Axis::horizontal);
        stack->setSpacing(12);
        for (const auto& view : c.views()) stack->addArrangedSubview(view);
        EXPECT_DOUBLE_EQ(stack->fittingHeight(340), c.height);
    }
}

// Every way a view leaves or moves in the stack keeps the arranged views and
// the subviews in step: an arranged view is always a subview, and one that
// leaves the subviews is no longer arranged or stacked.
TEST(StackViewTest, ArrangedViewsFollowTheSubviewsAsViewsLeaveAndMove) {
    struct Case {
        std::string name;
        std::function<void(Column&)> change;
        std::vector<int> arranged;  // indexes into the column's rows
        std::vector<int> subviews;
    };
    const std::vector<Case> cases = {
        {"removed from its superview", [](Column& c) { c.rows[1]->removeFromSuperview(); }, {0, 2, 3}, {0, 2, 3}},
        {"the last one removed", [](Column& c) { c.rows[3]->removeFromSuperview(); }, {0, 1, 2}, {0, 1, 2}},
        {"moved into another view",
         [](Column& c) { std::make_shared<View>()->addSubview(c.rows[0]); },
         {1, 2, 3},
         {1, 2, 3}},
        {"no longer arranged stays a subview",
         [](Column& c) { c.stack->removeArrangedSubview(c.rows[2]); },
         {0, 1, 3},
         {0, 1, 2, 3}},
        {"arranged again moves to the end", [](Column& c) { c.stack->addArrangedSubview(c.rows[0]); }, {1, 2, 3, 0},
         {0, 1, 2, 3}},
        {"inserted again at an index", [](Column& c) { c.stack->insertArrangedSubview(c.rows[3], 1); }, {0, 3, 1, 2},
         {0, 1, 2, 3}},
        {"an index past the end is the end", [](Column& c) { c.stack->insertArrangedSubview(c.rows[1], 99); },
         {0, 2, 3, 1}, {0, 1, 2, 3}},
        {"sent to the back keeps its place in the column",
         [](Column& c) { c.stack->sendSubviewToBack(c.rows[3]); },
         {0, 1, 2, 3},
         {3, 0, 1, 2}},
        {"no longer arranged, then removed",
         [](Column& c) {
             c.stack->removeArrangedSubview(c.rows[1]);
             c.rows[1]->removeFromSuperview();
         },
         {0, 2, 3},
         {0, 2, 3}},
        {"emptied from the first on",
         [](Column& c) {
             for (const auto& r : c.rows) r->removeFromSuperview();
         },
         {},
         {}},
    };
    for (const auto& test : cases) {
        Column column;
        test.change(column);
        Views arranged;
        double height = 0;
        for (int i : test.arranged) {
            arranged.push_back(column.rows[i]);
            height += column.rows[i]->fittingHeight(100);
        }
        Views subviews;
        for (int i : test.subviews) subviews.push_back(column.rows[i]);
        EXPECT_EQ(column.stack->arrangedSubviews(), arranged) << test.name;
        EXPECT_EQ(column.stack->subviews(), subviews) << test.name;
        EXPECT_EQ(column.stack->fittingHeight(100), height) << test.name;
    }
}

TEST(StackViewTest, AViewMovedToAnotherStackIsArrangedThereOnly) {
    Column first;
    Column second;
    second.stack->insertArrangedSubview(first.rows[2], 0);
    EXPECT_EQ(first.stack->arrangedSubviews(), (Views{first.rows[0], first.rows[1], first.rows[3]}));
    ASSERT_EQ(second.stack->arrangedSubviews().size(), 5u);
    EXPECT_EQ(second.stack->arrangedSubviews().front(), first.rows[2]);
    EXPECT_EQ(first.rows[2]->superview(), second.stack);
    EXPECT_EQ(first.stack->fittingHeight(100), 1 + 2 + 8);
    EXPECT_EQ(second.stack->fittingHeight(100), 4 + 1 + 2 + 4 + 8);
}

TEST(StackViewTest, AnAncestorOrNothingIsNotArranged) {
    auto outer = std::make_shared<StackView>();
    Column column;
    outer->addArrangedSubview(column.stack);
    column.stack->addArrangedSubview(outer);
    column.stack->insertArrangedSubview(nullptr, 0);
    column.stack->addArrangedSubview(column.stack);
    EXPECT_EQ(column.stack->arrangedSubviews(), column.rows);
    EXPECT_EQ(column.stack->subviews(), column.rows);
    EXPECT_EQ(column.stack->superview(), outer);
    // Removing what it does not arrange changes nothing.
    column.stack->removeArrangedSubview(outer);
    column.stack->removeArrangedSubview(nullptr);
    EXPECT_EQ(column.stack->arrangedSubviews(), column.rows);
}

} // namespace stack_view_tests
