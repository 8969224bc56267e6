/*
 * Covers a table and a collection that report their content's size as their own, and a stack in
 * which one option at a time is selected. The sizing tests change the row or item count, then
 * compare intrinsicContentSize with the laid-out content and watch a counting delegate. The
 * selection tests build their cards through Options, tap them with UIDriver, and read back both
 * the cards' state and the ids the delegate received. Both delegates are held weakly by the views,
 * so the tests own them and drop them on purpose to check the behaviour without one.
 */
#include "../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedCollectionView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectStackView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

using namespace veltro;
using veltroui::ListRowItem;

namespace self_sizing_and_single_select_views_tests {

// The single didResize overrides the function of both interfaces, so one counter serves the table
// and the collection.
class ResizeCounter : public ExpandedTableViewDelegate, public ExpandedCollectionViewDelegate {
public:
    void didResize() override { ++resizes; }
    int resizes = 0;
};

// Ids and titles are numbered from zero, so rowsOf(3) gives row0 to row2. A count of zero gives an
// empty list.
std::vector<std::shared_ptr<ListRowItem>> rowsOf(int count) {
    std::vector<std::shared_ptr<ListRowItem>> rows;
    for (int i = 0; i < count; ++i) {
        rows.push_back(ListRowItem::make({.id = "row" + std::to_string(i), .title = "Row " + std::to_string(i),
                                          .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier}));
    }
    return rows;
}

TEST(ExpandedTableViewTest, ATableFromANibIsAsTallAsAllItsRowsAndDoesNotScroll) {
    auto loop = platform::TestRunLoop::install();
    // The frame starts with no height, so the height measured later can't come from it.
    auto table = std::make_shared<ExpandedTableView>(platform::Rect{0, 0, 375, 0});
    // Called by hand to stand for loading from a nib. This is the step that turns scrolling off.
    table->awakeFromNib();
    EXPECT_FALSE(table->isScrollEnabled());
    auto counter = std::make_shared<ResizeCounter>();
    table->setExpandingDelegate(counter);
    auto manager = std::make_shared<veltroui::BaseListRowTableViewManager>();
    manager->setTableView(table);
    manager->registerTableViewCell();

    manager->displayActionListRow({veltroui::ListRowSection("", rowsOf(12))});
    // Indexes start at zero, so row 11 is the last of twelve and its lower edge is the full
    // content height. The next check makes sure that the edge lies beyond eleven rows of the first
    // row's height, so zero-height rows can't pass.
    const double twelveRows = table->rectForRow({0, 11})->maxY();
    EXPECT_GT(twelveRows, 11 * table->rectForRow({0, 0})->height);
    EXPECT_EQ(table->intrinsicContentSize().height, twelveRows);
    EXPECT_EQ(table->fittingHeight(375), twelveRows);
    const int afterTwelve = counter->resizes;
    EXPECT_GT(afterTwelve, 0);
    const int invalidations = table->intrinsicContentSizeInvalidations();

    // Shrinking matters as much as growing: the table must give back the height of the nine
    // removed rows, and must invalidate its size so that the surrounding layout asks for it again.
    manager->displayActionListRow({veltroui::ListRowSection("", rowsOf(3))});
    EXPECT_EQ(table->intrinsicContentSize().height, table->rectForRow({0, 2})->maxY());
    EXPECT_LT(table->intrinsicContentSize().height, twelveRows);
    EXPECT_GT(table->intrinsicContentSizeInvalidations(), invalidations);

    // One notice for every write of the content size.
    const int before = counter->resizes;
    // The second write repeats the same size and must still send a notice, so a check for equal
    // sizes inside the table would break this. The height then follows the written 500, not the
    // three rows.
    table->setContentSize({375, 500});
    table->setContentSize({375, 500});
    EXPECT_EQ(counter->resizes, before + 2);
    EXPECT_EQ(table->intrinsicContentSize().height, 500);

    std::weak_ptr<ResizeCounter> weakCounter = counter;
    // The manager and the table live on, so an expired counter proves that neither of them owns
    // it.
    counter.reset();
    EXPECT_TRUE(weakCounter.expired()) << "the table does not keep its delegate";
    // Writing the size with the delegate gone must do nothing harmful.
    table->setContentSize({375, 10});
}

// Neither view goes through awakeFromNib here, so the scrolling default stays.
TEST(ExpandedTableViewTest, ATableMadeInCodeKeepsScrolling) {
    auto loop = platform::TestRunLoop::install();
    EXPECT_TRUE(std::make_shared<ExpandedTableView>()->isScrollEnabled());
    EXPECT_TRUE(std::make_shared<ExpandedCollectionView>()->isScrollEnabled());
}

// The count is a plain field that the view can't observe, so a test that changes it must call
// reloadData afterwards.
class Squares : public platform::CollectionViewDataSource {
public:
    int numberOfItemsInSection(platform::CollectionView&, int) override { return count; }
    std::shared_ptr<platform::CollectionViewCell> cellForItemAt(platform::CollectionView& view,
                                                                const platform::IndexPath& ip) override {
        // The cell name must be registered on the collection before it asks for items.
        return view.dequeueReusableCell("square", ip);
    }
    int count = 0;
};

TEST(ExpandedCollectionViewTest, ACollectionIsAsLargeAsItsItemsOnTheNextLayout) {
    auto loop = platform::TestRunLoop::install();
    platform::CollectionViewFlowLayout layout;
    layout.itemSize = {100, 50};
    layout.minimumLineSpacing = 10;
    layout.minimumInteritemSpacing = 10;
    auto collection = std::make_shared<ExpandedCollectionView>(platform::Rect{0, 0, 320, 0}, layout);
    collection->awakeFromNib();
    EXPECT_FALSE(collection->isScrollEnabled());
    collection->registerCell("square", [] { return std::make_shared<platform::CollectionViewCell>(); });
    auto counter = std::make_shared<ResizeCounter>();
    collection->setExpandingDelegate(counter);
    auto squares = std::make_shared<Squares>();
    // Three squares need 3 * 100 + 2 * 10 = 320 points, which exactly fills the width. Seven
    // squares therefore fall into rows of 3, 3 and 1, giving 3 * 50 + 2 * 10 = 170 points of
    // height.
    squares->count = 7;  // three to a row of 320 points: three rows
    collection->setDataSource(squares);
    EXPECT_EQ(collection->intrinsicContentSize().height, 3 * 50 + 2 * 10);
    const int resizes = counter->resizes;
    EXPECT_GT(resizes, 0);

    // Two squares fit in one row, and a single row has no line spacing, so the height is just 50.
    squares->count = 2;
    collection->reloadData();
    EXPECT_EQ(collection->intrinsicContentSize().height, 50);
    EXPECT_GT(counter->resizes, resizes);
}

// Records the ids in the order they were chosen. The cast throws unless the binding data holds a
// std::string, so a card that can be tapped must be given exactly that type and not a string
// literal.
class ChoiceRecorder : public SingleSelectStackDelegate {
public:
    void selected(const std::shared_ptr<platform::View>& view) override {
        chosen.push_back(std::any_cast<std::string>(view->bindingData()));
    }
    std::vector<std::string> chosen;
};

// Members are initialised in the order they are declared: the loop is installed before any view
// exists, and the stack is made before shown puts it on screen.
struct Options {
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<SingleSelectStackView> stack = std::make_shared<SingleSelectStackView>();
    std::shared_ptr<ChoiceRecorder> recorder = std::make_shared<ChoiceRecorder>();
    std::vector<std::shared_ptr<veltroui::CardView>> cards;
    testsupport::ShownScreen shown{stack};

