#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStorePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/Location/FakeGeocoder.hpp"
#include "Platform/Location/FakeLocationProvider.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/MapAnnotationView.hpp"
#include "Platform/UI/MapCompassButton.hpp"
#include "Platform/UI/MapUserTrackingButton.hpp"
#include "Platform/UI/MapView.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseIn.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/Animations/PulseOut.hpp"
#include "Platform/UI/PanGestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/SwipeGestureRecognizer.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "Platform/UI/SearchBar.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/AccessibilityNotice.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Sandbox/Fault.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "tests/CorvanaApp/support/SandboxScreenTest.hpp"

namespace veltro::testing {
namespace find_store_screen_tests {

using platform::AuthorizationStatus;
using platform::UIDriver;

constexpr const char* kStoresPath =
    "/api/digital/mobile/v1/stores/accounts/{accountId}/subscriptions/{subscriberId}/stores";
// The Sandbox's Lakeview store.
constexpr double kLakeviewLatitude = 41.94;
constexpr double kLakeviewLongitude = -87.654;
// owner1's first line's favourite store: listed in its own section first,
// whatever the search or the filters.
constexpr const char* kFavouriteStore = "Veltro Loop";

class FindStoreScreenTest : public SandboxScreenTest {
protected:
    void SetUp() override {
        SandboxScreenTest::SetUp();
        location = std::make_shared<platform::FakeLocationProvider>();
        platform::LocationProvider::setShared(location);
        geocoder = std::make_shared<platform::FakeGeocoder>();
        platform::Geocoder::setShared(geocoder);
    }
    void TearDown() override {
        platform::Geocoder::setShared(nullptr);
        platform::LocationProvider::setShared(nullptr);
        SandboxScreenTest::TearDown();
    }
    std::shared_ptr<FindStoreViewController> open() {
        auto screen = std::dynamic_pointer_cast<FindStoreViewController>(
            platform::Storyboard::named(FindStoreViewController::kStoryboard)->instantiateInitialViewController());
        if (!screen) return nullptr;
        push(screen);
        loop->runUntilIdle();
        return screen;
    }
    std::size_t storeSearches() const {
        std::size_t count = 0;
        for (const auto& request : transport->requests()) {
            if (request.method == "GET" && request.url.find("/subscriptions/") != std::string::npos &&
                request.url.find("/stores?") != std::string::npos) {
                ++count;
            }
        }
        return count;
    }
    void searchFor(const std::shared_ptr<FindStoreViewController>& screen, const std::string& text) {
        screen->searchBar()->setText("");
        ASSERT_TRUE(UIDriver::typeText(screen->searchBar(), text).ok()) << UIDriver::lastResult().reason();
        // The bar keeps the return key for itself once its delegate has heard
        // the search key, so the driver reports the key as kept.
        UIDriver::search(screen->searchBar());
        loop->runUntilIdle();
    }
    // The store names the list shows, section by section.
    static std::vector<std::string> listedStores(const FindStoreViewController& screen) {
        std::vector<std::string> names;
        for (const auto& section : screen.tableViewManager()->data()) {
            for (const auto& item : section.listRowItems) {
                if (auto store = std::dynamic_pointer_cast<ListRowFourTextItem>(item)) names.push_back(*store->title);
            }
        }
        return names;
    }
    // The favourite changes sent, by the store id each one names.
    std::vector<std::string> favouriteChanges() const {
        std::vector<std::string> ids;
        for (const auto& request : transport->requests()) {
            const auto at = request.url.find("/favorite-store?");
            if (request.method != "PUT" || at == std::string::npos) continue;
            const auto id = request.url.find("storeId=", at);
            ids.push_back(id == std::string::npos ? "" : request.url.substr(id + 8, request.url.find('&', id) - id - 8));
        }
        return ids;
    }
    // The actions reported whose name carries the given one.
    std::size_t actionsNamed(std::string_view name) const {
        std::size_t count = 0;
        for (const auto& event : analytics->events) {
            count += event.kind == "action" && event.name.find(name) != std::string::npos;
        }
        return count;
    }
    // A search near the Lakeview store, then its pin chosen.
    std::shared_ptr<FindStoreViewController> openAtLakeview(const std::string& pin = "2101") {
        auto screen = open();
        if (!screen) return nullptr;
        searchFor(screen, "60657");
        if (!UIDriver::tapPin(screen->mapView(), pin).ok()) return nullptr;
        loop->runUntilIdle();
        return screen;
    }
    // The next call of the route answers late, or with a failure status.
    void faultNext(const char* method, const std::string& path, int delayMs, std::optional<int> status = std::nullopt) {
        sandbox::Fault fault;
        fault.method = method;
        fault.path = path;
        fault.delayMs = delayMs;
        fault.status = status;
        fault.times = 1;
        server->addFault(fault);
    }
    void delayNextSearch(int delayMs) { faultNext("GET", kStoresPath, delayMs); }

    static platform::CoordinateRegion centredAt(double latitude, double longitude) {
        return platform::CoordinateRegion::withDistance({latitude, longitude}, FindStorePresenter::kRegionMetres,
                                                        FindStorePresenter::kRegionMetres);
    }

