#include "CorvanaApp/Carrier/Presentation/Base/ExpandedTableView.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowDisclaimerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Confirmation/ZidizadeExperienceConfirmationViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/LocationSearchTable.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/Tableviewcells/TextViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressPresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeAddressViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperiencePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/ReportIssue/ZidizadeExperienceViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/MapAnnotation.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/SearchController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "Platform/UI/Application.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Platform/UI/Color.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <nlohmann/json.hpp>

#include <regex>

namespace veltro::testing {
namespace zidizade_experience_sandbox_tests {

using platform::UIDriver;

// The device's fix where the person stands (Lakeview, Chicago).
constexpr double kFixLatitude = 41.9390;
constexpr double kFixLongitude = -87.6520;
// The Sandbox's place "3100 N Clark St".
constexpr double kClarkLatitude = 41.9400;
constexpr double kClarkLongitude = -87.6540;

class ZidizadeExperienceSandboxTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        location = std::make_shared<platform::FakeLocationProvider>();
        platform::LocationProvider::setShared(location);
        SandboxScreenTest::SetUp();
        // The places service of the Sandbox, as the application asks it.
        platform::Geocoder::setShared(
            std::make_shared<platform::SystemGeocoder>([] { return getBaseURL(ApiType::AEM); }));
    }
    void TearDown() override {
        SandboxScreenTest::TearDown();
        platform::Geocoder::setShared(nullptr);
        platform::LocationProvider::setShared(nullptr);
    }

    // A fresh fix of the device.
    static platform::Location deviceFix() {
        platform::Location fix;
        fix.latitude = kFixLatitude;
        fix.longitude = kFixLongitude;
        fix.horizontalAccuracy = 10;
        fix.timestamp = platform::Clock::current()->now();
        return fix;
    }
    // Location use allowed, with a fresh fix of the device.
    void allowLocation() {
        location->setAuthorizationStatus(platform::AuthorizationStatus::authorizedWhenInUse);
        location->setLastLocation(deviceFix());
    }

