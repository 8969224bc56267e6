/*
 * Runs the line switcher and the primary number cell against scripted gateway answers, moving the
 * event loop by hand. The fixture adds an answer with three lines and queries over the recorded
 * page events to what ScreenTest provides. A test scripts the answer and sets the current line
 * before it opens the screen, because opening already runs the loop until idle. Results are then
 * read from the table, from the stored current line, from the depth of the navigation stack and
 * from the analytics events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberListItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscriberTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ActivityIndicatorView.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "tests/CorvanaApp/support/ScreenTest.hpp"

namespace line_switcher_tests {

using nlohmann::json;
using rizirara::testing::Answer;
using veltro::SubscribersViewController;

// The three scripted lines are S0 to S2, with item ids I-S0 to I-S2. S1 is the primary one, while
// the switcher tests make S0 current, so a mix-up of primary and current shows.
class LineSwitcherTest : public veltro::testing::ScreenTest {
protected:
    // Answers are scripted under this address, so it has to match what the screen and the cell
    // request for the test account.
    std::string linesURL() const { return gateway(std::string("/api/digital/sub/accounts/") + kAccount + "/subscriptions"); }
    void answerLines() {
        json lines = json::array();
        const char* numbers[] = {"4255550100", "4255550101", "4255550102"};
        for (int i = 0; i < 3; ++i) {
            const std::string id = "S" + std::to_string(i);
            lines.push_back({{"id", id}, {"ptn", numbers[i]}, {"nickName", "Line " + id},
                             {"itemId", "I-" + id}, {"primary", i == 1}});
        }
        fake->script(linesURL(), Answer::respond(200, lines.dump()));
    }
    // Opens the switcher and lets its load finish, so callers see the screen after the answer or
    // the error. The check is an EXPECT because googletest's fatal assertions cannot be used in a
    // function that returns a value.
    std::shared_ptr<SubscribersViewController> openSwitcher() {
        auto screen = std::dynamic_pointer_cast<SubscribersViewController>(
            veltro::Utils::getStoryboardInitialViewController("Subscribers"));
        EXPECT_TRUE(screen);
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    // The sub-sections of the page events whose name ends with the page.
    std::vector<std::string> subsectionsOfPage(const std::string& page) const {
        std::vector<std::string> subsections;
        for (const auto& event : analytics->events) {
            // The length test must come first: for a name shorter than the page, the unsigned
            // subtraction would wrap round and compare would throw. With "Select User", names
            // under 11 characters stop here.
            const bool named = event.name.size() >= page.size() &&
                               event.name.compare(event.name.size() - page.size(), page.size(), page) == 0;
            // A page event that carries no sub-section is left out, so the result can be shorter
            // than the number of matching events.
            auto subsection = event.data.find("app.siteSubSection");
            if (event.kind == "page" && named && subsection != event.data.end()) subsections.push_back(subsection->second);
        }
        return subsections;
    }
    // Counts page events by sub-section alone, whatever their name, which is how the error event
    // can be found without knowing what it is called. The end check comes before the read of
    // under->second.
    int pageEventsUnder(const std::string& subsection) const {
        int count = 0;
        for (const auto& event : analytics->events) {
            auto under = event.data.find("app.siteSubSection");
            count += event.kind == "page" && under != event.data.end() && under->second == subsection;
        }
        return count;
    }
    static platform::TableViewCell::AccessoryType accessoryOf(const SubscribersViewController& screen, int row) {
        return screen.tableView()->cellForRow({0, row})->accessoryType();
    }
};

// The lines show with the current one checked; a pick makes that line
// current (id, number and item id) and closes the switcher; the opener reads
// the new line itself.
TEST_F(LineSwitcherTest, APickMakesTheLineCurrentAndClosesTheSwitcher) {
    answerLines();
    // With S0 current, row 0 gets the checkmark although the answer marks S1 as primary.
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S0", "4255550100", "I-S0");
    // Taken before the switcher is pushed, so an equal depth at the end means that the switcher
    // has left the stack.
    const auto depth = selectedStack()->viewControllers().size();
    auto screen = openSwitcher();
    ASSERT_EQ(screen->tableView()->numberOfRows(0), 3);
    EXPECT_EQ(accessoryOf(*screen, 0), platform::TableViewCell::AccessoryType::checkmark);
    EXPECT_EQ(accessoryOf(*screen, 2), platform::TableViewCell::AccessoryType::none);
    EXPECT_TRUE(platform::UIDriver::findText(window, "425-555-0102"));
    EXPECT_EQ(subsectionsOfPage("Select User"), (std::vector<std::string>{"Account"}));

    ASSERT_TRUE(platform::UIDriver::selectRow(screen->tableView(), {0, 2}));
    loop->runUntilIdle();
    // The current line does not belong to one interactor object: it was set through a temporary,
    // changed by the screen, and is read here through a new one.
    rizirara::SubscribersInteractorImpl lines;
    EXPECT_EQ(lines.getCurrentSubscriberId(), "S2");
    EXPECT_EQ(lines.getCurrentSubscriberItemId(), "I-S2");
    EXPECT_EQ(selectedStack()->viewControllers().size(), depth) << "the switcher is closed";
}

// A failed load shows the error; dismissing it closes the switcher, and the
// error is reported under "Profile" while the page view is under "Account".
TEST_F(LineSwitcherTest, AFailedLoadShowsTheErrorAndClosesAfterIt) {
    fake->script(linesURL(), Answer::respond(500, R"({"code":"X","message":"down"})"));
    rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo("S0", "4255550100", "I-S0");
    const auto depth = selectedStack()->viewControllers().size();
    auto screen = openSwitcher();
    // A failed load leaves no section at all, not one section with no rows.
    EXPECT_EQ(screen->tableView()->numberOfSections(), 0);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(subsectionsOfPage("Select User"), (std::vector<std::string>{"Account"})) << "the page view";
    EXPECT_EQ(pageEventsUnder("Profile"), 1) << "the error event";
    ASSERT_FALSE(alertTitles(alert).empty());
    // The screen closes through the alert's action, so the depth is compared only after the tap
    // and another run of the loop.
    ASSERT_TRUE(platform::UIDriver::tapAlertAction(alert, alertTitles(alert).front()));
    loop->runUntilIdle();
    EXPECT_EQ(selectedStack()->viewControllers().size(), depth);
    EXPECT_EQ(rizirara::SubscribersInteractorImpl().getCurrentSubscriberId(), "S0") << "nothing picked";
}

// The primary line's number: formatted, white on black; a failed load keeps
// the label's text and stops the cell's activity indicator.
TEST_F(LineSwitcherTest, ThePrimaryNumberCellShowsTheNumberAndStopsItsIndicatorOnFailure) {
    answerLines();
    auto cell = std::make_shared<veltro::SubscriberTableViewCell>();
    // Configuring only starts the load; the answer arrives when the loop runs. The indicator and
    // its colour are therefore checked before runUntilIdle.
    cell->configure();
    EXPECT_TRUE(cell->isIndicating()) << "while the number loads";
    std::shared_ptr<platform::View> spinner;
    for (const auto& view : cell->subviews()) {
        if (std::dynamic_pointer_cast<platform::ActivityIndicatorView>(view)) spinner = view;
    }
    ASSERT_TRUE(spinner);
    EXPECT_EQ(spinner->tintColor(), platform::Color::white()) << "the spinner shows on the black cell";
    loop->runUntilIdle();
    EXPECT_FALSE(cell->isIndicating());
    // The number is that of S1, the line marked primary: 4255550101 is shown in groups of three,
    // three and four digits.
    EXPECT_EQ(cell->titleLabel()->text(), "425-555-0101");
    EXPECT_EQ(cell->titleLabel()->textColor(), veltroui::Colors::appWhiteColor());
    EXPECT_EQ(cell->backgroundColor(), veltroui::Colors::appBlackColor());
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);

    // Without this the second configure could be served from the first answer, and the scripted
    // failure would never be seen. The same cell is used again, so it still holds the number from
    // the first load.
    forgetCachedAnswers();
    fake->script(linesURL(), Answer::respond(500, R"({"code":"X","message":"down"})"));
    cell->configure();
    loop->runUntilIdle();
    EXPECT_FALSE(cell->isIndicating()) << "a failed load stops the indicator";
    EXPECT_EQ(cell->titleLabel()->text(), "425-555-0101") << "the label keeps its text";
}

// The number's load outlives the cell that asked for it (the payment screen
// was left): its failure is still written to the log.
TEST_F(LineSwitcherTest, AFailedNumberLoadIsLoggedAfterItsCellWentAway) {
    captureDebugLog();
    fake->script(linesURL(), Answer::respond(500, R"({"code":"X","message":"down"})"));
    auto cell = std::make_shared<veltro::SubscriberTableViewCell>();
    cell->configure();
    // A weak pointer lets the test watch the presenter without keeping it alive, which would spoil
    // the expiry check at the end.
    std::weak_ptr<veltro::SubscriberPresenter> presenter = cell->presenter();
    // The cell goes before the loop has run, so the failure arrives with no cell left. The pending
    // load has to hold the presenter itself until the message is logged, and let go of it
    // afterwards.
    cell.reset();
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("Error Message: "), std::string::npos) << joinedLog();
    EXPECT_TRUE(presenter.expired()) << "nothing keeps the presenter once the answer has run";
}

} // namespace line_switcher_tests
