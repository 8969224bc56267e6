/*
 * Takes one issue report from the Support tab to the Sandbox and checks at two points which files
 * of the app's container hold the street or the coordinates of the chosen place. While the report
 * cannot be sent, one plist file may hold them; after it is sent, none may. The fixture puts its
 * fake location and reachability in place before the app shell starts, and the test then switches
 * the network off and on through them and through the Sandbox.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/LocationSearchTable.hpp"
#include "tests/support/TestPaths.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperiencePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "tests/EndToEnd/AppShellEndToEnd.hpp"
#include "tests/EndToEnd/LeftFilesCheck.hpp"

#include <gtest/gtest.h>

#include <set>

namespace veltro::testing {
namespace issue_report_left_files_tests {

using platform::UIDriver;

// What a report of the Sandbox's place "3100 N Clark St" carries: its street,
// and its position as the report's text forms write it.
const std::vector<std::string> kPlaceTraces{"N Clark St", "41.94", "-87.654"};

class IssueReportLeftFilesTest : public AppShellEndToEnd {
protected:
    void SetUp() override {
        location_ = std::make_shared<platform::FakeLocationProvider>();
        // With location denied, the place has to come from the search on the map, not from the
        // device's position.
        location_->setAuthorizationStatus(platform::AuthorizationStatus::denied);
        platform::LocationProvider::setShared(location_);
        reachability_ = std::make_shared<platform::FakeReachability>();
        reachability_->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
        platform::Reachability::setShared(reachability_);
        // The shell starts only after both fakes are shared, so that it meets them and not the
        // real services.
        AppShellEndToEnd::SetUp();
        useShippedTexts(VELTRO_SHIPPED_RESOURCES, resources_);
        registerAppScreens();
        openShell();
        // The lambda asks for the base URL when the geocoder needs it, so the address is not fixed
        // at this moment.
        platform::Geocoder::setShared(
            std::make_shared<platform::SystemGeocoder>([] { return getBaseURL(ApiType::AEM); }));
    }
    void TearDown() override {
        // The base fixture goes down first, while the fakes the running app uses are still in
        // place.
        AppShellEndToEnd::TearDown();
        platform::Geocoder::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
        platform::LocationProvider::setShared(nullptr);
    }
    // The files of the container that hold one of the place's traces, by name.
    static std::set<std::string> filesHoldingThePlace() {
        // Defaults changed in memory may not be on disk yet. Without this the scan could miss a
        // place that is about to be written, or still find one that was already removed.
        platform::UserDefaults::synchronizeAll();
        // A file that holds several traces counts once: a plist with the street and both
        // coordinates gives a size of 1.
        std::set<std::string> files;
        for (const auto& finding : LeftFilesCheck::scan(platform::AppContainer::root(), kPlaceTraces)) {
            files.insert(finding.file.filename().string());
        }
        return files;
    }
    std::shared_ptr<platform::FakeLocationProvider> location_;
    std::shared_ptr<platform::FakeReachability> reachability_;
};

// A report of a place found on the map, made offline: its address and
// position are kept only by the saved report queue while it is unsent, and
// nowhere once it is sent (the check after the test reads the QA log too).
TEST_F(IssueReportLeftFilesTest, APlacesAddressAndPositionStayOnlyInTheUnsentReportQueue) {
    // Registered before the place is searched for, so the check after the test knows all three
    // traces.
    for (const auto& trace : kPlaceTraces) LeftFilesCheck::addSecret(trace);
    tabs_->setSupportTabIndex();
    loop_->runUntilIdle();
    veltroui::ListRowItem::Params row;
    row.id = "zidizade";
    row.action = rizirara::Action::NAV;
    row.actionURI = "/app/zidizade";
    ASSERT_TRUE(ActionHandler::execute(veltroui::ListRowItem::make(std::move(row)), selectedStack()->topViewController()));
    std::shared_ptr<ZidizadeExperienceViewController> screen;
    // The screen can be on top before its form is filled, so the wait also asks for the experience
    // choices; "Fair" is tapped next.
    waitFor([&] {
        screen = std::dynamic_pointer_cast<ZidizadeExperienceViewController>(selectedStack()->topViewController());
        return screen && screen->presenter()->experienceQuality();
    });
    ASSERT_TRUE(UIDriver::tapText(window_, "Fair").ok()) << UIDriver::lastResult().reason();
    ASSERT_TRUE(UIDriver::tapText(window_, "Choose a place on the map").ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    auto map = std::dynamic_pointer_cast<ZidizadeAddressViewController>(selectedStack()->topViewController());
    ASSERT_TRUE(map);
    auto search = map->presenter()->resultSearchController();
    ASSERT_TRUE(UIDriver::typeText(search->searchBar(), "3100 N Clark").ok()) << UIDriver::lastResult().reason();
    auto results = std::dynamic_pointer_cast<LocationSearchTable>(search->searchResultsController());
    // Suggestions arrive later than the typing, and row 0 exists only once there is a match.
    waitFor([&] { return !results->matchingItems().empty(); });
    ASSERT_TRUE(UIDriver::selectRow(results->tableView(), {0, 0}).ok());
    loop_->runUntilIdle();
    ASSERT_TRUE(UIDriver::tapButton(map->selectButton()).ok());
    loop_->runUntilIdle();

    // Both sides are cut before Submit is tapped: the app is told it is offline, and a request
    // sent all the same would not get through.
    reachability_->setStatus(platform::ReachabilityStatus::notReachable);
    sandbox::setIssueReportsUnreachable(*sandbox_, true);
    // The form's screen was kept from before the map opened, so its presenter still leads to the
    // Submit button.
    auto submit = screen->presenter()->viewBuilder().twoButtonCell()->rightButton();
    ASSERT_TRUE(UIDriver::tapButton(submit).ok()) << UIDriver::lastResult().reason();
    loop_->runUntilIdle();
    ASSERT_EQ(rizirara::SubmitQueue::sharedInstance()->storedEntries().size(), 1u);
    const auto unsent = filesHoldingThePlace();
    EXPECT_EQ(unsent.size(), 1u) << "only the user defaults, where the queue is stored";
    for (const auto& file : unsent) EXPECT_NE(file.find("plist"), std::string::npos) << file;

    // The Sandbox and the network must be back before the clock moves, or the queue's next attempt
    // would fail again.
    sandbox::setIssueReportsUnreachable(*sandbox_, false);
    reachability_->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
    // The wait is turned from hours into seconds, with a minute added to get past it: a wait of 1
    // moves the clock by 3660 seconds.
    loop_->advance(rizirara::SubmitQueue::sharedInstance()->initialWait() * 3600 + 60);
    waitFor([] { return rizirara::SubmitQueue::sharedInstance()->storedEntries().empty(); });
    const auto sent = sandbox::issueReportsReceived(*sandbox_, "100000001");
    // Exactly one report arrived, so the failed attempt and the later one did not make two.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["report"]["address"]["address1"], "N Clark St");
    // The scan writes the defaults out first, so this also proves that the emptied queue replaced
    // the stored one on disk.
    EXPECT_TRUE(filesHoldingThePlace().empty());
}

} // namespace issue_report_left_files_tests
} // namespace veltro::testing