    // The Support action "/app/zidizade", run from the Support tab's first screen.
    std::shared_ptr<ZidizadeExperienceViewController> open() {
        tabs->setSupportTabIndex();
        loop->runUntilIdle();
        veltroui::ListRowItem::Params params;
        params.id = "report";
        params.action = rizirara::Action::NAV;
        params.actionURI = "/app/zidizade";
        const bool opened = ActionHandler::execute(veltroui::ListRowItem::make(std::move(params)), topScreen());
        loop->runUntilIdle();
        if (!opened || !std::dynamic_pointer_cast<ZidizadeExperienceViewController>(topScreen())) {
            ADD_FAILURE() << "opened " << opened << " top " << (topScreen() ? topScreen()->className() : "none");
        }
        return std::dynamic_pointer_cast<ZidizadeExperienceViewController>(topScreen());
    }
    static std::shared_ptr<ZidizadeExperiencePresenter> presenterOf(const std::shared_ptr<ZidizadeExperienceViewController>& s) {
        return s ? s->presenter() : nullptr;
    }
    void tap(const std::string& text) {
        ASSERT_TRUE(UIDriver::tapText(window, text).ok()) << text << ": " << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    void tapRow(const std::shared_ptr<ZidizadeExperienceViewController>& screen, bool location, const std::string& id) {
        auto& builder = screen->presenter()->viewBuilder();
        auto table = location ? builder.locationTableView() : builder.performanceTableView();
        auto manager = location ? screen->locationTableViewManager() : screen->performanceTableViewManager();
        const auto sections = manager->data();
        for (int row = 0; row < static_cast<int>(sections.at(0).listRowItems.size()); ++row) {
            if (sections.at(0).listRowItems[static_cast<std::size_t>(row)]->id != id) continue;
            ASSERT_TRUE(UIDriver::selectRow(table, {0, row}).ok()) << id << ": " << UIDriver::lastResult().reason();
            loop->runUntilIdle();
            return;
        }
        FAIL() << "no row " << id;
    }
    std::shared_ptr<platform::Button> submitButton(const std::shared_ptr<ZidizadeExperienceViewController>& screen) {
        auto cell = screen->presenter()->viewBuilder().twoButtonCell();
        return cell ? cell->rightButton() : nullptr;
    }
    void submit(const std::shared_ptr<ZidizadeExperienceViewController>& screen) {
        auto button = submitButton(screen);
        ASSERT_TRUE(button && button->isEnabled()) << "Continue is enabled";
        ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }
    std::vector<nlohmann::json> reports() const { return sandbox::issueReportsReceived(*server, kAccount); }

    // The map pushed by the "map" row, a search typed and its result tapped.
    std::shared_ptr<ZidizadeAddressViewController> chooseOnMap(const std::shared_ptr<ZidizadeExperienceViewController>& screen,
                                                               const std::string& search, const std::string& result) {
        tapRow(screen, true, ZidizadeExperiencePresenter::kMapRow);
        auto map = std::dynamic_pointer_cast<ZidizadeAddressViewController>(topScreen());
        if (!map) return nullptr;
        auto searchController = map->presenter()->resultSearchController();
        EXPECT_TRUE(UIDriver::typeText(searchController->searchBar(), search).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_TRUE(searchController->isActive()) << "the results are shown over the map";
        auto results = std::dynamic_pointer_cast<LocationSearchTable>(searchController->searchResultsController());
        const auto& items = results->matchingItems();
        for (int row = 0; row < static_cast<int>(items.size()); ++row) {
            if (items[static_cast<std::size_t>(row)].name != result) continue;
            EXPECT_TRUE(UIDriver::selectRow(results->tableView(), {0, row}).ok()) << UIDriver::lastResult().reason();
            loop->runUntilIdle();
            return map;
        }
        ADD_FAILURE() << "no result " << result << " among " << items.size();
        return map;
    }

    // A rating, then on the map 3100 N Clark St chosen and the current
    // location asked for after it.
    std::pair<std::shared_ptr<ZidizadeExperienceViewController>, std::shared_ptr<ZidizadeAddressViewController>>
    currentLocationAfterAResult() {
        auto screen = open();
        if (!screen) return {};
        tapRow(screen, false, "Good");
        auto map = chooseOnMap(screen, "3100 N Clark", "3100 N Clark St");
        if (!map) return {screen, nullptr};
        EXPECT_TRUE(UIDriver::tapButton(map->currentLocationButton()).ok()) << UIDriver::lastResult().reason();
        return {screen, map};
    }

    // The same with location sharing on, the locator answering with the device's next fix.
    std::pair<std::shared_ptr<ZidizadeExperienceViewController>, std::shared_ptr<ZidizadeAddressViewController>>
    currentLocationFoundAfterAResult() {
        allowLocation();
        auto chosen = currentLocationAfterAResult();
        location->deliver(deviceFix());
        loop->runUntilIdle();
        return chosen;
    }

    // The pin titled `title` tapped, then the button of its callout.
    void tapPinsCallout(const std::shared_ptr<ZidizadeAddressViewController>& map, const std::string& title) {
        ASSERT_TRUE(UIDriver::tapPin(map->localMapView(), title).ok()) << UIDriver::lastResult().reason();
        auto callout = std::dynamic_pointer_cast<platform::Button>(map->localMapView()->calloutAccessory());
        ASSERT_TRUE(callout);
        ASSERT_TRUE(UIDriver::tapButton(callout).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    }

    // The report's map opened from its form, its search controller (nothing when it did not open).
    std::shared_ptr<platform::SearchController> mapSearch() {
        auto screen = open();
        if (!screen) return nullptr;
        tapRow(screen, true, ZidizadeExperiencePresenter::kMapRow);
        auto map = std::dynamic_pointer_cast<ZidizadeAddressViewController>(topScreen());
        return map ? map->presenter()->resultSearchController() : nullptr;
    }
    // The next `times` answers of the places service come with `change` made to them.
    void placesAnswer(const std::function<void(sandbox::Fault&)>& change, int times = 1) {
        sandbox::Fault fault;
        fault.method = "GET";
        fault.path = "/geocoding/v1/places";
        fault.times = times;
        change(fault);
        server->addFault(fault);
    }

    std::shared_ptr<platform::FakeLocationProvider> location;
};

// Texts that lack the ratings or the poor rating's issues lay out no form
// and report no page view; no error is shown, since none came.
TEST_F(ZidizadeExperienceSandboxTest, TextsWithoutEitherListBuildNothing) {
    const std::string path = "/content/app/veltro/en_us/support/reportissues/_jcr_content.components.allchildren.json";
    for (const char* missing : {"components", "children"}) {
        SCOPED_TRACE(missing);
        std::ifstream served(server->fixturesDir() / "content/en" / path.substr(1));
        ASSERT_TRUE(served);
        auto content = nlohmann::json::parse(served);
        content[missing] = nlohmann::json::array();
        forgetCachedAnswers();
        analytics->events.clear();
        answerNextGet(path, content);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(shownAlert());
        EXPECT_FALSE(screen->presenter()->viewBuilder().twoButtonCell()) << "no form";
        EXPECT_EQ(std::count_if(analytics->events.begin(), analytics->events.end(),
                                [](const auto& event) { return event.kind == "page" && event.name.ends_with("Report An Issue"); }),
                  0);
        screen->navigationController()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Poor -> the issue sheet -> "Slow data" -> the device's location -> a
// comment -> Continue: one report with the fix's position, then the
// confirmation with the booster paragraph, whose OK goes to the Support tab.
TEST_F(ZidizadeExperienceSandboxTest, APoorExperienceAtTheDevicesPositionIsSentOnceAndConfirmed) {
    allowLocation();
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->presenter()->experienceQuality());
    EXPECT_FALSE(submitButton(screen)->isEnabled());

    tapRow(screen, false, "Poor");
    auto sheet = shownAlert();
    ASSERT_TRUE(sheet) << "the kinds of poor experience";
    ASSERT_TRUE(UIDriver::tapAlertButton(window, "Slow data").ok());
    loop->runUntilIdle();
    EXPECT_EQ(screen->presenter()->reportingIssueCode(), "Slow data");
    tapRow(screen, true, ZidizadeExperiencePresenter::kGpsRow);

    auto comment = screen->presenter()->viewBuilder().comments()->localTextView();
    ASSERT_TRUE(UIDriver::typeText(comment, "No data on the platform").ok()) << UIDriver::lastResult().reason();
    comment->resignFirstResponder();
    loop->runUntilIdle();
    submit(screen);

    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    const auto& report = sent[0]["report"];
    EXPECT_EQ(report["type"], "Slow data");
    EXPECT_EQ(report["comments"], "No data on the platform");
    EXPECT_DOUBLE_EQ(report["geographicCoordinates"]["latitude"].get<double>(), kFixLatitude);
    EXPECT_DOUBLE_EQ(report["geographicCoordinates"]["longitude"].get<double>(), kFixLongitude);
    EXPECT_EQ(report["coordinatesFromGPS"], true);
    EXPECT_FALSE(report.contains("address"));
    EXPECT_TRUE(std::regex_match(report["reportedDateTime"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));

    auto confirmation = std::dynamic_pointer_cast<ZidizadeExperienceConfirmationViewController>(topScreen());
    ASSERT_TRUE(confirmation);
    std::vector<std::string> links;
    std::size_t selfHelp = 0;
    for (const auto& section : confirmation->tableViewManager()->data()) {
        for (const auto& row : section.listRowItems) {
            if (auto booster = std::dynamic_pointer_cast<ListRowDisclaimerItem>(row)) links.push_back(booster->textInLinkForm);
            selfHelp += row->action == rizirara::Action::WEBVIEW;
        }
    }
    EXPECT_EQ(links, std::vector<std::string>{"800-555-0142"}) << "the booster paragraph with the care number";
    EXPECT_EQ(selfHelp, 3u) << "the self-help links";
    // Each part opens with a clear space closed by a line: 20 points over the
    // thanks, 15 over the self-help links' upper-cased header.
    const auto& sections = confirmation->tableViewManager()->data();
    ASSERT_EQ(sections.size(), 2u);
    const struct {
        std::size_t section;
        double height;
    } spaces[] = {{0, 20.0}, {1, 15.0}};
    for (const auto& space : spaces) {
        SCOPED_TRACE(space.section);
        ASSERT_FALSE(sections[space.section].listRowItems.empty());
        auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(sections[space.section].listRowItems[0]);
        ASSERT_TRUE(spacer);
        EXPECT_EQ(spacer->height, space.height);
        EXPECT_EQ(spacer->color, platform::Color::clear());
        EXPECT_TRUE(spacer->showSeparator);
    }
    ASSERT_GE(sections[1].listRowItems.size(), 2u);
    ASSERT_TRUE(sections[1].listRowItems[1]->attributedTitle);
    EXPECT_EQ(sections[1].listRowItems[1]->attributedTitle->string(),
              platform::Unicode::uppercased(getLocalizedString("ReportIssue.Confirmation.Header")));
    tap(getLocalizedString("OK"));
    EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_SUPPORT);
    EXPECT_EQ(reports().size(), 1u);
}

// The confirmation of each kind of report: the booster paragraph between the
// divider and the thanks for the two data problems only (the apostrophe the
// issue's own), its number dialled without dashes; no way back but OK, which
// shows the Support tab and, for a report the business chat opened ("source"
// exactly "ABC"), hands the person back to that chat. The page is reported
// once, as shown.
TEST_F(ZidizadeExperienceSandboxTest, TheConfirmationFollowsTheIssueAndWhereTheReportCameFrom) {
    int chatsOpened = 0;
    VeltroCommonUtils::setBusinessChatOpener([&chatsOpened](const std::string&) { ++chatsOpened; });
    struct Case {
        std::optional<std::string> code;
        std::optional<std::string> source;
        bool booster;
        bool backToChat;
    };
    const Case cases[] = {
        {"Slow data", "ABC", true, true},
        {"Can\u2019t access data", std::nullopt, true, false},
        {"Can't access data", "abc", false, false},
        {"Dropped calls", "ABC", false, true},
        {"", "chat", false, false},
        {std::nullopt, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.value_or("no code") + " / " + c.source.value_or("no source"));
        tabs->setSelectedIndex(TabViewController::INDEX_ACCOUNT);
        loop->runUntilIdle();
        auto confirmation = std::dynamic_pointer_cast<ZidizadeExperienceConfirmationViewController>(
            Utils::getStoryboardInitialViewController("ZidizadeExperienceConfirmation"));
        ASSERT_TRUE(confirmation);
        confirmation->setIssueCode(c.code);
        if (c.source) confirmation->setActionHandlerQueryParameters(std::map<std::string, std::string>{{"source", *c.source}});
        const auto pagesBefore = std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            return event.kind == "page" && event.name.ends_with("Report An Issue - Confirmation");
        });
        push(confirmation);
        loop->runUntilIdle();
        EXPECT_TRUE(confirmation->navigationItem().hidesBackButton());
        const auto pages = std::count_if(analytics->events.begin(), analytics->events.end(), [](const auto& event) {
            return event.kind == "page" && event.name.ends_with("Report An Issue - Confirmation");
        });
        EXPECT_EQ(pages - pagesBefore, 1);
        const auto& sections = confirmation->tableViewManager()->data();
        ASSERT_FALSE(sections.empty());
        const auto& rows = sections.front().listRowItems;
        std::shared_ptr<ListRowDisclaimerItem> booster;
        for (const auto& row : rows) {
            if (auto found = std::dynamic_pointer_cast<ListRowDisclaimerItem>(row)) booster = found;
        }
        ASSERT_EQ(static_cast<bool>(booster), c.booster);
        if (booster) {
            ASSERT_GE(rows.size(), 4u);
            EXPECT_TRUE(std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(rows[1]));
            EXPECT_EQ(rows[2], booster) << "between the divider and the thanks";
            EXPECT_EQ(booster->textInLinkForm, "800-555-0142");
            ASSERT_TRUE(booster->actionOnLinkClick);
            booster->actionOnLinkClick();
            ASSERT_FALSE(platform::Application::shared()->openedURLs().empty());
            EXPECT_EQ(platform::Application::shared()->openedURLs().back(), "tel://8005550142");
        }
        const int chatsBefore = chatsOpened;
        tap(getLocalizedString("OK"));
        EXPECT_EQ(tabs->selectedIndex(), TabViewController::INDEX_SUPPORT);
        EXPECT_EQ(chatsOpened - chatsBefore, c.backToChat ? 1 : 0);
    }
    VeltroCommonUtils::setBusinessChatOpener(nullptr);
}

// A rating is thanked with its own text and the report closes; so does a
// report whose answer was lost after the server took it, with a word that it
// may have been received, and it is stored once.
TEST_F(ZidizadeExperienceSandboxTest, AReportReceivedOrPerhapsReceivedIsToldThenTheReportCloses) {
    struct Case {
        const char* name;
        const char* code;
        bool answerLost;
        const char* messageKey;
    };
    const std::vector<Case> cases{
        {"fair", "Fair", false, "Zidizade.Issue.ThankyouDescriptionForFair"},
        {"good", "Good", false, "Zidizade.Issue.ThankyouDescription"},
        {"answer lost", "Fair", true, "ReportIssue.OutcomeUnknown.Message"},
    };
    allowLocation();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.answerLost) {
            sandbox::Fault lost;
            lost.method = "POST";
            lost.path = "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriberId}/issues";
            lost.dropConnection = true;
            lost.times = 1;
            server->addFault(lost);
        }
        const auto before = reports().size();
        auto screen = open();
        ASSERT_TRUE(screen);
        tapRow(screen, false, c.code);
        submit(screen);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), getLocalizedString(c.messageKey));
        EXPECT_EQ(reports().size() - before, 1u);
        ASSERT_TRUE(UIDriver::tapAlertButton(window, "OK").ok());
        loop->runUntilIdle();
        EXPECT_NE(topScreen(), screen) << "the report closed";
        EXPECT_FALSE(std::dynamic_pointer_cast<ZidizadeExperienceConfirmationViewController>(topScreen()));
        EXPECT_EQ(reports().size() - before, 1u) << "nothing sent again";
    }
}

