#include <gtest/gtest.h>


#include <algorithm>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Subscribers/SubscribersViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/CustomSectionHeightLRTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineItemTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageItemViewModel.hpp"
#include "CorvanaApp/Carrier/Presentation/AppRefresh/RefreshView.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewController.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/OutlineRenderer.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Cells/SubscriberSelectTableViewCell.hpp"
#include "tests/CorvanaApp/support/ApplicationTexts.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace usage_landing_sandbox_tests {

using platform::UIDriver;

constexpr const char* kUsagePath = "/api/digital/v1/subscriptions/accounts/100000001/subscriptions/";

// The Usage tab of the owner's account against the Sandbox's one world: the
// phone shares a data pool with the tablet, is close to its long-distance
// minutes and has used all of its international messages.
class UsageLandingSandbox : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        useTheApplicationsEnglishTexts();
        signInUser("owner1");
        rebuildTabs();
    }

    std::shared_ptr<UsageLandingViewController> openUsageTab() {
        tabs->setSelectedIndex(3);
        loop->runUntilIdle();
        return std::dynamic_pointer_cast<UsageLandingViewController>(selectedStack()->topViewController());
    }

    // The card of a category as the table shows it.
    std::shared_ptr<UsageLineTableViewCell> card(const std::string& title) {
        auto found = UIDriver::scrollToText<platform::Label>(window, title);
        for (auto view = std::static_pointer_cast<platform::View>(found.view); view; view = view->superview()) {
            if (auto cell = std::dynamic_pointer_cast<UsageLineTableViewCell>(view)) return cell;
        }
        return nullptr;
    }

    void fail(const std::string& path, int status) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = path;
        fault.status = status;
        server->addFault(fault);
    }
    // Another tab, then the Usage tab again: the page loads anew.
    void reappear() {
        forgetCachedAnswers();
        tabs->setSelectedIndex(1);
        loop->runUntilIdle();
        tabs->setSelectedIndex(3);
        loop->runUntilIdle();
    }

    bool shows(const std::string& text) { return static_cast<bool>(UIDriver::scrollToText<platform::View>(window, text)); }

    // Events of the kind named `name` (the analytics layer puts the page's sections before it: "... : name").
    int events(const std::string& kind, const std::string& name) const {
        const std::string tail = " : " + name;
        int count = 0;
        for (const auto& event : analytics->events) {
            count += event.kind == kind && (event.name == name || (event.name.size() > tail.size() &&
                                                                   event.name.ends_with(tail)));
        }
        return count;
    }
};

TEST_F(UsageLandingSandbox, TheCardsOfTheLineWithTheShareOfEachLineAndTheLevelsReached) {
    auto screen = openUsageTab();
    ASSERT_TRUE(screen);
    auto table = screen->tableViewManager()->tableView();
    EXPECT_TRUE(std::dynamic_pointer_cast<veltroui::SubscriberSelectTableViewCell>(table->cellForRow({0, 0})))
        << "the line row heads the page";
    for (const char* title : {"Data", "Talk", "Text", "Mobile Hotspot"}) EXPECT_TRUE(card(title)) << title;

    // The pool of the plan heads the data card; opened, each line's share
    // comes first, then the line's own data.
    auto data = card("Data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->lineItemLabel()->text(), "Shared data");
    EXPECT_EQ(data->usageStatistics()->text(), "21.5 / 50.0");
    EXPECT_FALSE(data->isExpanded()) << "nothing of the data is near its allowance";
    ASSERT_TRUE(UIDriver::tap(data->headLabel()));
    loop->runUntilIdle();
    EXPECT_TRUE(data->isExpanded());
    std::vector<std::string> lines;
    for (int row = 0; row < data->tableView()->numberOfRows(0); ++row) {
        auto line = std::dynamic_pointer_cast<UsageLineItemTableViewCell>(data->tableView()->cellForRow({0, row}));
        if (!line) continue;
        for (const auto& label : {line->titleLabel(), line->valueLabel()}) {
            if (!label->text().empty()) lines.push_back(label->text());
        }
    }
    const std::vector<std::string> expected{"555-555-0100", "14GB", "555-555-0101", "7.5GB", "Your other data usage",
                                            "High-speed data", "12 GB / Unlimited", "Tiered data", "6.5 / 10.0GB"};
    EXPECT_EQ(lines, expected);

    // The long-distance minutes at 400 of 500 open the talk card by themselves, with the warning.
    auto talk = card("Talk");
    ASSERT_TRUE(talk);
    EXPECT_TRUE(talk->isExpanded());
    EXPECT_TRUE(shows("400 / 500"));
    EXPECT_TRUE(shows("You're close to using all of your talk."));
    auto text = card("Text");
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->isExpanded());
    EXPECT_TRUE(shows("You've used all of your text for this bill period."));

    // The bill period began ten days before the run's day and ends seventeen days after it.
    EXPECT_TRUE(shows("17 days left in bill period"));
    EXPECT_TRUE(shows("THIS CYCLE"));
    EXPECT_EQ(events("page", "Shared Unbilled Usage"), 1);
    EXPECT_EQ(events("page", "Unbilled Usage"), 0);
}

