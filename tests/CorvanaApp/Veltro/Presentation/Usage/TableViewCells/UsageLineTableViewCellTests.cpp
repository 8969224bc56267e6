#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ExpandingView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageItemViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageLineItemViewModel.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace veltro::testing {
namespace usage_line_table_view_cell_tests {

using platform::UIDriver;

std::shared_ptr<UsageItemViewModel> card(bool shared, bool expanded, bool withLines = true) {
    std::optional<std::vector<veltroui::ListRowSection>> inner;
    if (withLines) {
        inner = std::vector<veltroui::ListRowSection>{veltroui::ListRowSection(
            "", {UsageLineItemViewModel::make({.itemName = std::string("555-555-0100"), .itemValue = std::string("14")})})};
    } else {
        inner = std::vector<veltroui::ListRowSection>{};
    }
    return UsageItemViewModel::make({.category = std::string("Data"),
                                     .isShared = shared,
                                     .lineItemLabel = std::string("Shared data"),
                                     .lineItemStatistics = std::string("21.5 / 50.0"),
                                     .lineItemUnitOfMeasure = std::string("GB"),
                                     .isExpanded = expanded,
                                     .usageLineItemArray = inner});
}

// A usage card in a list-row table of the application, as the Usage tab shows it.
class UsageLineTableViewCellTest : public ScreenTest {
protected:
    std::shared_ptr<UsageLineTableViewCell> show(const std::shared_ptr<UsageItemViewModel>& item) {
        table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 800});
        manager = std::make_shared<ListRowTableViewManager>();
        manager->setTableView(table);
        manager->registerTableViewCell();
        manager->displayActionListRow({veltroui::ListRowSection("", {item})});
        // On the screen on top, where a person reaches it.
        topScreen()->view()->addSubview(table);
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<UsageLineTableViewCell>(table->cellForRow({0, 0}));
    }
    std::vector<std::string> actions() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->events) {
            if (event.kind == "action") names.push_back(event.name + " / " + event.data.at("app.siteSubSubSection"));
        }
        return names;
    }
    std::shared_ptr<platform::View> lastNotice() const {
        auto notices = platform::AccessibilityNotice::screenChangedNotices();
        return notices.empty() ? nullptr : notices.back().lock();
    }
    std::shared_ptr<platform::TableView> table;
    std::shared_ptr<ListRowTableViewManager> manager;
};

// Open: the reader moves into the lines, the arrow turns up, the card's item
// remembers it and one opening is reported; closed again: the reader goes
// back to the summary and nothing is reported.
TEST_F(UsageLineTableViewCellTest, ATapOpensTheCardOverItsLinesAndAnotherClosesIt) {
    auto item = card(false, false);
    auto cell = show(item);
    ASSERT_TRUE(cell);
    EXPECT_FALSE(cell->isExpanded());
    EXPECT_FALSE(cell->accessoryImage()->isHidden());
    EXPECT_EQ(cell->clickableView()->accessibilityLabel(), "Data, Shared data,21.5 / 50.0GB");
    EXPECT_FALSE(cell->clickableView()->accessibilityHint().empty());
    using Traits = platform::AccessibilityTraits;
    const auto openState = [&] { return cell->clickableView()->accessibilityTraits() & (Traits::expandable | Traits::expanded); };
    EXPECT_EQ(openState(), Traits::expandable) << "a closed card that opens";
    platform::AccessibilityNotice::clearNotices();

    const auto tapped = UIDriver::tap(cell->headLabel());
    ASSERT_TRUE(tapped) << tapped.reason();
    EXPECT_TRUE(cell->isExpanded());
    EXPECT_TRUE(item->isExpanded);
    EXPECT_EQ(openState(), Traits::expandable | Traits::expanded);
    EXPECT_EQ(cell->clickableView()->accessibilityHint(), "");
    EXPECT_EQ(cell->accessibilityElements(),
              (std::vector<std::shared_ptr<platform::View>>{cell->clickableView(), cell->tableView()}));
    EXPECT_EQ(lastNotice(), cell->tableView());
    EXPECT_EQ(cell->accessoryImage()->image()->name, "ic_up_arrow");
    EXPECT_EQ(actions(), (std::vector<std::string>{"View Usage Details / Individual"}));

    ASSERT_TRUE(UIDriver::tap(cell->headLabel()));
    EXPECT_FALSE(cell->isExpanded());
    EXPECT_FALSE(item->isExpanded);
    EXPECT_EQ(openState(), Traits::expandable);
    EXPECT_FALSE(cell->clickableView()->accessibilityHint().empty());
    EXPECT_EQ(cell->accessibilityElements(), (std::vector<std::shared_ptr<platform::View>>{cell->clickableView()}));
    EXPECT_EQ(lastNotice(), cell->clickableView());
    EXPECT_EQ(cell->accessoryImage()->image()->name, "ic_down_arrow");
    EXPECT_EQ(actions().size(), 1u) << "closing reports nothing";
}