// Refused at the day's limit: the limit's message, then the form closes and
// nothing was stored; a report the business chat opened ("source" "ABC")
// hands the person back to that chat, as after a report received.
TEST_F(ZidizadeExperienceSandboxTest, ARefusalPastTheLimitClosesTheFormAndSendsNothing) {
    int chatsOpened = 0;
    VeltroCommonUtils::setBusinessChatOpener([&chatsOpened](const std::string&) { ++chatsOpened; });
    allowLocation();
    sandbox::setIssueReportLimit(*server, 0);
    for (const std::optional<std::string>& source : {std::optional<std::string>(), std::optional<std::string>("ABC")}) {
        SCOPED_TRACE(source.value_or("no source"));
        const int chatsBefore = chatsOpened;
        auto screen = open();
        ASSERT_TRUE(screen);
        if (source) screen->setActionHandlerQueryParameters(std::map<std::string, std::string>{{"source", *source}});
        tapRow(screen, false, "Fair");
        auto comment = screen->presenter()->viewBuilder().comments()->localTextView();
        ASSERT_TRUE(UIDriver::typeText(comment, "No signal at the station").ok()) << UIDriver::lastResult().reason();
        comment->resignFirstResponder();
        loop->runUntilIdle();
        submit(screen);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->message(), getLocalizedString("ReportIssue.LimitReached.Message"));
        ASSERT_TRUE(UIDriver::tapAlertButton(window, "OK").ok());
        loop->runUntilIdle();
        EXPECT_NE(topScreen(), screen) << "the form closes";
        EXPECT_EQ(chatsOpened - chatsBefore, source ? 1 : 0);
        EXPECT_TRUE(reports().empty());
    }
    VeltroCommonUtils::setBusinessChatOpener(nullptr);
}