// In the text mode a usage card is one act, its summary's, named by what it
// shows; the rows that are only to read (the card's own row, the bill
// period) take no number, as they take no click in the window.
TEST_F(UsageLandingSandbox, TheTextModeNumbersACardOnceByWhatItShows) {
    auto screen = openUsageTab();
    ASSERT_TRUE(screen);
    const auto outline = platform::OutlineRenderer::renderNumbered(*window);
    EXPECT_TRUE(std::regex_search(outline.text, std::regex(R"(\n- \d+\) \(collapsed\) Data \| Shared data \| 21\.5 / 50\.0)")))
        << outline.text;
    EXPECT_FALSE(std::regex_search(outline.text, std::regex(R"(\d+\) \d+\) )"))) << outline.text;
    EXPECT_NE(outline.text.find("\n- 17 days left in bill period"), std::string::npos) << outline.text;
    auto data = card("Data");
    ASSERT_TRUE(data);
    const auto act = std::find_if(outline.actions.begin(), outline.actions.end(), [](const auto& action) {
        return action.label.rfind("(collapsed) Data | Shared data", 0) == 0;
    });
    ASSERT_NE(act, outline.actions.end()) << outline.text;
    ASSERT_TRUE(act->perform("")) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(data->isExpanded());
    // The card says it opened: its text did not change.
    EXPECT_NE(platform::OutlineRenderer::render(*window).find("(expanded) Data | Shared data"), std::string::npos);
}

// A warning names its category as the card's title does, in the device's
// language (a Spanish warning read "tu plan de talk").
TEST_F(UsageLandingSandbox, AWarningNamesItsCategoryInTheDevicesLanguage) {
    copyTheApplicationsTexts(resources, {"en", "es"});
    changeDevice([](platform::DeviceInfo& info) { info.preferredLanguages = {"es-US"}; });
    forgetCachedAnswers();
    rebuildTabs();
    ASSERT_TRUE(openUsageTab());
    EXPECT_TRUE(shows("Estás por usar todo tu plan de llamadas."));
    EXPECT_TRUE(shows("Has usado todo tu plan de mensajes en este periodo de facturación."));
}

TEST_F(UsageLandingSandbox, TheLineRowSwitchesLinesAndTheTabShowsTheNewLinesUsage) {
    auto screen = openUsageTab();
    ASSERT_TRUE(screen);
    const std::string tabletUsage = std::string(kUsagePath) + "SUB-100000001-02/usage";
    EXPECT_EQ(server->requestCount("GET", tabletUsage), 0);

    auto table = screen->tableViewManager()->tableView();
    ASSERT_TRUE(UIDriver::tap(table->cellForRow({0, 0})));
    loop->runUntilIdle();
    auto switcher = std::dynamic_pointer_cast<SubscribersViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(switcher) << "the line row opens the line switcher";
    EXPECT_EQ(events("action", "Clicked MDN Selector"), 1);

    ASSERT_TRUE(UIDriver::tapText(window, "555-555-0101"));
    loop->runUntilIdle();
    ASSERT_EQ(selectedStack()->topViewController(), screen) << "the switcher went back to the Usage tab";
    EXPECT_EQ(server->requestCount("GET", tabletUsage), 1);
    // The tablet's own data, with its share of the pool.
    auto data = card("Data");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->lineItemLabel()->text(), "Shared data");
}

// The action list fails: the page shows without its rows and one error
// page view is reported. Usage and lines fail together: one refresh view for
// the usage error, two error page views.
TEST_F(UsageLandingSandbox, FailedLoadsShowWhatTheyCanAndReportEachFailure) {
    auto screen = openUsageTab();
    ASSERT_TRUE(screen);
    const auto actions = pathOf("appcontent.actions");
    const auto usage = pathOf("/SUB-100000001-01/usage");
    const auto lines = pathOf("/subscriptions?");
    ASSERT_FALSE(actions.empty());
    ASSERT_FALSE(usage.empty());

    const auto errorViews = [this] {
        int count = 0;
        for (const auto& event : analytics->events) {
            const auto under = event.data.find("app.siteSubSection");
            count += event.kind == "page" && event.data.contains("app.errorCodes") && under != event.data.end() &&
                     under->second == "Usage";
        }
        return count;
    };
    fail(actions, 500);
    int before = errorViews();
    reappear();
    EXPECT_TRUE(card("Data"));
    EXPECT_FALSE(shows("THIS CYCLE"));
    EXPECT_EQ(errorViews() - before, 1);
    EXPECT_FALSE(screen->presenter()->refreshView());

    server->clearFaults();
    fail(usage, 500);
    if (!lines.empty()) fail(lines, 500);
    before = errorViews();
    reappear();
    EXPECT_EQ(errorViews() - before, lines.empty() ? 1 : 2);
    EXPECT_TRUE(screen->presenter()->refreshView()) << "the landing page offers to load again";

    // The refresh view goes with the next load that works.
    server->clearFaults();
    reappear();
    EXPECT_FALSE(screen->presenter()->refreshView());
    EXPECT_TRUE(card("Data"));
}

// An account whose line has no usage yet (wallet1's) shows its line and the
// cycle's rows, and no refresh view: the page said it did not load and its
// Retry asked again for what the account does not have.
TEST_F(UsageLandingSandbox, AnAccountWithoutUsageYetShowsItsLineAndNoRetry) {
    signInUser("wallet1");
    forgetCachedAnswers();
    rebuildTabs();
    auto screen = openUsageTab();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->presenter()->refreshView());
    EXPECT_TRUE(shows("555-555-3510"));
    EXPECT_FALSE(card("Data"));
}

// Coming back to the tab brings the page back to its top.
TEST_F(UsageLandingSandbox, SelectingTheTabScrollsThePageToItsTop) {
    auto screen = openUsageTab();
    ASSERT_TRUE(screen);
    auto table = screen->tableViewManager()->tableView();
    table->setContentOffset({0, 120});
    ASSERT_TRUE(UIDriver::tapTab(tabs, 1));
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapTab(tabs, 3));
    loop->runUntilIdle();
    EXPECT_EQ(table->contentOffset().y, 0.0);
}

} // namespace usage_landing_sandbox_tests
} // namespace veltro::testing