    std::shared_ptr<platform::FakeLocationProvider> location;
    std::shared_ptr<platform::FakeGeocoder> geocoder;
};

// The permission decides where the first search happens: services off or
// access refused centre the map on the fallback point with the empty result
// and a warning and search nothing; an undecided permission asks for it; a
// granted one with a fix held centres the map there and searches there at once.
TEST_F(FindStoreScreenTest, ThePermissionDecidesWhereTheFirstSearchHappens) {
    struct Case {
        const char* name;
        bool servicesOn;
        AuthorizationStatus status;
        bool fixHeld;
        std::size_t searches;
        bool warned;
        int permissionRequests;
    };
    const Case cases[] = {
        {"services off", false, AuthorizationStatus::authorizedWhenInUse, true, 0, true, 0},
        {"denied", true, AuthorizationStatus::denied, true, 0, true, 0},
        {"restricted", true, AuthorizationStatus::restricted, false, 0, true, 0},
        {"not decided", true, AuthorizationStatus::notDetermined, false, 0, false, 1},
        {"granted with a fix", true, AuthorizationStatus::authorizedWhenInUse, true, 1, false, 0},
        {"always with a fix", true, AuthorizationStatus::authorizedAlways, true, 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        location->setLocationServicesEnabled(c.servicesOn);
        location->setAuthorizationStatus(c.status);
        location->setLastLocation(c.fixHeld ? std::optional(platform::Location{kLakeviewLatitude, kLakeviewLongitude,
                                                                                0, 5, 5, {}})
                                            : std::nullopt);
        const auto searchesBefore = storeSearches();
        const int requestsBefore = location->authorizationRequestCount();
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(storeSearches() - searchesBefore, c.searches);
        EXPECT_EQ(location->authorizationRequestCount() - requestsBefore, c.permissionRequests);
        auto alert = shownAlert();
        if (c.warned) {
            EXPECT_EQ(screen->mapView()->region(),
                      centredAt(FindStorePresenter::fallbackPoint().first, FindStorePresenter::fallbackPoint().second));
            EXPECT_TRUE(listedStores(*screen).empty());
            ASSERT_EQ(screen->tableViewManager()->data().size(), 1u);
            EXPECT_EQ(screen->tableViewManager()->data()[0].listRowItems.size(), 2u) << "the no-results rows";
            EXPECT_EQ(screen->searchPanelPreviousState(), FindStoreViewController::Position::bottom);
        }
        if (c.searches) {
            EXPECT_EQ(listedStores(*screen), (std::vector<std::string>{kFavouriteStore, "Veltro Lakeview"}));
            EXPECT_TRUE(screen->initialSearchDone());
            EXPECT_EQ(screen->mapView()->region(), centredAt(kLakeviewLatitude, kLakeviewLongitude))
                << "the map starts at the fix it searched at";
            EXPECT_EQ(location->updatingCount(), 0u) << "the centring stops the updates";
        }
        if (alert) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// Granted before any fix is held: nothing is searched until the first fix,
// which centres the map, stops the updates and runs the first search there.
TEST_F(FindStoreScreenTest, WithAccessGrantedAndNoFixYetTheFirstFixRunsTheFirstSearch) {
    location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(storeSearches(), 0u);
    EXPECT_FALSE(screen->initialSearchDone());
    ASSERT_TRUE(location->deliver(platform::Location{kLakeviewLatitude, kLakeviewLongitude, 0, 5, 5, {}}));
    loop->runUntilIdle();
    EXPECT_EQ(storeSearches(), 1u);
    EXPECT_EQ(location->updatingCount(), 0u) << "the first centring stops the updates";
    EXPECT_EQ(screen->mapView()->region(), centredAt(kLakeviewLatitude, kLakeviewLongitude));
    EXPECT_TRUE(screen->initialSearchDone());
    EXPECT_EQ(listedStores(*screen), (std::vector<std::string>{kFavouriteStore, "Veltro Lakeview"}));
    EXPECT_EQ(screen->presenter()->lastSearch(),
              (FindStorePresenter::LastSearch{kLakeviewLatitude, kLakeviewLongitude, std::nullopt}));
}

// A search overtaken by a later one: its late answer changes nothing; the
// list, the pins, the header and the last search are the later one's.
TEST_F(FindStoreScreenTest, ALateAnswerOfAnOvertakenSearchChangesNothing) {
    auto screen = open();
    ASSERT_TRUE(screen);
    delayNextSearch(3000);
    searchFor(screen, "60603");
    searchFor(screen, "60657");
    loop->advance(5);
    EXPECT_EQ(storeSearches(), 2u);
    EXPECT_EQ(listedStores(*screen), (std::vector<std::string>{kFavouriteStore, "Veltro Lakeview"}));
    ASSERT_EQ(screen->annotations().size(), 2u);
    EXPECT_EQ(screen->annotations()[0]->identifier(), "2102") << "the favourite's pin";
    EXPECT_EQ(screen->annotations()[1]->identifier(), "2101");
    EXPECT_EQ(screen->presenter()->lastSearch().searchText, std::optional<std::string>("60657"));
    EXPECT_EQ(screen->sectionHeader(),
              StringFormatting::format(getLocalizedString("FindStore.SectionHeader.UserSeach"), {"60657"}));
}

// Every store's pin is a yellow marker with a black glyph and the store's
// name always under it; the favourite's glyph is its own.
TEST_F(FindStoreScreenTest, EachPinIsAYellowMarkerNamedByItsStore) {
    auto screen = open();
    ASSERT_TRUE(screen);
    searchFor(screen, "60657");
    ASSERT_EQ(screen->annotations().size(), 2u);
    for (const auto& [pin, glyph] : {std::pair{screen->annotations()[0], "pin-favorite"},
                                     std::pair{screen->annotations()[1], "pin-fan"}}) {
        SCOPED_TRACE(pin->identifier());
        auto view = screen->mapView()->viewFor(pin);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->markerTintColor, std::optional(veltroui::Colors::appYellowColor()));
        EXPECT_EQ(view->glyphTintColor, std::optional(platform::Color::black()));
        EXPECT_EQ(view->titleVisibility, platform::MapAnnotationView::TitleVisibility::visible);
        ASSERT_TRUE(view->glyphImage);
        EXPECT_EQ(view->glyphImage->name, glyph);
    }
}

// An answer with a store that does not read (its latitude a number, not
// text) is told as a failed search, the same whether it is one store of
// three or every one: an alert, and neither a short list nor "no stores".
TEST_F(FindStoreScreenTest, AnAnswerWithAStoreThatDoesNotReadIsToldAsFailed) {
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto store = [](const std::string& id, const std::string& name, nlohmann::json latitude) {
        return nlohmann::json{{"storeId", id},
                              {"name", name},
                              {"address", {{"address1", "3201 N Clark St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60657"}}},
                              {"latitude", latitude},
                              {"longitude", "-87.654"},
                              {"distance", "0.4"},
                              {"timezone", "CST"},
                              {"phone", "3125550141"},
                              {"salesServiceInd", "true"},
                              {"repairServiceInd", true},
                              {"spanishInd", "true"},
                              {"paymentsInd", "true"}};
    };
    const struct {
        const char* name;
        nlohmann::json stores;
    } cases[] = {
        {"one of three",
         {store("2101", "Veltro Lakeview", "41.94"), store("2199", "Veltro Broken", 41.95),
          store("2103", "Veltro Lincoln Park", "41.92")}},
        {"every one", {store("2198", "Veltro Broken", 41.94), store("2199", "Veltro Broken", 41.95)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox::Fault answer;
        answer.method = "GET";
        answer.path = kStoresPath;
        answer.status = 200;
        answer.body = nlohmann::json{{"storesInfo", c.stores}}.dump();
        answer.times = 1;
        server->addFault(answer);
        const auto searches = storeSearches();
        searchFor(screen, "60657");
        EXPECT_EQ(storeSearches(), searches + 1);
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "the search is told as failed";
        EXPECT_TRUE(listedStores(*screen).empty());
        EXPECT_TRUE(screen->annotations().empty());
        EXPECT_FALSE(screen->presenter()->storeEntity());
        UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
    }
}

// The geocoder answers out of order: only the latest text's answer moves
// the map and searches; the place found centres the map.
TEST_F(FindStoreScreenTest, OnlyTheLatestTextsGeocodingSearches) {
    auto screen = open();
    ASSERT_TRUE(screen);
    geocoder->setHoldsAnswers(true);
    searchFor(screen, "New York");
    searchFor(screen, "60657");
    ASSERT_EQ(geocoder->heldCount(), 2u);
    ASSERT_TRUE(geocoder->answerHeld(1));
    loop->runUntilIdle();
    ASSERT_TRUE(geocoder->answerHeld(0));
    loop->runUntilIdle();
    EXPECT_EQ(storeSearches(), 1u);
    EXPECT_EQ(listedStores(*screen), (std::vector<std::string>{kFavouriteStore, "Veltro Lakeview"}));
    const auto places = platform::FakeGeocoder::fixturePlaces().at("60657");
    ASSERT_FALSE(places.empty());
    EXPECT_EQ(screen->mapView()->region().center, *places.front().coordinate);
}

// The search key puts the keyboard away whatever the field holds; a text of
// blanks alone is then no search (no geocoding, no store search, no
// analytics), and a text is searched without the blanks around it.
TEST_F(FindStoreScreenTest, TheSearchKeyPutsTheKeyboardAwayAndBlanksSearchNothing) {
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto searches = storeSearches();
    screen->searchBar()->setText("");
    ASSERT_TRUE(UIDriver::typeText(screen->searchBar(), "   ").ok()) << UIDriver::lastResult().reason();
    ASSERT_TRUE(screen->searchBar()->isEditing());
    UIDriver::search(screen->searchBar());
    loop->runUntilIdle();
    EXPECT_FALSE(screen->searchBar()->isEditing()) << "the keyboard went";
    EXPECT_TRUE(geocoder->requests().empty());
    EXPECT_EQ(storeSearches(), searches);
    EXPECT_EQ(actionsNamed("Clicked Search by Text"), 0u);

    searchFor(screen, " 60657 ");
    EXPECT_FALSE(screen->searchBar()->isEditing());
    EXPECT_EQ(geocoder->requests(), std::vector<std::string>{"60657"});
    EXPECT_EQ(storeSearches(), searches + 1);
    EXPECT_EQ(actionsNamed("Clicked Search by Text"), 1u);
}

// With a fix at Lakeview, nearest first, each filter set keeps the stores offering
// every one of its services (the favourite stays first whatever the set):
// sales and repair together narrow the five stores to the one that does both;
// payment alone is how the upgrade-eligibility screen opens the locator.
TEST_F(FindStoreScreenTest, EachFilterSetListsTheStoresOfferingAllItsServices) {
    using Filter = FindStoreViewController::StoreFilter;
    const std::vector<std::string> nearestFirst{kFavouriteStore, "Veltro Lakeview", "Veltro Wicker Park",
                                                "Veltro Pilsen", "Veltro Hyde Park"};
    const struct {
        const char* name;
        std::vector<Filter> filters;
        std::vector<std::string> listed;
        std::vector<std::string> pins;
    } cases[] = {
        {"none", {}, nearestFirst, {"2102", "2101", "2103", "2104", "2105"}},
        {"sales", {Filter::sales}, {kFavouriteStore, "Veltro Lakeview"}, {"2102", "2101"}},
        {"repair", {Filter::repair}, {kFavouriteStore, "Veltro Lakeview", "Veltro Hyde Park"}, {"2102", "2101", "2105"}},
        {"sales and repair", {Filter::sales, Filter::repair}, {kFavouriteStore, "Veltro Lakeview"}, {"2102", "2101"}},
        {"spanish", {Filter::spanish}, {kFavouriteStore, "Veltro Pilsen"}, {"2102", "2104"}},
        {"payment", {Filter::payment}, nearestFirst, {"2102", "2101", "2103", "2104", "2105"}},
        {"repair and payment", {Filter::repair, Filter::payment},
         {kFavouriteStore, "Veltro Lakeview", "Veltro Hyde Park"}, {"2102", "2101", "2105"}},
        {"all four", {Filter::sales, Filter::repair, Filter::spanish, Filter::payment}, {kFavouriteStore}, {"2102"}},
    };
    location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    location->setLastLocation(platform::Location{kLakeviewLatitude, kLakeviewLongitude, 0, 5, 5, {}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = std::dynamic_pointer_cast<FindStoreViewController>(
            platform::Storyboard::named(FindStoreViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        screen->setFilters(c.filters);
        push(screen);
        loop->runUntilIdle();
        for (auto filter : {Filter::sales, Filter::repair, Filter::spanish, Filter::payment}) {
            const bool on = std::find(c.filters.begin(), c.filters.end(), filter) != c.filters.end();
            EXPECT_EQ(screen->isFilterOn(filter), on);
            // On or off, every filter shows its state the same way.
            EXPECT_EQ(screen->filterButton(filter)->backgroundColor(),
                      on ? std::optional(veltroui::Colors::appYellowColor()) : std::nullopt);
            EXPECT_EQ(screen->filterButton(filter)->titleColor(platform::ControlState::normal),
                      std::optional(platform::Color::black()));
        }
        EXPECT_EQ(listedStores(*screen), c.listed);
        std::vector<std::string> pins;
        for (const auto& pin : screen->annotations()) pins.push_back(pin->identifier());
        EXPECT_EQ(pins, c.pins);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The screen's own texts, its search bar's look and the user-tracking tile
// are in place once it has loaded, before any search has answered.
TEST_F(FindStoreScreenTest, TheScreenOpensWithItsTextsAndTheLookOfItsBarAndTrackingTile) {
    using Filter = FindStoreViewController::StoreFilter;
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto title = [](const std::shared_ptr<platform::Button>& button) {
        return button->title(platform::ControlState::normal).value_or("");
    };
    const struct {
        const char* key;
        std::string shown;
    } texts[] = {
        {"FindStore.Filter.Header", screen->searchPanelFilterHeaderLabel()->text()},
        {"FindStore.Sales.Filter", title(screen->filterButton(Filter::sales))},
        {"FindStore.Repair.Filter", title(screen->filterButton(Filter::repair))},
        {"FindStore.Spanish.Filter", title(screen->filterButton(Filter::spanish))},
        {"FindStore.Payment.Filter", title(screen->filterButton(Filter::payment))},
        {"FindStore.StoreHours.Header", screen->detailsPanelStoreHoursHeader()->text()},
        {"FindStore.Directions.Button", title(screen->detailsPanelDirectionsButton())},
        {"FindStore.Call.Button", title(screen->detailsPanelCallButton())},
        {"FindStore.FindStoresHere.Button", title(screen->findStoresHereButton())},
        {"FindStore.Searchbar.Placeholder", screen->searchBar()->placeholder()},
    };
    for (const auto& each : texts) {
        SCOPED_TRACE(each.key);
        EXPECT_FALSE(each.shown.empty());
        EXPECT_EQ(each.shown, getLocalizedString(each.key));
    }
    EXPECT_EQ(screen->searchBar()->backgroundColor(), std::optional(platform::Color::clear()));
    EXPECT_TRUE(screen->searchBar()->isTranslucent());
    const auto tile = screen->userTrackingButton();
    EXPECT_EQ(tile->backgroundColor(), std::optional(platform::Color::white().withAlpha(0.8)));
    EXPECT_EQ(tile->borderColor(), std::optional(platform::Color::white()));
    EXPECT_EQ(tile->borderWidth(), 1.0);
    EXPECT_EQ(tile->cornerRadius(), 5.0);
    EXPECT_TRUE(tile->clipsToBounds());
}

// Without the person's place and before any search, the map offers to find
// stores where it shows; moving the map leaves that offer, as there is
// nothing to measure the move from, and the offer searches where the map went.
TEST_F(FindStoreScreenTest, WithoutAPlaceToMeasureFromMovingTheMapKeepsTheOffer) {
    location->setAuthorizationStatus(AuthorizationStatus::denied);
    location->setLastLocation(std::nullopt);
    auto screen = open();
    ASSERT_TRUE(screen);
    if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
    loop->runUntilIdle();
    ASSERT_FALSE(screen->findStoresHereButton()->isHidden()) << "offered at the fallback point";
    ASSERT_TRUE(UIDriver::moveMap(screen->mapView(), platform::Coordinate{41.70, -87.60}).ok())
        << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_FALSE(screen->findStoresHereButton()->isHidden()) << "still offered once the map moved";
    ASSERT_TRUE(UIDriver::tapButton(screen->findStoresHereButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(screen->presenter()->lastSearch(), (FindStorePresenter::LastSearch{41.70, -87.60, std::nullopt}));
}

// Coming back to the screen without the person's place lowers the search
// panel again, giving the map back the room it had as the screen opened;
// with the place it stays where it was left. Either way the panel still
// rises to the top and comes down again when swiped.
TEST_F(FindStoreScreenTest, EachReturnWithoutAPlaceLowersTheSearchPanel) {
    using Position = FindStoreViewController::Position;
    using Direction = platform::SwipeGestureRecognizer::Direction;
    const struct {
        const char* name;
        AuthorizationStatus status;
        Position afterReturn;
    } cases[] = {{"refused", AuthorizationStatus::denied, Position::bottom},
                 {"allowed", AuthorizationStatus::authorizedWhenInUse, Position::top}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        location->setAuthorizationStatus(c.status);
        location->setLastLocation(platform::Location{kLakeviewLatitude, kLakeviewLongitude, 0, 5, 5, {}});
        auto screen = open();
        ASSERT_TRUE(screen);
        if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        loop->runUntilIdle();
        const auto map = [&screen] { return screen->mapView()->layoutHints().height.value_or(0); };
        screen->moveSearchPanel(Position::top);
        const double raised = map();
        screen->moveSearchPanel(Position::bottom);
        const double lowered = map();
        ASSERT_GT(lowered, raised);
        screen->moveSearchPanel(Position::top);
        push(std::make_shared<platform::ViewController>());
        loop->runUntilIdle();
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
        EXPECT_EQ(screen->searchPanelPreviousState(), c.afterReturn);
        EXPECT_EQ(map(), c.afterReturn == Position::bottom ? lowered : raised);
        screen->handleSearchPanelSwipe(Direction::up);
        EXPECT_EQ(map(), raised);
        screen->handleSearchPanelSwipe(Direction::down);
        EXPECT_EQ(map(), lowered);
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The map moved by a person from where the last search was: past 25 km the
// button offers a search there; the search runs at the map's centre, the
// header says so, the search field is emptied and the button goes until the
// map moves that far again.
TEST_F(FindStoreScreenTest, AMapMovedPast25KmOffersToFindStoresThere) {
    location->setAuthorizationStatus(AuthorizationStatus::authorizedWhenInUse);
    location->setLastLocation(platform::Location{kLakeviewLatitude, kLakeviewLongitude, 0, 5, 5, {}});
    auto screen = open();
    ASSERT_TRUE(screen);
    ASSERT_EQ(storeSearches(), 1u);
    // About 11.1 km a tenth of a degree of latitude.
    const struct {
        const char* name;
        double northBy;
        bool offered;
    } moves[] = {{"20 km", 0.18, false}, {"24.5 km", 0.22, false}, {"26.7 km", 0.24, true}, {"back, 5 km", 0.045, false}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        ASSERT_TRUE(UIDriver::moveMap(screen->mapView(), platform::Coordinate{kLakeviewLatitude + move.northBy,
                                                                              kLakeviewLongitude}).ok())
            << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(!screen->findStoresHereButton()->isHidden(), move.offered);
    }
    // A typed search, then the map taken 26.7 km south of Lakeview, past
    // Hyde Park: a search there, of the place the map shows, not of the
    // person's place nor of the text typed before.
    searchFor(screen, "Lakeview");
    ASSERT_EQ(storeSearches(), 2u);
    ASSERT_TRUE(UIDriver::moveMap(screen->mapView(), platform::Coordinate{41.70, -87.60}).ok());
    loop->runUntilIdle();
    ASSERT_FALSE(screen->findStoresHereButton()->isHidden());
    ASSERT_TRUE(UIDriver::tapButton(screen->findStoresHereButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(storeSearches(), 3u);
    EXPECT_EQ(screen->presenter()->lastSearch(), (FindStorePresenter::LastSearch{41.70, -87.60, std::nullopt}));
    EXPECT_EQ(screen->sectionHeader(), getLocalizedString("FindStore.SectionHeader.LatLongSearch"));
    EXPECT_EQ(screen->searchBar()->text(), "");
    EXPECT_TRUE(screen->findStoresHereButton()->isHidden());
    EXPECT_EQ(listedStores(*screen).front(), kFavouriteStore);
    EXPECT_EQ(listedStores(*screen).size(), 2u) << "the favourite and Lakeview, the only other store with sales";
    ASSERT_TRUE(UIDriver::moveMap(screen->mapView(), platform::Coordinate{41.80, -87.60}).ok());
    loop->runUntilIdle();
    EXPECT_TRUE(screen->findStoresHereButton()->isHidden()) << "11 km from the new search";
}

// The list shows only stores offering every selected service; a row or a
// pin opens the store's details, a chosen pin becomes the map's centre and
// its deselection closes the details.
TEST_F(FindStoreScreenTest, FiltersNarrowTheListAndARowOrAPinShowsTheStore) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->isFilterOn(FindStoreViewController::StoreFilter::sales));
    EXPECT_FALSE(screen->isFilterOn(FindStoreViewController::StoreFilter::repair));
    searchFor(screen, "chicago");
    const auto all = listedStores(*screen);
    ASSERT_FALSE(all.empty());
    ASSERT_TRUE(UIDriver::tapButton(screen->filterButton(FindStoreViewController::StoreFilter::sales)).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(screen->isFilterOn(FindStoreViewController::StoreFilter::sales));
    const auto withoutFilters = listedStores(*screen);
    EXPECT_GE(withoutFilters.size(), all.size());
    for (auto filter : {FindStoreViewController::StoreFilter::sales, FindStoreViewController::StoreFilter::repair,
                        FindStoreViewController::StoreFilter::spanish, FindStoreViewController::StoreFilter::payment}) {
        ASSERT_TRUE(UIDriver::tapButton(screen->filterButton(filter)).ok());
        loop->runUntilIdle();
    }
    const auto entity = screen->presenter()->storeEntity();
    ASSERT_TRUE(entity);
    const auto everything = entity->filterStoresBy(true, true, true, true);
    const auto favourites = entity->favoriteStore ? entity->favoriteStore->size() : 0u;
    EXPECT_EQ(favourites, 1u);
    EXPECT_EQ(listedStores(*screen).size(), favourites + (everything ? everything->size() : 0u))
        << "the favourite stays whatever the filters";
    EXPECT_EQ(listedStores(*screen).front(), kFavouriteStore);

    // No filter: the first row opens its store's details.
    for (auto filter : {FindStoreViewController::StoreFilter::sales, FindStoreViewController::StoreFilter::repair,
                        FindStoreViewController::StoreFilter::spanish, FindStoreViewController::StoreFilter::payment}) {
        ASSERT_TRUE(UIDriver::tapButton(screen->filterButton(filter)).ok());
        loop->runUntilIdle();
    }
    // Its details are told once, though the row shows its store and then
    // selects its pin, which shows it again; the same store opened again is told again.
    const auto toldOf = [](const std::string& store) {
        const auto told = platform::AccessibilityNotice::announcements();
        return std::count_if(told.begin(), told.end(), [&](const std::string& text) { return text.rfind(store + ".", 0) == 0; });
    };
    platform::AccessibilityNotice::clearNotices();
    ASSERT_TRUE(UIDriver::selectRow(screen->tableView(), {0, 0}).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(screen->detailsPanelShown());
    EXPECT_EQ(screen->detailsPanelStoreName()->text(), withoutFilters.front());
    EXPECT_EQ(toldOf(withoutFilters.front()), 1);
    ASSERT_TRUE(UIDriver::tapButton(screen->detailsPanelCloseButton()).ok());
    loop->runUntilIdle();
    ASSERT_TRUE(UIDriver::selectRow(screen->tableView(), {0, 0}).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_EQ(toldOf(withoutFilters.front()), 2);
    ASSERT_TRUE(UIDriver::tapButton(screen->detailsPanelCloseButton()).ok());
    loop->runUntilIdle();
    EXPECT_FALSE(screen->detailsPanelShown());
    ASSERT_FALSE(screen->annotations().empty());
    const auto pin = screen->annotations().back();
    ASSERT_TRUE(UIDriver::tapPin(screen->mapView(), pin->identifier()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    EXPECT_TRUE(screen->detailsPanelShown());
    EXPECT_EQ(screen->detailsPanelStoreName()->text(), pin->title());
    EXPECT_EQ(screen->selectedStoreAnnotation(), pin);
    EXPECT_EQ(screen->mapView()->region().center, pin->coordinate()) << "a chosen pin becomes the centre";

    // The map deselecting the pin (a tap beside it) closes its details.
    screen->mapView()->deselectAnnotation(pin, true);
    loop->runUntilIdle();
    EXPECT_FALSE(screen->selectedStoreAnnotation());
    EXPECT_FALSE(screen->detailsPanelShown());
}

// Making the chosen store the favourite and clearing it again: each accepted
// change flips the toggle, repeats the last search silently (the header and
// the last search stay), lists the new favourite first and selects again the
// pin at the same place, whose panel shows the new state.
TEST_F(FindStoreScreenTest, AFavouriteChangeRefreshesTheLastSearchAndSelectsThePinAgain) {
    auto screen = openAtLakeview();
    ASSERT_TRUE(screen);
    const auto search = screen->presenter()->lastSearch();
    const auto header = screen->sectionHeader();
    const auto place = screen->selectedStoreAnnotation()->coordinate();
    const auto favouriteCaption = [&] { return screen->detailsPanelFavoriteButton()->currentTitle(); };
    EXPECT_FALSE(screen->detailsPanelFavoriteButton()->isSelected());
    EXPECT_EQ(favouriteCaption(), getLocalizedString("FindStore.Favorite.Button.Unselected"));

    const struct {
        const char* name;
        std::string sentId;
        bool favourite;
        std::string firstListed;
    } steps[] = {
        {"made the favourite", "2101", true, "Veltro Lakeview"},
        {"cleared", "NOTSET", false, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const auto searches = storeSearches();
        const auto changes = favouriteChanges().size();
        ASSERT_TRUE(UIDriver::tapButton(screen->detailsPanelFavoriteButton()).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_EQ(favouriteChanges().size(), changes + 1);
        EXPECT_EQ(favouriteChanges().back(), step.sentId);
        EXPECT_EQ(storeSearches(), searches + 1) << "the last search, repeated";
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(screen->presenter()->lastSearch(), search);
        EXPECT_EQ(screen->sectionHeader(), header);
        const auto entity = screen->presenter()->storeEntity();
        ASSERT_TRUE(entity);
        const bool anyFavourite = entity->favoriteStore && !entity->favoriteStore->empty();
        EXPECT_EQ(anyFavourite, step.favourite);
        if (step.favourite) {
            EXPECT_EQ(listedStores(*screen).front(), step.firstListed);
        }
        for (const auto& name : listedStores(*screen)) EXPECT_NE(name, kFavouriteStore) << "the earlier favourite is plain";

        const auto pin = screen->selectedStoreAnnotation();
        ASSERT_TRUE(pin) << "the pin at the same place, selected again";
        EXPECT_EQ(pin->identifier(), "2101");
        EXPECT_EQ(pin->coordinate(), place);
        EXPECT_EQ(pin->type, step.favourite ? StoreAnnotation::StoreType::favorite : StoreAnnotation::StoreType::store);
        EXPECT_TRUE(screen->detailsPanelShown());
        EXPECT_EQ(screen->detailsPanelFavoriteButton()->isSelected(), step.favourite);
        EXPECT_EQ(favouriteCaption(), getLocalizedString(step.favourite ? "FindStore.Favorite.Button.Selected"
                                                                        : "FindStore.Favorite.Button.Unselected"));
        EXPECT_EQ(screen->detailsPanelFavoriteButton()->tintColor(),
                  step.favourite ? std::optional(veltroui::Colors::callToActionFavoriteColor()) : std::nullopt);
    }
    EXPECT_EQ(actionsNamed(AnalyticsConstants::SupportConstants::ACTION_FIND_STORE_FAVORITE_STORE), 2u);
}

// A favourite change while a search is still under way: the refresh after it
// leaves the search to answer, so the person's search is shown and the
// loading card it put up goes with its answer rather than staying over the map.
TEST_F(FindStoreScreenTest, AFavouriteChangeDuringASearchLeavesNoLoadingCardBehind) {
    auto screen = openAtLakeview();
    ASSERT_TRUE(screen);
    delayNextSearch(3000);
    searchFor(screen, "60603");
    auto status = screen->presenter()->statusController();
    ASSERT_TRUE(status && status->isShown()) << "the search is under way";
    ASSERT_TRUE(UIDriver::tapButton(screen->detailsPanelFavoriteButton()).ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    loop->advance(5);
    EXPECT_FALSE(status->isShown());
    EXPECT_TRUE(screen->presenter()->storeEntity());
    EXPECT_EQ(screen->presenter()->lastSearch().searchText, std::optional<std::string>("60603"))
        << "the person's search is answered, not dropped";
    EXPECT_EQ(screen->sectionHeader(),
              StringFormatting::format(getLocalizedString("FindStore.SectionHeader.UserSeach"), {"60603"}));
}

// One change of the favourite at a time: while the first is under way its
// button is off, a second click sends nothing, and the answer leaves the
// store marked as the favourite.
TEST_F(FindStoreScreenTest, ASecondClickWhileTheFavouriteChangeIsUnderWaySendsNothing) {
    auto screen = openAtLakeview();
    ASSERT_TRUE(screen);
    const auto button = screen->detailsPanelFavoriteButton();
    faultNext("PUT", "/api/digital/mobile/v1/stores/accounts/{accountId}/subscriptions/{subscriberId}/favorite-store",
              300);
    const auto changes = favouriteChanges().size();
    ASSERT_TRUE(UIDriver::tapButton(button).ok()) << UIDriver::lastResult().reason();
    EXPECT_FALSE(button->isEnabled()) << "off while the change is under way";
    UIDriver::tapButton(button);
    loop->advance(1);
    EXPECT_EQ(favouriteChanges().size(), changes + 1);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(button->isSelected());
}

// A refused change, setting or clearing: the warning says the favourite could
// not be changed, the toggle stays as it was and nothing is searched again.
TEST_F(FindStoreScreenTest, ARefusedFavouriteChangeWarnsAndRefreshesNothing) {
    const struct {
        const char* name;
        const char* pin;
        bool favourite;
    } cases[] = {{"setting", "2101", false}, {"clearing", "2102", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = openAtLakeview(c.pin);
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->detailsPanelFavoriteButton()->isSelected(), c.favourite);
        const auto listed = listedStores(*screen);
        faultNext("PUT", "/api/digital/mobile/v1/stores/accounts/{accountId}/subscriptions/{subscriberId}/favorite-store",
                  0, 500);
        const auto searches = storeSearches();
        ASSERT_TRUE(UIDriver::tapButton(screen->detailsPanelFavoriteButton()).ok());
        loop->runUntilIdle();
        auto banner = screen->view()->viewWithAccessibilityIdentifier("warningBanner");
        ASSERT_TRUE(banner && !banner->subviews().empty()) << "the warning";
        auto warning = std::dynamic_pointer_cast<platform::Label>(banner->subviews().front());
        ASSERT_TRUE(warning);
        EXPECT_EQ(warning->text(), getLocalizedString("FindStore.Favorite.Error"));
        EXPECT_EQ(storeSearches(), searches);
        EXPECT_EQ(screen->detailsPanelFavoriteButton()->isSelected(), c.favourite);
        EXPECT_EQ(listedStores(*screen), listed);
        EXPECT_TRUE(screen->presenter()->storeEntity()) << "the answer shown stays";
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The panel's directions hand over a map page of the chosen store's place,
// and report it; the call button offers the call
// of the number the panel shows.
TEST_F(FindStoreScreenTest, DirectionsAndCallOpenTheirLinksForTheChosenStore) {
    auto screen = openAtLakeview();
    ASSERT_TRUE(screen);
    const auto pin = screen->selectedStoreAnnotation();
    ASSERT_TRUE(pin && pin->title());
    char place[80];
    std::snprintf(place, sizeof place, "%.6f/%.6f", pin->coordinate().latitude, pin->coordinate().longitude);
    ASSERT_FALSE(screen->detailsPanelPhoneNumber()->text().empty());
    const struct {
        const char* name;
        std::shared_ptr<platform::Button> button;
        std::vector<std::string> linkParts;
        std::size_t directionsReportedSoFar;
    } cases[] = {
        {"directions", screen->detailsPanelDirectionsButton(),
         {"https://www.openstreetmap.org/?mlat=", std::string("#map=13/") + place}, 1},
        {"call", screen->detailsPanelCallButton(), {"telprompt://" + screen->detailsPanelPhoneNumber()->text()}, 1},
    };
    auto application = platform::Application::shared();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = application->openedURLs().size();
        ASSERT_TRUE(UIDriver::tapButton(c.button).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_EQ(application->openedURLs().size(), opened + 1);
        const auto& link = application->openedURLs().back();
        EXPECT_EQ(link.rfind(c.linkParts.front(), 0), 0u) << link;
        for (const auto& part : c.linkParts) EXPECT_NE(link.find(part), std::string::npos) << link;
        EXPECT_EQ(actionsNamed(AnalyticsConstants::SupportConstants::ACTION_FIND_STORE_DIRECTIONS),
                  c.directionsReportedSoFar) << "only the directions report";
    }
}

// A place without a store near it is told in a row that leads nowhere: no
// chevron, and a click on it opens nothing.
TEST_F(FindStoreScreenTest, APlaceWithoutStoresIsToldInARowThatLeadsNowhere) {
    auto screen = open();
    ASSERT_TRUE(screen);
    if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
    searchFor(screen, "10001");
    const auto sections = screen->tableViewManager()->data();
    ASSERT_FALSE(sections.empty());
    const auto& rows = sections.back().listRowItems;
    ASSERT_FALSE(rows.empty());
    const auto& message = rows.back();
    ASSERT_TRUE(message->attributedTitle);
    EXPECT_EQ(message->attributedTitle->string(), getLocalizedString("FindStore.Search.NoResults"));
    EXPECT_EQ(message->action, rizirara::Action::NONE) << "no chevron";
    const int row = static_cast<int>(rows.size()) - 1;
    const int section = static_cast<int>(sections.size()) - 1;
    UIDriver::selectRow(screen->tableView(), {section, row});
    loop->runUntilIdle();
    EXPECT_FALSE(screen->detailsPanelShown());
    EXPECT_FALSE(shownAlert());
}

// The panel shows a store's distance when the search was at a position; a
// store found by a typed place has none, and no blank line stands for it.
TEST_F(FindStoreScreenTest, TheDetailsShowADistanceOnlyForASearchAtAPosition) {
    const struct {
        const char* name;
        bool atFix;
        std::optional<std::string> distance;
    } cases[] = {{"at the fix", true, std::string("0.0 mi.")}, {"typed place", false, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        location->setAuthorizationStatus(c.atFix ? AuthorizationStatus::authorizedWhenInUse : AuthorizationStatus::denied);
        location->setLastLocation(platform::Location{kLakeviewLatitude, kLakeviewLongitude, 0, 5, 5, {}});
        auto screen = open();
        ASSERT_TRUE(screen);
        if (auto alert = shownAlert()) UIDriver::tapAlertAction(alert, alertTitles(alert).front());
        if (!c.atFix) searchFor(screen, "60657");
        ASSERT_TRUE(UIDriver::tapPin(screen->mapView(), "2101").ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        ASSERT_TRUE(screen->detailsPanelShown());
        EXPECT_EQ(!screen->detailsPanelDistance()->isHidden(), c.distance.has_value());
        if (c.distance) {
            EXPECT_EQ(screen->detailsPanelDistance()->text(), *c.distance);
        }
        selectedStack()->popViewController(false);
        loop->runUntilIdle();
    }
}

// The map carries its compass: it shows while the map is turned away from
// north, and a tap on it turns the map back.
TEST_F(FindStoreScreenTest, TheMapsCompassTurnsItBackToNorth) {
    auto screen = open();
    ASSERT_TRUE(screen);
    std::shared_ptr<platform::MapCompassButton> compass;
    for (const auto& view : screen->mapView()->subviews()) {
        if (auto found = std::dynamic_pointer_cast<platform::MapCompassButton>(view)) compass = found;
    }
    ASSERT_TRUE(compass);
    EXPECT_EQ(compass->mapView(), screen->mapView());
    EXPECT_FALSE(compass->isShowingCompass());
    screen->mapView()->setHeading(45);
    EXPECT_TRUE(compass->isShowingCompass());
    ASSERT_TRUE(UIDriver::tapButton(compass).ok()) << UIDriver::lastResult().reason();
    EXPECT_EQ(screen->mapView()->heading(), 0.0);
    EXPECT_FALSE(compass->isShowingCompass());
}

// The panel's pan as a finger makes it: a drag follows and settles on the
// nearest preset, never beyond the top or the bottom one; a pan faster than
// 2000 points a second (strictly) throws the panel to its end.
TEST_F(FindStoreScreenTest, TheSearchPanelFollowsADragAndSettlesOnAPreset) {
    using Position = FindStoreViewController::Position;
    auto screen = open();
    ASSERT_TRUE(screen);
    const double top = screen->searchPanelPresetValue(Position::top);
    const double middle = screen->searchPanelPresetValue(Position::middle);
    const double bottom = screen->searchPanelPresetValue(Position::bottom);
    ASSERT_LT(top, middle);
    ASSERT_LT(middle, bottom);
    auto panel = screen->searchPanelFilterHeaderLabel()->superview();
    ASSERT_TRUE(panel);
    const double mapAtTop = *screen->mapView()->layoutHints().height;

    struct Drag {
        const char* name;
        Position from;
        double by;
        Position settles;
    };
    const std::vector<Drag> drags{
        {"down, nearer the middle", Position::top, (middle - top) * 0.7, Position::middle},
        {"a little down from the middle", Position::middle, (bottom - middle) * 0.4, Position::middle},
        {"down, nearer the bottom", Position::middle, (bottom - middle) * 0.6, Position::bottom},
        {"far past the bottom", Position::top, (bottom - top) * 3, Position::bottom},
        {"far past the top", Position::bottom, -(bottom - top) * 3, Position::top},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.name);
        screen->moveSearchPanel(d.from);
        ASSERT_TRUE(UIDriver::drag(panel, {0, d.by}, 2.0).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(screen->searchPanelPreviousState(), d.settles);
        EXPECT_DOUBLE_EQ(screen->searchPanelTopConstant(), screen->searchPanelPresetValue(d.settles));
        EXPECT_EQ(screen->searchPanelFilterHeaderLabel()->isHidden(), d.settles == Position::bottom);
        // The map takes the room the panel leaves, but never so much that the
        // panel's bar and filters leave the window.
        const double room = screen->view()->window()->frame().height;
        const double tallest = std::max(FindStoreViewController::kMapHeightAtTop,
                                        room - FindStoreViewController::kSearchPanelShownAtLeast);
        EXPECT_DOUBLE_EQ(*screen->mapView()->layoutHints().height,
                         std::min(tallest, mapAtTop + screen->searchPanelPresetValue(d.settles) - top))
            << "the map takes the room the panel leaves";
        EXPECT_LE(*screen->mapView()->layoutHints().height + FindStoreViewController::kSearchPanelShownAtLeast, room)
            << "the search bar and the filters stay in the window";
    }

    // Held between the presets while the finger still moves.
    screen->moveSearchPanel(Position::top);
    std::shared_ptr<platform::PanGestureRecognizer> pan;
    for (const auto& recognizer : panel->gestureRecognizers()) {
        if (auto found = std::dynamic_pointer_cast<platform::PanGestureRecognizer>(recognizer)) pan = found;
    }
    ASSERT_TRUE(pan);
    struct Stroke {
        const char* name;
        double by;
        double seconds;
        double constantAfter;
    };
    const std::vector<Stroke> strokes{
        {"2000 points a second follows", 200, 0.1, top + 200},
        {"faster throws it down", 200.01, 0.1, bottom},
        {"past the bottom stays at the bottom", 50, 1.0, bottom},
        {"faster upwards throws it up", -300, 0.1, top},
    };
    ASSERT_TRUE(pan->begin());
    for (const auto& stroke : strokes) {
        SCOPED_TRACE(stroke.name);
        ASSERT_TRUE(pan->move({0, stroke.by}, stroke.seconds));
        EXPECT_DOUBLE_EQ(screen->searchPanelTopConstant(), stroke.constantAfter);
    }
    ASSERT_TRUE(pan->end());
    EXPECT_EQ(screen->searchPanelPreviousState(), Position::top);
}

// A flick on the panel goes to the top or the bottom preset, never the middle.
// Coming back to the screen with the panel left at the bottom keeps the
// presets where they were: the top stays the top, and the panel goes back up.
TEST_F(FindStoreScreenTest, AnotherAppearanceWithThePanelDownKeepsTheTopPreset) {
    using Position = FindStoreViewController::Position;
    auto screen = open();
    ASSERT_TRUE(screen);
    const double top = screen->searchPanelPresetValue(Position::top);
    const double bottom = screen->searchPanelPresetValue(Position::bottom);
    ASSERT_LT(top, bottom);
    screen->moveSearchPanel(Position::bottom);
    loop->runUntilIdle();
    ASSERT_DOUBLE_EQ(screen->searchPanelTopConstant(), bottom);
    screen->viewDidAppear(false);
    loop->runUntilIdle();
    EXPECT_DOUBLE_EQ(screen->searchPanelPresetValue(Position::top), top);
    EXPECT_DOUBLE_EQ(screen->searchPanelPresetValue(Position::bottom), bottom);
    screen->moveSearchPanel(Position::top);
    loop->runUntilIdle();
    EXPECT_DOUBLE_EQ(screen->searchPanelTopConstant(), top);
}

TEST_F(FindStoreScreenTest, AFlickOrSwipeOnThePanelNeverStopsAtTheMiddle) {
    using Position = FindStoreViewController::Position;
    auto screen = open();
    ASSERT_TRUE(screen);
    auto panel = screen->searchPanelFilterHeaderLabel()->superview();
    const double middle = screen->searchPanelPresetValue(Position::middle);
    const double top = screen->searchPanelPresetValue(Position::top);
    for (const auto& [by, expected] : std::vector<std::pair<double, Position>>{
             {(middle - top) * 0.3, Position::bottom}, {-(middle - top) * 0.3, Position::top}}) {
        screen->moveSearchPanel(Position::middle);
        ASSERT_TRUE(UIDriver::flick(panel, {0, by}).ok()) << UIDriver::lastResult().reason();
        loop->runUntilIdle();
        EXPECT_EQ(screen->searchPanelPreviousState(), expected);
    }
}

// Where the panel goes for a chosen store and where it comes back to: a pin
// chosen with the panel at the top moves it down and closing brings it back;
// at the middle it stays and comes back there (also by a swipe down on the
// details); a store chosen in the list always comes back to the top.
TEST_F(FindStoreScreenTest, AChosenStoreMovesThePanelAndClosingBringsItBack) {
    using Position = FindStoreViewController::Position;
    struct Case {
        const char* name;
        Position before;
        bool fromList;
        bool bySwipe;
        Position whileShown;
        Position afterClosing;
    };
    const std::vector<Case> cases{
        {"pin, panel at the top", Position::top, false, false, Position::bottom, Position::top},
        {"pin, panel at the middle", Position::middle, false, true, Position::middle, Position::middle},
        {"pin, panel at the bottom", Position::bottom, false, false, Position::bottom, Position::bottom},
        {"row, panel at the middle", Position::middle, true, true, Position::bottom, Position::top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open();
        ASSERT_TRUE(screen);
        searchFor(screen, "60657");
        screen->moveSearchPanel(c.before);
        if (c.fromList) {
            ASSERT_TRUE(UIDriver::tapText(window, "Veltro Lakeview").ok()) << UIDriver::lastResult().reason();
        } else {
            ASSERT_TRUE(UIDriver::tapPin(screen->mapView(), "2101").ok()) << UIDriver::lastResult().reason();
        }
        loop->runUntilIdle();
        ASSERT_TRUE(screen->detailsPanelShown());
        EXPECT_DOUBLE_EQ(screen->searchPanelTopConstant(), screen->searchPanelPresetValue(c.whileShown));
        if (c.bySwipe) {
            ASSERT_TRUE(UIDriver::flick(screen->detailsPanel(), {0, 200}).ok()) << UIDriver::lastResult().reason();
        } else {
            ASSERT_TRUE(UIDriver::tapButton(screen->detailsPanelCloseButton()).ok());
        }
        loop->runUntilIdle();
        EXPECT_FALSE(screen->detailsPanelShown());
        EXPECT_EQ(screen->searchPanelPreviousState(), c.afterClosing);
        EXPECT_DOUBLE_EQ(screen->searchPanelTopConstant(), screen->searchPanelPresetValue(c.afterClosing));
        ASSERT_TRUE(UIDriver::goBack(selectedStack()).ok());
        loop->runUntilIdle();
    }
}

// A row chosen while the search field is still being typed in puts the
// keyboard away: the store's details take the screen.
TEST_F(FindStoreScreenTest, ARowChosenWhileTypingPutsTheKeyboardAway) {
    auto screen = open();
    ASSERT_TRUE(screen);
    searchFor(screen, "60657");
    ASSERT_TRUE(UIDriver::typeText(screen->searchBar(), " ").ok()) << UIDriver::lastResult().reason();
    ASSERT_TRUE(screen->searchBar()->isEditing());
    ASSERT_TRUE(UIDriver::tapText(window, "Veltro Lakeview").ok()) << UIDriver::lastResult().reason();
    loop->runUntilIdle();
    ASSERT_TRUE(screen->detailsPanelShown());
    EXPECT_FALSE(screen->searchBar()->isEditing()) << "the keyboard went";
}

// Switching a filter pulses at its button: a yellow pulse growing out of it
// when it comes on, one shrinking into it when it goes off, each once and
// over half a second, drawn over the screen until it is over.
TEST_F(FindStoreScreenTest, SwitchingAFilterPulsesAtItsButton) {
    using Filter = FindStoreViewController::StoreFilter;
    auto screen = open();
    ASSERT_TRUE(screen);
    struct Step {
        const char* name;
        bool growing;
        double radius;
    };
    for (const auto& step : std::vector<Step>{{"on", true, 40}, {"off", false, 27}}) {
        SCOPED_TRACE(step.name);
        ASSERT_TRUE(UIDriver::tapButton(screen->filterButton(Filter::repair)).ok()) << UIDriver::lastResult().reason();
        auto pulse = screen->filterPulse();
        ASSERT_TRUE(pulse);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<PulseOut>(pulse)), step.growing);
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<PulseIn>(pulse)), !step.growing);
        EXPECT_DOUBLE_EQ(pulse->radius, step.radius);
        EXPECT_EQ(pulse->backgroundColor(), std::optional(veltroui::Colors::appYellowColor()));
        loop->runUntilIdle();
        ASSERT_TRUE(pulse->addedPulse());
        EXPECT_DOUBLE_EQ(pulse->addedPulse()->duration, 0.5);
        EXPECT_EQ(pulse->addedPulse()->repeatCount, 1);
        EXPECT_EQ(pulse->superview(), screen->filterButton(Filter::repair)->superview())
            << "drawn over the button while it runs";
        EXPECT_TRUE(pulse->isCentredInSuperview());
        loop->advance(0.6);
        EXPECT_FALSE(pulse->superview()) << "and gone once over";
    }
    EXPECT_FALSE(screen->isFilterOn(Filter::repair));
}

} // namespace find_store_screen_tests
} // namespace veltro::testing