// "map" -> a search -> its result -> the pin -> Select: the report carries
// that place's address and position, not the device's; leaving the map and
// coming back does not lose them (the form reads the device's position anew
// at every appearance).
TEST_F(ZidizadeExperienceSandboxTest, APlaceFoundOnTheMapIsReportedWithItsOwnAddressAndPosition) {
    allowLocation();
    auto screen = open();
    ASSERT_TRUE(screen);
    tapRow(screen, false, "Fair");
    auto map = chooseOnMap(screen, "3100 N Clark", "3100 N Clark St");
    ASSERT_TRUE(map);
    std::vector<std::string> pins;
    for (const auto& annotation : map->localMapView()->annotations()) {
        if (!std::dynamic_pointer_cast<platform::UserLocationAnnotation>(annotation)) pins.push_back(annotation->identifier());
    }
    EXPECT_EQ(pins, std::vector<std::string>{"3100 N Clark St"}) << "one pin, on the result";
    ASSERT_TRUE(UIDriver::tapButton(map->selectButton()).ok());
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), screen);
    EXPECT_EQ(screen->presenter()->mapAddressSubtitle(), "3100 N Clark St, Chicago, IL, 60657");
    EXPECT_DOUBLE_EQ(screen->presenter()->location()->latitude, kFixLatitude) << "the device's position read anew";
    submit(screen);

    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    const auto& report = sent[0]["report"];
    EXPECT_EQ(report["coordinatesFromGPS"], false);
    EXPECT_DOUBLE_EQ(report["geographicCoordinates"]["latitude"].get<double>(), kClarkLatitude);
    EXPECT_DOUBLE_EQ(report["geographicCoordinates"]["longitude"].get<double>(), kClarkLongitude);
    EXPECT_EQ(report["address"]["address1"], "N Clark St");
    EXPECT_EQ(report["address"]["city"], "Chicago");
    EXPECT_EQ(report["address"]["state"], "IL");
    EXPECT_EQ(report["address"]["zip"], "60657");
    EXPECT_EQ(report["address"]["country"], "US");
}

