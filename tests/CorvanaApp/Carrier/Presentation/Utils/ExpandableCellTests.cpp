/*
 * Toggles a collapsible view and the table cell that holds it, and checks what the delegate hears
 * and where the table's page ends up. The fixture cell supplies its details view, an optional
 * recording delegate and a counting callback through the ExpandableCell overrides, and the tests
 * then only call toggle(). Run loop time is advanced by hand, so the results of a closing are read
 * once the loop has moved on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/ExpandableCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ExpandingView.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TableViewDataSource.hpp"

namespace veltro {
namespace expandable_cell_tests {

// Every callback appends to the same log, so a single comparison checks the order across callbacks
// as well as their number.
class Notices : public ExpandableCellDelegate {
public:
    void willExpandRow(platform::TableView&, const platform::IndexPath& p) override { log.push_back("willExpand " + at(p)); }
    void didExpandRow(platform::TableView&, const platform::IndexPath& p) override { log.push_back("didExpand " + at(p)); }
    void willCollapseRow(platform::TableView&, const platform::IndexPath& p) override { log.push_back("willCollapse " + at(p)); }
    void didCollapseRow(platform::TableView&, const platform::IndexPath& p) override { log.push_back("didCollapse " + at(p)); }
    void updateTableViewCellHeight(platform::TableView&, const platform::IndexPath& p) override {
        log.push_back("height " + at(p));
    }
    // Section first, then row: the first row of the first section reads "0.0".
    static std::string at(const platform::IndexPath& p) { return std::to_string(p.section) + "." + std::to_string(p.row); }
    std::vector<std::string> log;
};

class UsageLineCell : public platform::TableViewCell, public ExpandableCell {
public:
    // The 80-high child goes in before awakeFromNib(), which leaves the details collapsed; that
    // child is the height a row gains or loses when toggled.
    UsageLineCell() : details(std::make_shared<ExpandingView>()) {
        auto rows = std::make_shared<platform::View>();
        rows->setFixedHeight(80);
        details->addSubview(rows);
        details->awakeFromNib();
    }
    // The cast is unchecked, so contentView() has to be a StackView here.
    void attach() { std::static_pointer_cast<platform::StackView>(contentView())->addArrangedSubview(details); }
    std::shared_ptr<ExpandingView> expandableView() const override { return details; }
    // Null until a test assigns notices, which is how the rows without a delegate come about.
    std::shared_ptr<ExpandableCellDelegate> delegate() const override { return notices; }
    std::function<void()> willExpandViewAccessoryCallback() const override {
        // The callback holds a bare pointer to the cell and must not outlive it. The method is
        // const, hence the mutable counter.
        return [this] { ++accessoryCalls; };
    }

    std::shared_ptr<ExpandingView> details;
    std::shared_ptr<Notices> notices;
    mutable int accessoryCalls = 0;

protected:
    std::shared_ptr<platform::TableViewCell> expandableCellView() override {
        // shared_from_this() needs a shared_ptr that already owns the cell, so cells are made with
        // make_shared, never on the stack.
        return std::static_pointer_cast<platform::TableViewCell>(shared_from_this());
    }
};

class Rows : public platform::TableViewDataSource {
public:
    int numberOfRowsInSection(platform::TableView&, int) override { return static_cast<int>(cells.size()); }
    std::shared_ptr<platform::TableViewCell> cellForRowAt(platform::TableView&, const platform::IndexPath& p) override {
        // The same row gives the same cell object each time, so a test can keep a cell and ask the
        // table where it is. The section is ignored, and a row out of range throws.
        return cells.at(static_cast<std::size_t>(p.row));
    }
    std::vector<std::shared_ptr<platform::TableViewCell>> cells;
};

TEST(ExpandingView, RuleComesAndGoesWithoutPilingUp) {
    auto view = std::make_shared<ExpandingView>();
    EXPECT_FALSE(view->expanded());
    EXPECT_FALSE(view->layoutHints().height);  // made in code: natural height until set
    view->setExpanded(true);
    EXPECT_FALSE(view->layoutHints().height);
    view->awakeFromNib();
    // Collapsed twice, then opened once: had the second call added another zero-height rule, one
    // would survive the opening and the height would still be 0.
    view->setExpanded(false);
    view->setExpanded(false);
    EXPECT_EQ(view->layoutHints().height, 0.0);
    view->setExpanded(true);
    EXPECT_FALSE(view->layoutHints().height);
    EXPECT_FALSE(view->isCollapsedByRule());

    auto fromNib = std::make_shared<ExpandingView>();
    fromNib->awakeFromNib();
    EXPECT_TRUE(fromNib->clipsToBounds());
    EXPECT_EQ(fromNib->fittingHeight(320), 0.0);
}

// The delegate is set here, yet neither it nor the accessory callback is called, since both belong
// to a row in a table.
TEST(ExpandableCell, OutsideATableOnlyTheViewSwitches) {
    auto cell = std::make_shared<UsageLineCell>();
    cell->attach();
    cell->notices = std::make_shared<Notices>();
    cell->toggle();
    EXPECT_TRUE(cell->isExpanded());
    cell->toggle();
    EXPECT_FALSE(cell->isExpanded());
    EXPECT_TRUE(cell->notices->log.empty());
    EXPECT_EQ(cell->accessoryCalls, 0);
}

TEST(ExpandableCell, InATableTheDelegateHearsEachStepAndAClosingRowTakesThePageUpByWhatItLost) {
    auto loop = platform::TestRunLoop::install();
    auto table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 320, 200});
    auto rows = std::make_shared<Rows>();
    auto first = std::make_shared<UsageLineCell>();
    auto second = std::make_shared<UsageLineCell>();
    for (auto& cell : {first, second}) {
        cell->attach();
        rows->cells.push_back(cell);
    }
    // Open rows below, so that the page scrolls further down than the first row.
    for (int i = 0; i < 6; ++i) {
        auto below = std::make_shared<UsageLineCell>();
        below->attach();
        // Toggled before the table knows the cell, so it opens silently. Six rows with 80-high
        // details far exceed the table's height of 200.
        below->toggle();
        rows->cells.push_back(below);
    }
    first->notices = std::make_shared<Notices>();
    table->setDataSource(rows);
    table->reloadData();
    ASSERT_EQ(table->indexPathForCell(*first), (platform::IndexPath{0, 0}));

    // An offset of 10 is less than the closing row loses, so subtracting the full loss would give
    // a negative offset; the page has to stop at 0.
    table->setContentOffset({0, 10});
    first->toggle();
    EXPECT_TRUE(first->isExpanded());
    EXPECT_EQ(first->accessoryCalls, 1);
    EXPECT_EQ(table->contentOffset().y, 10.0);
    first->toggle();
    loop->advance(1);
    EXPECT_FALSE(first->isExpanded());
    EXPECT_EQ(first->notices->log, (std::vector<std::string>{"willExpand 0.0", "height 0.0", "didExpand 0.0",
                                                              "willCollapse 0.0", "height 0.0", "didCollapse 0.0"}));
    EXPECT_EQ(table->contentOffset().y, 0.0) << "raised to the top, never above it";
    EXPECT_EQ(table->contentOffset().x, 0.0);
    // Scrolled further down, a closing row in sight takes the page up by the height it lost.
    auto lower = std::static_pointer_cast<UsageLineCell>(rows->cells.back());
    // Far more than the content holds: the table limits it to the end, so the offset actually
    // reached is read back.
    table->setContentOffset({5, 1e6});
    const double offset = table->contentOffset().y;
    // With more than the details' 80 above the page, the subtraction below is not cut off at the
    // top.
    ASSERT_GT(offset, 80.0) << "scrolled to the end";
    // Measured before the toggle, at the table's width of 320, so the loss comes from the cell's
    // own layout and not from a fixed number.
    const double open = lower->fittingHeight(320);
    ASSERT_TRUE(table->indexPathForCell(*lower)) << "in sight";
    ASSERT_TRUE(lower->isExpanded());
    lower->toggle();
    loop->advance(1);
    const double lost = open - lower->fittingHeight(320);
    ASSERT_GT(lost, 0.0);
    EXPECT_DOUBLE_EQ(table->contentOffset().y, offset - lost);
    EXPECT_EQ(table->contentOffset().x, 0.0);
    // Without a delegate (and off screen) the row still opens and closes.
    second->toggle();
    EXPECT_TRUE(second->isExpanded());
    loop->runUntilIdle();
}

} // namespace expandable_cell_tests
} // namespace veltro