// A shared card reports the shared opening too; a card the builder opened
// opens as it is shown, and its opening is reported without a tap. Nobody
// opened it: the screen reader stays where the person is, and the lines are
// read after the summary as those of a card opened by a tap.
TEST_F(UsageLineTableViewCellTest, ASharedCardOpenedByTheBuilderReportsBothOpenings) {
    platform::AccessibilityNotice::clearNotices();
    auto cell = show(card(true, true));
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->isExpanded());
    EXPECT_EQ(lastNotice(), nullptr) << "the reader was moved into the card";
    EXPECT_EQ(cell->accessibilityElements(),
              (std::vector<std::shared_ptr<platform::View>>{cell->clickableView(), cell->tableView()}));
    const auto names = actions();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "View Usage Details / Individual");
    EXPECT_NE(std::find(names.begin(), names.end(), "Shared Unbilled Usage Details / Shared"), names.end());
    for (const auto& event : analytics->events) {
        if (event.name == "Shared Unbilled Usage Details") {
            EXPECT_EQ(event.data.at("app.loggedInStatus"), "not logged-in");
        }
    }
}

// Without lines (no inner sections, or empty ones) the card has no arrow,
// takes no tap (a click on it is no dead click, and the text mode gives it no
// number) and its detail is hidden from the screen reader.
TEST_F(UsageLineTableViewCellTest, ACardWithoutLinesNeverOpens) {
    auto noSections = card(false, true, false);
    noSections->usageLineItemArray.reset();
    for (const auto& item : {card(false, true, false), noSections}) {
        auto cell = show(item);
        ASSERT_TRUE(cell);
        EXPECT_TRUE(cell->accessoryImage()->isHidden());
        EXPECT_FALSE(cell->isExpanded());
        (void)UIDriver::tap(cell->headLabel());
        EXPECT_FALSE(cell->isExpanded());
        EXPECT_TRUE(cell->expandableView()->accessibilityElementsHidden());
        for (const auto& recognizer : cell->clickableView()->gestureRecognizers()) {
            EXPECT_FALSE(recognizer->isEnabled()) << "the card takes a tap it does nothing with";
        }
    }
    // The same cell given a card with lines takes taps again.
    auto cell = show(card(false, true, false));
    ASSERT_TRUE(cell);
    cell->configure(card(false, false));
    loop->runUntilIdle();
    ASSERT_FALSE(cell->clickableView()->gestureRecognizers().empty());
    for (const auto& recognizer : cell->clickableView()->gestureRecognizers()) EXPECT_TRUE(recognizer->isEnabled());
    EXPECT_TRUE(actions().empty());
}

// A cell that showed an opened card, reused for a card with nothing to open,
// closes: it never keeps the earlier card's opened room or arrow for the next.
TEST_F(UsageLineTableViewCellTest, AReusedOpenedCellClosesForACardWithoutLines) {
    auto cell = show(card(true, true));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->isExpanded());
    cell->configure(card(false, false, false));
    loop->runUntilIdle();
    EXPECT_FALSE(cell->isExpanded());
    EXPECT_TRUE(cell->accessoryImage()->isHidden());

    // Then a closed card with lines (another line's card after a change of
    // line): its arrow points down, as the card is closed.
    cell->configure(card(false, false));
    loop->runUntilIdle();
    EXPECT_FALSE(cell->isExpanded());
    EXPECT_FALSE(cell->accessoryImage()->isHidden());
    EXPECT_EQ(cell->accessoryImage()->image()->name, "ic_down_arrow");
}

// A reused cell reads as a new one would for its card: a card with lines
// after one without has its lines in reach of the reader, and a card without
// lines after one with them keeps no summary or "open" hint of the earlier one.
TEST_F(UsageLineTableViewCellTest, AReusedCellGivesAScreenReaderEachCardsOwnReading) {
    auto cell = show(card(false, false, false));
    ASSERT_TRUE(cell);
    ASSERT_TRUE(cell->expandableView()->accessibilityElementsHidden());

    cell->configure(card(false, false));
    loop->runUntilIdle();
    EXPECT_FALSE(cell->expandableView()->accessibilityElementsHidden()) << "the card's lines stay hidden from the reader";
    EXPECT_TRUE(cell->clickableView()->isAccessibilityElement());
    EXPECT_EQ(cell->clickableView()->accessibilityLabel(), "Data, Shared data,21.5 / 50.0GB");

    cell->configure(card(false, false, false));
    loop->runUntilIdle();
    EXPECT_TRUE(cell->expandableView()->accessibilityElementsHidden());
    EXPECT_FALSE(cell->clickableView()->isAccessibilityElement());
    EXPECT_EQ(cell->clickableView()->accessibilityLabel(), "");
    EXPECT_EQ(cell->clickableView()->accessibilityHint(), "") << "a card with nothing to open is read as one that opens";
}

// The status icon: critical over warning over valid.
TEST_F(UsageLineTableViewCellTest, OneStatusIconShows) {
    struct Case {
        bool warning;
        bool critical;
        const char* icon;
    };
    for (const auto& c : {Case{true, true, "iconStatusCritical"}, Case{true, false, "iconStatusWarning"},
                          Case{false, false, "iconStatusValid"}}) {
        auto item = card(false, false);
        item->isAWarning = c.warning;
        item->isCritical = c.critical;
        auto cell = show(item);
        ASSERT_TRUE(cell);
        std::vector<std::string> shown;
        for (const auto& [view, name] : {std::pair{cell->criticalImage(), "iconStatusCritical"},
                                         std::pair{cell->warningImage(), "iconStatusWarning"},
                                         std::pair{cell->statusOKImage(), "iconStatusValid"}}) {
            if (view->image() && !view->isHidden()) shown.push_back(name);
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.icon});
    }
}

} // namespace usage_line_table_view_cell_tests
} // namespace veltro::testing