// A click on the map puts the pin where it was clicked, named by the address
// the places service finds there; Select hands that place and the clicked
// position to the report, which sends them. A click where no address is
// found says so and keeps the place chosen before.
TEST_F(ZidizadeExperienceSandboxTest, AClickOnTheMapPinsThePlaceThereAndSelectSendsIt) {
    location->setAuthorizationStatus(platform::AuthorizationStatus::denied);
    auto screen = open();
    ASSERT_TRUE(screen);
    tapRow(screen, false, "Fair");
    tapRow(screen, true, ZidizadeExperiencePresenter::kMapRow);
    auto map = std::dynamic_pointer_cast<ZidizadeAddressViewController>(topScreen());
    ASSERT_TRUE(map);
    auto view = map->localMapView();
    const auto clickAt = [&](double latitude, double longitude) {
        // A click needs the map's size to tell a place from a pin.
        if (view->frame().width <= 0 || view->frame().height <= 0) view->setFrame({0, 0, 390, 400});
        ASSERT_TRUE(UIDriver::moveMap(view, platform::CoordinateRegion{{latitude, longitude}, {0.01, 0.01}}).ok());
        ASSERT_TRUE(UIDriver::tapMap(view, {view->frame().width / 2, view->frame().height / 2}).ok())
            << UIDriver::lastResult().reason();
        loop->runUntilIdle();
    };
    const auto pins = [&view] {
        std::vector<std::shared_ptr<platform::MapAnnotation>> found;
        for (const auto& annotation : view->annotations()) {
            if (!std::dynamic_pointer_cast<platform::UserLocationAnnotation>(annotation)) found.push_back(annotation);
        }
        return found;
    };
    constexpr double kClickLatitude = kClarkLatitude + 0.0002;
    constexpr double kClickLongitude = kClarkLongitude - 0.0002;
    clickAt(kClickLatitude, kClickLongitude);
    ASSERT_EQ(pins().size(), 1u) << "a pin where the map was clicked";
    EXPECT_NEAR(pins().front()->coordinate().latitude, kClickLatitude, 1e-6);
    EXPECT_NEAR(pins().front()->coordinate().longitude, kClickLongitude, 1e-6);
    EXPECT_EQ(map->presenter()->addressLine(), "3100 N Clark St, Chicago, IL, 60657");

    // Out on the plains no address is found: the person is told, and the pin stays.
    clickAt(44.5, -100.0);
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "a click with no address there is answered";
    EXPECT_EQ(alert->message(), getLocalizedString("ReportIssue.NoAddressHere.Message"));
    ASSERT_TRUE(UIDriver::tapAlertButton(window, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    ASSERT_EQ(pins().size(), 1u);
    EXPECT_EQ(map->presenter()->addressLine(), "3100 N Clark St, Chicago, IL, 60657");

    ASSERT_TRUE(UIDriver::tapButton(map->selectButton()).ok());
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), screen);
    EXPECT_EQ(screen->presenter()->mapAddressSubtitle(), "3100 N Clark St, Chicago, IL, 60657");
    submit(screen);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    const auto& report = sent[0]["report"];
    EXPECT_EQ(report["coordinatesFromGPS"], false);
    EXPECT_NEAR(report["geographicCoordinates"]["latitude"].get<double>(), kClickLatitude, 1e-6);
    EXPECT_NEAR(report["geographicCoordinates"]["longitude"].get<double>(), kClickLongitude, 1e-6);
    EXPECT_EQ(report["address"]["address1"], "N Clark St");
    EXPECT_EQ(report["address"]["zip"], "60657");
}