    // The cards are held here as well as by the stack, in the order of the ids, so a test can tap
    // them by index. The lifetime test has to clear this list too.
    explicit Options(std::vector<std::string> ids) {
        stack->setDelegate(recorder);
        for (const auto& id : ids) {
            auto label = std::make_shared<platform::Label>();
            label->setText(id);
            auto card = veltroui::StackViews::getCardView(label, true);
            card->setBindingData(id);
            stack->addArrangedSubview(card);
            cards.push_back(card);
        }
    }
    // One flag per card in the order of the ids, so comparing the whole list catches a second
    // selected card as well as a missing one.
    std::vector<bool> selection() const {
        std::vector<bool> out;
        for (const auto& card : cards) out.push_back(card->isSelected());
        return out;
    }
};

TEST(SingleSelectStackViewTest, ExactlyTheLastTappedOptionIsSelected) {
    Options options({"monthly", "full", "lease"});
    EXPECT_EQ(options.stack->axis(), platform::StackView::Axis::vertical);
    EXPECT_EQ(options.stack->distribution(), platform::StackView::Distribution::equalSpacing);
    // Selecting a card directly doesn't reach the delegate, as the recorded list below holds just
    // the tapped "full". The tap that follows must still clear this selection.
    options.cards[0]->setSelected(true);  // as the page builds it

    ASSERT_TRUE(platform::UIDriver::tap(options.cards[1]));
    EXPECT_EQ(options.selection(), (std::vector<bool>{false, true, false}));
    // The delegate hears before the selection animation has finished.
    EXPECT_EQ(options.recorder->chosen, (std::vector<std::string>{"full"}));

    // Tapping the selected option again leaves it selected instead of switching it off.
    ASSERT_TRUE(platform::UIDriver::tap(options.cards[1]));
    EXPECT_EQ(options.selection(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(options.recorder->chosen, (std::vector<std::string>{"full", "full"})) << "told again";

    ASSERT_TRUE(platform::UIDriver::tap(options.cards[2]));
    options.loop->runUntilIdle();
    EXPECT_EQ(options.selection(), (std::vector<bool>{false, false, true}));
}

// Cards passed to addArrangedSubview become options that can be tapped. A view placed with
// insertArrangedSubview takes its place in the stack but doesn't become one, so the tap itself is
// refused.
TEST(SingleSelectStackViewTest, AnInsertedViewCannotBeChosenByATap) {
    Options options({"monthly"});
    auto inserted = veltroui::StackViews::getCardView(std::make_shared<platform::Label>(), false);
    inserted->setBindingData(std::string("inserted"));
    options.stack->insertArrangedSubview(inserted, 0);
    EXPECT_FALSE(platform::UIDriver::tap(inserted));
    EXPECT_TRUE(options.recorder->chosen.empty());
    ASSERT_TRUE(platform::UIDriver::tap(options.cards[0]));
    EXPECT_FALSE(inserted->isSelected());
}

TEST(SingleSelectStackViewTest, TheStackNeitherKeepsItsDelegateNorIsKeptByItsOptions) {
    Options options({"a", "b"});
    std::weak_ptr<ChoiceRecorder> weakDelegate = options.recorder;
    // This was the last strong reference outside the stack.
    options.recorder.reset();
    EXPECT_TRUE(weakDelegate.expired()) << "a presenter whose page holds the stack can be freed";
    ASSERT_TRUE(platform::UIDriver::tap(options.cards[0])) << "a tap without a delegate still selects";
    EXPECT_TRUE(options.cards[0]->isSelected());

    std::weak_ptr<SingleSelectStackView> weakStack = options.stack;
    // Keeps one card alive past its stack. Everything else that could hold the stack is released
    // next, so if the weak pointer hasn't expired, the card is what owns it.
    auto kept = options.cards[1];
    options.stack->removeFromSuperview();
    options.stack.reset();
    options.cards.clear();
    EXPECT_TRUE(weakStack.expired());
    // The card is put on screen again so that a tap can reach it. The tap lands, but with the
    // stack gone nothing is left to select the card.
    options.shown.add(kept);
    EXPECT_TRUE(platform::UIDriver::tap(kept));
    EXPECT_FALSE(kept->isSelected()) << "an option kept longer than its stack chooses nothing";
}

} // namespace self_sizing_and_single_select_views_tests
