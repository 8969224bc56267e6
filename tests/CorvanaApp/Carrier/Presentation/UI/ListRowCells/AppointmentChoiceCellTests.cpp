#include "../../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListrowAppointmentdetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CollectionViewCells/ButtonCollectionViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

#include <gtest/gtest.h>

namespace veltro {
namespace appointment_choice_cell_tests {

using I = veltroui::ListRowCellIdentifier;
using list_row_table_fixture::ListRowTable;
using Strings = std::vector<std::string>;

class Listener : public ListRowCell14ViewDelegate {
public:
    void selectedID(const platform::IndexPath& indexpath, const std::shared_ptr<veltroui::ListRowItem>& item) override {
        heard.emplace_back(indexpath, item ? item->id : "");
    }
    std::vector<std::pair<platform::IndexPath, std::string>> heard;
};

std::shared_ptr<ListrowAppointmentdetailItem> day(std::optional<std::string> title, std::optional<Strings> dates,
                                                  std::optional<std::string> chosen) {
    return ListrowAppointmentdetailItem::make({.id = "APPOINT_DATE", .title = std::move(title),
                                               .datesArray = std::move(dates), .defaultSelectedDate = std::move(chosen),
                                               .template_ = I::LIST_ROW_CELL_14.identifier});
}

// What the buttons show: their texts and which one is selected.
struct Shown {
    Strings titles;
    std::optional<int> selected;
    bool operator==(const Shown&) const = default;
};

Shown shownBy(const ListRowTableViewCell14& cell) {
    Shown shown;
    auto view = cell.collectionView();
    for (int i = 0; i < view->numberOfItems(0); ++i) {
        auto button = std::dynamic_pointer_cast<ButtonCollectionViewCell>(view->cellForItem({0, i}));
        shown.titles.push_back(button ? button->titleLabel()->text() : "?");
        if (button && button->isCellSelected()) shown.selected = i;
    }
    return shown;
}

struct DefaultCase {
    std::string name;
    std::optional<Strings> dates;
    std::optional<std::string> chosen;
    Shown expected;
};

// One button per text; the row's default choice (its first equal text) is
// drawn selected without telling the delegate; no default, or one that is
// not among the texts, selects nothing.
TEST(ListRowTableViewCell14, TheDefaultChoiceIsDrawnSelected) {
    ApplicationListRowCells::registerAll();
    const std::vector<DefaultCase> cases{
        {"second", Strings{"Mon", "Tue", "Wed"}, "Tue", {{"Mon", "Tue", "Wed"}, 1}},
        {"first of two equal", Strings{"9 AM", "10 AM", "9 AM"}, "9 AM", {{"9 AM", "10 AM", "9 AM"}, 0}},
        {"no default", Strings{"Mon", "Tue"}, std::nullopt, {{"Mon", "Tue"}, std::nullopt}},
        {"default not offered", Strings{"Mon", "Tue"}, "Fri", {{"Mon", "Tue"}, std::nullopt}},
        {"no choices", std::nullopt, "Mon", {{}, std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListRowTable rows;
        auto listener = std::make_shared<Listener>();
        auto cell = rows.showOne<ListRowTableViewCell14>(day("Pick a day", c.dates, c.chosen));
        ASSERT_TRUE(cell);
        cell->setDelegate(listener);
        EXPECT_EQ(cell->titleLabel()->text(), "Pick a day");
        EXPECT_EQ(shownBy(*cell), c.expected);
        const auto expectedPath = c.expected.selected ? std::optional<platform::IndexPath>(platform::IndexPath{0, *c.expected.selected})
                                                      : std::nullopt;
        EXPECT_EQ(cell->selectedIndexPath(), expectedPath);
        EXPECT_EQ(cell->initialIndexPath(), expectedPath);
        EXPECT_TRUE(listener->heard.empty());
    }
}

// A tap selects that button, tells the delegate its place and the row, and
// makes it the wide one; the others keep the plain width.
TEST(ListRowTableViewCell14, ATapIsReportedAndWidensTheChosenButton) {
    ApplicationListRowCells::registerAll();
    platform::Screen::main()->setBounds({0, 0, 375, 812});
    ListRowTable rows;
    auto listener = std::make_shared<Listener>();
    auto cell = rows.showOne<ListRowTableViewCell14>(day("Pick a time", Strings{"9 AM", "10 AM", "11 AM"}, "9 AM"));
    ASSERT_TRUE(cell);
    cell->setDelegate(listener);
    ASSERT_TRUE(platform::UIDriver::selectItem(cell->collectionView(), {0, 2}).ok());
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].first, (platform::IndexPath{0, 2}));
    EXPECT_EQ(listener->heard[0].second, "APPOINT_DATE");
    EXPECT_EQ(shownBy(*cell).selected, 2);
    EXPECT_EQ(cell->selectedIndexPath(), (platform::IndexPath{0, 2}));

    auto& view = *cell->collectionView();
    EXPECT_NEAR(cell->sizeForItemAt(view, {0, 0})->width, 92.43, 0.01);
    EXPECT_NEAR(cell->sizeForItemAt(view, {0, 2})->width, 120.16, 0.01);
    EXPECT_EQ(cell->sizeForItemAt(view, {0, 2})->height, 40);
    EXPECT_TRUE(cell->shouldSelectItemAt(view, {0, 2})) << "the selected button may be tapped again";

    cell->setDelegate(nullptr);
    listener.reset();
    ASSERT_TRUE(platform::UIDriver::selectItem(cell->collectionView(), {0, 1}).ok());
    EXPECT_EQ(cell->selectedIndexPath(), (platform::IndexPath{0, 1})) << "recorded with nobody to tell";
}

// A long row of times scrolls: once the window has given the row its room,
// the default choice is brought to the middle of it, as far as the row
// scrolls. A person's tap leaves the row where it is.
TEST(ListRowTableViewCell14, TheDefaultChoiceIsCentredInALongRow) {
    ApplicationListRowCells::registerAll();
    platform::Screen::main()->setBounds({0, 0, 375, 812});
    const Strings times{"9 AM", "10 AM", "11 AM", "12 PM", "1 PM", "2 PM", "3 PM", "4 PM"};
    constexpr double kRoom = 345;
    struct Case {
        const char* chosen;
        int index;
        const char* where;  // "start", "middle" or "end" of the row's scrolling
    };
    for (const Case& c : {Case{"9 AM", 0, "start"}, Case{"1 PM", 4, "middle"}, Case{"4 PM", 7, "end"}}) {
        SCOPED_TRACE(c.chosen);
        ListRowTable rows;
        auto cell = rows.showOne<ListRowTableViewCell14>(day("Pick a time", times, c.chosen));
        ASSERT_TRUE(cell);
        auto view = cell->collectionView();
        EXPECT_EQ(view->contentOffset().x, 0) << "no room known yet";
        view->setVisibleSize(platform::Size{kRoom, 60});
        ASSERT_GT(view->contentSize().width, kRoom) << "the row scrolls";
        const double furthest = view->contentSize().width - kRoom;
        const auto& frame = view->items().at(static_cast<std::size_t>(c.index)).frame;
        const double offset = view->contentOffset().x;
        EXPECT_GE(frame.x, offset) << "the chosen button is in sight";
        EXPECT_LE(frame.x + frame.width, offset + kRoom) << "the chosen button is in sight";
        EXPECT_EQ(frame.width, cell->sizeForItemAt(*view, {0, c.index})->width) << "laid out as the wide one";
        if (std::string(c.where) == "start") {
            EXPECT_EQ(offset, 0);
        }
        if (std::string(c.where) == "end") {
            EXPECT_DOUBLE_EQ(offset, furthest);
        }
        if (std::string(c.where) == "middle") {
            EXPECT_NEAR(frame.x + frame.width / 2, offset + kRoom / 2, 0.5);
        }
    }

    // Tapped and scrolled by the person, the row stays put when its room changes.
    ListRowTable rows;
    auto cell = rows.showOne<ListRowTableViewCell14>(day("Pick a time", times, "1 PM"));
    ASSERT_TRUE(cell);
    auto view = cell->collectionView();
    ASSERT_TRUE(platform::UIDriver::selectItem(view, {0, 7}).ok());
    view->setContentOffset({5, 0});
    view->setVisibleSize(platform::Size{kRoom, 60});
    EXPECT_EQ(view->contentOffset().x, 5);

    // The screen answers the tap by configuring the row again with the tapped
    // button as its default: that button, cut at the row's edge, now the wide
    // one, is brought whole into sight.
    cell->configure(day("Pick a time", times, "4 PM"));
    EXPECT_EQ(shownBy(*cell).selected, 7);
    const auto& tapped = view->items().at(7).frame;
    EXPECT_DOUBLE_EQ(view->contentOffset().x, view->contentSize().width - kRoom) << "as far as the row scrolls";
    EXPECT_LE(tapped.x + tapped.width, view->contentOffset().x + kRoom) << "the tapped button is whole in sight";
    EXPECT_EQ(tapped.width, cell->sizeForItemAt(*view, {0, 7})->width) << "laid out as the wide one";
}

// Rows of another kind change nothing; a reused cell shows nothing of its
// earlier row (no title, no choices) when the next row leaves them out.
TEST(ListRowTableViewCell14, AReusedCellStartsClean) {
    ApplicationListRowCells::registerAll();
    ListRowTable rows;
    auto cell = rows.showOne<ListRowTableViewCell14>(day("Pick a day", Strings{"Mon", "Tue"}, "Tue"));
    ASSERT_TRUE(cell);
    cell->configure(veltroui::ListRowItem::make({.id = "other", .title = "Other"}));
    EXPECT_EQ(cell->titleLabel()->text(), "Pick a day");
    EXPECT_EQ(shownBy(*cell), (Shown{{"Mon", "Tue"}, 1}));

    rows.show({day(std::nullopt, std::nullopt, std::nullopt)});
    ASSERT_EQ(rows.table->cellForRow({0, 0}), cell);
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_EQ(shownBy(*cell), (Shown{{}, std::nullopt}));
    EXPECT_FALSE(cell->listRowItem() && cell->listRowItem()->title);
}

// The pickup step keeps its day cell from one build of its page to the next
// and configures it again, outside any table: a row without texts leaves
// nothing of the earlier one's.
TEST(ListRowTableViewCell14, ConfiguredAgainItShowsOnlyTheNewRow) {
    ApplicationListRowCells::registerAll();
    ListRowTable rows;
    auto cell = rows.showOne<ListRowTableViewCell14>(day("Pick a day", Strings{"Mon", "Tue"}, "Tue"));
    ASSERT_TRUE(cell);
    cell->configure(day(std::nullopt, std::nullopt, std::nullopt));
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_EQ(shownBy(*cell), (Shown{{}, std::nullopt}));
    cell->configure(day("Elige un día", Strings{"Fri"}, std::nullopt));
    EXPECT_EQ(cell->titleLabel()->text(), "Elige un día");
    EXPECT_EQ(shownBy(*cell), (Shown{{"Fri"}, std::nullopt}));
}

} // namespace appointment_choice_cell_tests
} // namespace veltro