// The pin's callout button sends the place as Select does; without location
// permission the place found on the map still has its own position. The map
// reports its page once under Support, also with no position to be had.
TEST_F(ZidizadeExperienceSandboxTest, ThePinsCalloutButtonSendsThePlaceAlsoWithoutLocationPermission) {
    location->setAuthorizationStatus(platform::AuthorizationStatus::denied);
    auto screen = open();
    ASSERT_TRUE(screen);
    tapRow(screen, false, "Good");
    EXPECT_FALSE(submitButton(screen)->isEnabled()) << "no position of the device";
    auto map = chooseOnMap(screen, "3100 N Clark", "3100 N Clark St");
    ASSERT_TRUE(map);
    std::vector<std::string> mapPages;
    for (const auto& event : analytics->events) {
        const auto under = event.data.find("app.siteSubSection");
        if (event.kind == "page" && event.name.ends_with("Report An Issue - Choose Location")) {
            mapPages.push_back(under == event.data.end() ? std::string() : under->second);
        }
    }
    EXPECT_EQ(mapPages, std::vector<std::string>{"Support"});
    tapPinsCallout(map, "3100 N Clark St");
    ASSERT_EQ(topScreen(), screen);
    submit(screen);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_DOUBLE_EQ(sent[0]["report"]["geographicCoordinates"]["latitude"].get<double>(), kClarkLatitude);
    EXPECT_EQ(sent[0]["report"]["coordinatesFromGPS"], false);
}

// With location sharing off, "Current location" says why it cannot be had,
// and the result chosen before stays the place that Select sends.
TEST_F(ZidizadeExperienceSandboxTest, CurrentLocationWithSharingOffSaysSoAndKeepsTheChosenPlace) {
    location->setAuthorizationStatus(platform::AuthorizationStatus::denied);
    const auto [screen, map] = currentLocationAfterAResult();
    ASSERT_TRUE(screen && map);
    loop->runUntilIdle();
    auto alert = shownAlert();
    ASSERT_TRUE(alert) << "the button is answered";
    EXPECT_EQ(alert->message(), getLocalizedString("ReportIssue.LocationOff.Message"));
    ASSERT_TRUE(UIDriver::tapAlertButton(window, alert->actions().front()->title()).ok());
    loop->runUntilIdle();
    EXPECT_EQ(map->presenter()->addressLine(), "3100 N Clark St, Chicago, IL, 60657");
    ASSERT_TRUE(UIDriver::tapButton(map->selectButton()).ok());
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), screen);
    EXPECT_EQ(screen->presenter()->mapAddressSubtitle(), "3100 N Clark St, Chicago, IL, 60657");
}

// The current location chosen on the map is the device's position: marked
// as such, without the address of a result chosen before it.
TEST_F(ZidizadeExperienceSandboxTest, TheCurrentLocationChosenOnTheMapGoesWithoutAnEarlierResultsAddress) {
    const auto [screen, map] = currentLocationFoundAfterAResult();
    ASSERT_TRUE(screen && map);
    EXPECT_EQ(map->presenter()->addressLine(), getLocalizedString("ReportIssue.CurrentLocation"));
    ASSERT_TRUE(UIDriver::tapButton(map->selectButton()).ok());
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), screen);
    submit(screen);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["report"]["coordinatesFromGPS"], true);
    EXPECT_DOUBLE_EQ(sent[0]["report"]["geographicCoordinates"]["latitude"].get<double>(), kFixLatitude);
    EXPECT_FALSE(sent[0]["report"].contains("address"));
}

// The pin's callout sends the pin's own place, also after the current
// location was asked for: never the current-location text with the pin's position.
TEST_F(ZidizadeExperienceSandboxTest, ThePinsCalloutSendsItsOwnAddressAfterTheCurrentLocationWasChosen) {
    const auto [screen, map] = currentLocationFoundAfterAResult();
    ASSERT_TRUE(screen && map);
    ASSERT_EQ(map->presenter()->addressLine(), getLocalizedString("ReportIssue.CurrentLocation"));
    tapPinsCallout(map, "3100 N Clark St");
    ASSERT_EQ(topScreen(), screen);
    EXPECT_EQ(screen->presenter()->mapAddressSubtitle(), "3100 N Clark St, Chicago, IL, 60657");
    submit(screen);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["report"]["coordinatesFromGPS"], false);
    EXPECT_DOUBLE_EQ(sent[0]["report"]["geographicCoordinates"]["latitude"].get<double>(), kClarkLatitude);
    ASSERT_TRUE(sent[0]["report"].contains("address"));
    EXPECT_EQ(sent[0]["report"]["address"]["address1"], "N Clark St");
}

// A report made while the Sandbox cannot be reached is thanked at once and
// goes out once when the server can be reached again.
TEST_F(ZidizadeExperienceSandboxTest, AReportMadeWhileTheServerIsUnreachableIsSentOnceLater) {
    allowLocation();
    auto reachability = std::make_shared<platform::FakeReachability>();
    platform::Reachability::setShared(reachability);
    auto screen = open();
    ASSERT_TRUE(screen);
    tapRow(screen, false, "Fair");
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    sandbox::setIssueReportsUnreachable(*server, true);
    submit(screen);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), getLocalizedString("Zidizade.Issue.ThankyouDescriptionForFair"));
    EXPECT_TRUE(reports().empty());
    ASSERT_TRUE(UIDriver::tapAlertButton(window, "OK").ok());
    loop->runUntilIdle();

    sandbox::setIssueReportsUnreachable(*server, false);
    reachability->setStatus(platform::ReachabilityStatus::reachableViaWiFi);
    loop->advance(31 * 60);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0]["report"]["type"], "Fair");
    loop->advance(4 * 60 * 60);
    EXPECT_EQ(reports().size(), 1u) << "sent once";
    platform::Reachability::setShared(nullptr);
}

// The report's time reads the same on a device of any region: Western digits,
// the Gregorian year, UTC.
TEST_F(ZidizadeExperienceSandboxTest, TheReportsTimeIsGregorianWithWesternDigitsInEveryRegion) {
    allowLocation();
    const auto now = platform::Clock::current()->now();
    const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(now)};
    const std::string year = std::to_string(static_cast<int>(day.year()));
    for (const char* region : {"th_TH", "ar_EG", "ja_JP@calendar=japanese"}) {
        SCOPED_TRACE(region);
        auto device = platform::DeviceInfo::current();
        device.localeIdentifier = region;
        platform::DeviceInfo::setCurrent(device);
        const std::size_t before = reports().size();
        auto screen = open();
        ASSERT_TRUE(screen);
        tapRow(screen, false, "Good");
        submit(screen);
        ASSERT_EQ(reports().size(), before + 1);
        const std::string when = reports().back()["report"]["reportedDateTime"].get<std::string>();
        EXPECT_TRUE(std::regex_match(when, std::regex(R"([0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z)")))
            << when;
        EXPECT_EQ(when.substr(0, 4), year) << when;
        if (auto alert = shownAlert()) {
            UIDriver::tapAlertButton(window, alert->actions().front()->title());
            loop->runUntilIdle();
        }
    }
    platform::DeviceInfo::reset();
}

// A failed submit keeps every choice as it was: the device's place stays
// the chosen one and Continue can send the same report again.
TEST_F(ZidizadeExperienceSandboxTest, AFailedSubmitLeavesThePlaceChoiceAsItWas) {
    allowLocation();
    auto screen = open();
    ASSERT_TRUE(screen);
    tapRow(screen, false, "Good");
    sandbox::Fault fault;
    fault.method = "POST";
    fault.path = "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriberId}/issues";
    fault.status = 400;
    fault.times = 1;
    server->addFault(fault);
    submit(screen);
    ASSERT_TRUE(shownAlert()) << "the error";
    UIDriver::tapAlertButton(window, shownAlert()->actions().front()->title());
    loop->runUntilIdle();
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(topScreen(), screen);
    EXPECT_TRUE(screen->presenter()->isLocationFromGPS());
    submit(screen);
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0]["report"]["coordinatesFromGPS"], true);
}

// The comment field's placeholder is never its text nor the comment sent; a
// comment typed that reads as the placeholder is the person's and is sent.
TEST_F(ZidizadeExperienceSandboxTest, TheCommentsPlaceholderIsNeverItsTextAndATypedCommentIsSentAsTyped) {
    allowLocation();
    auto screen = open();
    ASSERT_TRUE(screen);
    auto comment = screen->presenter()->viewBuilder().comments()->localTextView();
    const auto placeholder = veltro::getLocalizedString("ReportIssue.Comment.Placeholder");
    EXPECT_EQ(comment->text(), "");
    EXPECT_EQ(comment->placeholder(), placeholder);
    ASSERT_TRUE(comment->becomeFirstResponder());
    comment->resignFirstResponder();
    EXPECT_EQ(comment->text(), "");
    EXPECT_FALSE(screen->presenter()->comments());

    tapRow(screen, false, "Poor");
    ASSERT_TRUE(shownAlert());
    ASSERT_TRUE(UIDriver::tapAlertButton(window, "Slow data").ok());
    loop->runUntilIdle();
    tapRow(screen, true, ZidizadeExperiencePresenter::kGpsRow);
    ASSERT_TRUE(UIDriver::typeText(comment, placeholder).ok()) << UIDriver::lastResult().reason();
    comment->resignFirstResponder();
    loop->runUntilIdle();
    submit(screen);
    const auto sent = reports();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["report"].value("comments", std::string("(none)")), placeholder);
}

// The 201st character of the comment is refused, deleting is not.
TEST_F(ZidizadeExperienceSandboxTest, TheCommentTakesTwoHundredCharacters) {
    allowLocation();
    auto screen = open();
    ASSERT_TRUE(screen);
    auto comment = screen->presenter()->viewBuilder().comments()->localTextView();
    ASSERT_TRUE(UIDriver::typeText(comment, std::string(200, 'a')).ok()) << UIDriver::lastResult().reason();
    EXPECT_FALSE(UIDriver::typeText(comment, "b").ok());
    EXPECT_TRUE(comment->userReplaceText({199, 1}, ""));
    EXPECT_EQ(comment->text(), std::string(199, 'a'));
}

// The rows mark the current choices: one place row, at most one row of how
// the network performs, the "Poor" row with the name of the issue picked.
TEST_F(ZidizadeExperienceSandboxTest, TheRowsMarkTheCurrentChoices) {
    auto screen = open();
    ASSERT_TRUE(screen);
    // The rows shown, as id, style and subtitle.
    const auto rows = [](const std::shared_ptr<SingleSelectLRTVM>& manager) {
        std::vector<std::string> shown;
        const auto sections = manager->data();
        for (const auto& row : sections.at(0).listRowItems) {
            if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(row)) continue;
            shown.push_back(row->id + (row->style == veltroui::ListRowStyle::style4 ? " *" : "") +
                            (row->subTitle && !row->subTitle->empty() ? " (" + *row->subTitle + ")" : ""));
        }
        return shown;
    };
    const auto places = [&] { return rows(screen->locationTableViewManager()); };
    const auto ratings = [&] { return rows(screen->performanceTableViewManager()); };
    EXPECT_EQ(places(), (std::vector<std::string>{"gps *", "map"}));
    EXPECT_EQ(ratings(), (std::vector<std::string>{"Good", "Fair", "Poor"}));
    EXPECT_EQ(screen->locationTableViewManager()->data().at(0).listRowItems.front()->title,
              getLocalizedString("ReportIssueSummary.LocationOff.Text"));

    // The problem's sheet cancelled, no experience is chosen: Poor is not left
    // picked by its tap, and Continue waits for an experience, as it says.
    const auto performance = screen->presenter()->viewBuilder().performanceTableView();
    tapRow(screen, false, "Poor");
    ASSERT_TRUE(UIDriver::tapAlertButton(window, getLocalizedString("Cancel")).ok());
    loop->runUntilIdle();
    EXPECT_EQ(ratings(), (std::vector<std::string>{"Good", "Fair", "Poor"}));
    EXPECT_FALSE(performance->indexPathForSelectedRow()) << "Poor is left picked";
    EXPECT_EQ(submitButton(screen)->disabledReason(), getLocalizedString("ReportIssue.Continue.NeedsPlaceAndExperience"));

    tapRow(screen, false, "Poor");
    ASSERT_TRUE(UIDriver::tapAlertButton(window, "Can\u2019t access data").ok());
    loop->runUntilIdle();
    EXPECT_EQ(ratings(), (std::vector<std::string>{"Good", "Fair", "Poor * (Can\u2019t access data)"}));
    tapRow(screen, false, "Good");
    EXPECT_EQ(ratings(), (std::vector<std::string>{"Good *", "Fair", "Poor"}));
    EXPECT_FALSE(submitButton(screen)->isEnabled()) << "no position of the device";

    // The map left without a choice: the map row is the choice, with no place yet.
    tapRow(screen, true, ZidizadeExperiencePresenter::kMapRow);
    ASSERT_TRUE(UIDriver::goBack(window).ok());
    loop->runUntilIdle();
    ASSERT_EQ(topScreen(), screen);
    EXPECT_EQ(places(), (std::vector<std::string>{"gps", "map *"}));
    EXPECT_FALSE(submitButton(screen)->isEnabled());
}

// A search answered late (the first text's) does not replace the results of
// the text typed after it.
TEST_F(ZidizadeExperienceSandboxTest, AnEarlierSearchAnsweredLateLeavesTheLatestResults) {
    auto searchController = mapSearch();
    ASSERT_TRUE(searchController);
    placesAnswer([](sandbox::Fault& slow) { slow.delayMs = 800; });
    // Each key searches again; the first key's search ("6") is answered last.
    ASSERT_TRUE(UIDriver::typeText(searchController->searchBar(), "60613").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    auto results = std::dynamic_pointer_cast<LocationSearchTable>(searchController->searchResultsController());
    ASSERT_TRUE(results);
    ASSERT_FALSE(results->matchingItems().empty());
    // The late answer comes in meanwhile.
    loop->advance(2);
    loop->runUntilIdle();
    ASSERT_FALSE(results->matchingItems().empty());
    EXPECT_EQ(results->matchingItems().front().postalCode.value_or(""), "60613");
}

// A place search whose answer is refused (not the places service's answer)
// empties the list, which says the search failed, rather than leaving an
// earlier text's places under the new text; the next search that answers
// shows its places and no such words.
TEST_F(ZidizadeExperienceSandboxTest, ARefusedPlaceSearchSaysSoAndShowsNoEarlierTextsPlaces) {
    auto searchController = mapSearch();
    ASSERT_TRUE(searchController);
    auto results = std::dynamic_pointer_cast<LocationSearchTable>(searchController->searchResultsController());
    ASSERT_TRUE(results);
    // The failure's own words, never its key.
    const auto failed = getLocalizedString("APPLE_ADDRESS_SEARCH_FAILURE");
    ASSERT_TRUE(UIDriver::typeText(searchController->searchBar(), "606").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_FALSE(results->matchingItems().empty());
    EXPECT_FALSE(UIDriver::findText(window, failed));

    placesAnswer([](sandbox::Fault& refused) { refused.malformed = true; });
    ASSERT_TRUE(UIDriver::typeText(searchController->searchBar(), "1").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(results->matchingItems().empty()) << "places of \"606\" under \"6061\"";
    EXPECT_TRUE(UIDriver::findText(window, failed));

    ASSERT_TRUE(UIDriver::typeText(searchController->searchBar(), "3").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_FALSE(results->matchingItems().empty());
    EXPECT_EQ(results->matchingItems().front().postalCode.value_or(""), "60613");
    EXPECT_FALSE(UIDriver::findText(window, failed));
}

} // namespace zidizade_experience_sandbox_tests
} // namespace veltro::testing
