/*
 * Loads the store screen from its storyboard and checks which pins its map holds after one display
 * follows another. The fixture prepares the screen and turns the map's annotations into plain
 * values, so a whole map can be compared at once, order included. Stores are decoded from JSON
 * built out of short place records. One test changes the stores between two displays; the other
 * repeats them with a pin chosen and then with a foreign annotation on the map.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/StoreAnnotation.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"

namespace veltro::testing {
namespace find_store_view_controller_tests {

using Store = rizirara::FindStoreEntity::Store;
using Stores = std::optional<std::vector<Store>>;
// Type (favourite or not), id, title, latitude, longitude: what a pin shows.
using Pin = std::tuple<bool, std::string, std::optional<std::string>, double, double>;

// The latitude is a text because it goes into the JSON as one; the longitude is the same for all
// places and is set in storesOf.
struct Place {
    std::string id;
    std::string name;
    std::string latitude;
};

Stores storesOf(const std::vector<Place>& places) {
    // Made an array explicitly, because a default json value is null and would stay null when
    // there are no places to push.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& place : places) {
        list.push_back({{"storeId", place.id},
                        {"name", place.name},
                        {"latitude", place.latitude},
                        {"longitude", "-87.65"},
                        {"timezone", "America/Chicago"},
                        {"phone", "3125550101"},
                        {"address", {{"address1", "1 N State St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60603"}}}});
    }
    const nlohmann::json answer = {{"storesInfo", list}};
    return rizirara::FindStoreEntity(veltro::Decoder(answer)).stores;
}

class FindStorePinsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The order counts: the storyboards are registered before one is asked for by name, and
        // the view is loaded before the map is read. A failed ASSERT in SetUp keeps the test body
        // from running, so the tests use the screen and its map without checking them again.
        loop = platform::TestRunLoop::install();
        AppStoryboards::registerAll();
        screen = std::dynamic_pointer_cast<FindStoreViewController>(
            platform::Storyboard::named(FindStoreViewController::kStoryboard)->instantiateInitialViewController());
        ASSERT_TRUE(screen);
        screen->loadViewIfNeeded();
        ASSERT_TRUE(screen->mapView());
    }
    // Every annotation of the map in its order; the store pins as what they show.
    std::vector<std::optional<Pin>> shown() const {
        std::vector<std::optional<Pin>> all;
        for (const auto& annotation : screen->mapView()->annotations()) {
            auto pin = std::dynamic_pointer_cast<StoreAnnotation>(annotation);
            if (!pin) {
                // An annotation that is no store pin keeps its place as an empty entry, so the
                // tests can tell whether the pins come before or after it.
                all.push_back(std::nullopt);
                continue;
            }
            // The coordinates are compared exactly, so a latitude given as the text "41.94" must
            // decode to the same double as the literal 41.94 in the expected pin.
            all.push_back(Pin{pin->type == StoreAnnotation::StoreType::favorite, pin->identifier(), pin->title(),
                              pin->coordinate().latitude, pin->coordinate().longitude});
        }
        return all;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<FindStoreViewController> screen;
};

// The pins of one display, then of the next: whatever changed between them
// (a store's name, place or id, a store more or fewer, the order, a store
// that became the favourite), the map shows the second display's pins and
// only those, favourites first.
TEST_F(FindStorePinsTest, EachDisplayShowsItsOwnPins) {
    const auto loop2101 = Place{"2101", "Veltro Lakeview", "41.94"};
    const auto loop2102 = Place{"2102", "Veltro Loop", "41.88"};
    struct Case {
        const char* change;
        std::vector<Place> favourites;
        std::vector<Place> stores;
        std::vector<std::optional<Pin>> pins;
    };
    // Each entry lists the full map expected after the second display. When 2101 becomes the
    // favourite, for example, it leaves the plain stores, its pin's first value turns true, and it
    // stands before 2102.
    const std::vector<Case> cases = {
        {"the same stores", {}, {loop2101, loop2102},
         {Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65}, Pin{false, "2102", "Veltro Loop", 41.88, -87.65}}},
        {"a store renamed", {}, {loop2101, {"2102", "Veltro State St", "41.88"}},
         {Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65}, Pin{false, "2102", "Veltro State St", 41.88, -87.65}}},
        {"a store moved", {}, {loop2101, {"2102", "Veltro Loop", "41.89"}},
         {Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65}, Pin{false, "2102", "Veltro Loop", 41.89, -87.65}}},
        {"another store at the same place", {}, {loop2101, {"2199", "Veltro Loop", "41.88"}},
         {Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65}, Pin{false, "2199", "Veltro Loop", 41.88, -87.65}}},
        {"a store fewer", {}, {loop2101}, {Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65}}},
        {"a store more", {}, {loop2101, loop2102, {"2103", "Veltro Lincoln Park", "41.92"}},
         {Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65}, Pin{false, "2102", "Veltro Loop", 41.88, -87.65},
          Pin{false, "2103", "Veltro Lincoln Park", 41.92, -87.65}}},
        {"the other order", {}, {loop2102, loop2101},
         {Pin{false, "2102", "Veltro Loop", 41.88, -87.65}, Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65}}},
        {"a store now the favourite", {loop2101}, {loop2102},
         {Pin{true, "2101", "Veltro Lakeview", 41.94, -87.65}, Pin{false, "2102", "Veltro Loop", 41.88, -87.65}}},
        {"no store", {}, {}, {}},
    };
    for (const auto& c : cases) {
        // Shows the same two stores before every case, so each change is measured from 2101 and
        // 2102 and not from what the previous case left.
        screen->addMapAnnotations(std::nullopt, storesOf({loop2101, loop2102}));
        // No favourites are passed as a missing list, while no stores go through storesOf as an
        // empty one.
        screen->addMapAnnotations(c.favourites.empty() ? std::nullopt : storesOf(c.favourites), storesOf(c.stores));
        // Comparing the whole list also catches a pin left over from the first display, a doubled
        // pin or a wrong order.
        EXPECT_EQ(shown(), c.pins) << c.change;
    }
}

// The same stores again still let go of the chosen pin and bring the pins
// after the map's other annotations, as a fresh set of pins would.
TEST_F(FindStorePinsTest, TheSameStoresAgainLetGoOfTheChosenPinAndComeLast) {
    const auto stores = storesOf({{"2101", "Veltro Lakeview", "41.94"}, {"2102", "Veltro Loop", "41.88"}});
    const std::vector<std::optional<Pin>> pins = {Pin{false, "2101", "Veltro Lakeview", 41.94, -87.65},
                                                  Pin{false, "2102", "Veltro Loop", 41.88, -87.65}};
    auto map = screen->mapView();

    screen->addMapAnnotations(std::nullopt, stores);
    // Must succeed, or the later check that nothing is selected would pass without a pin ever
    // having been chosen.
    ASSERT_TRUE(map->selectAnnotation(map->annotations().front()));
    screen->addMapAnnotations(std::nullopt, stores);
    EXPECT_TRUE(map->selectedAnnotations().empty()) << "no pin stays chosen";
    EXPECT_EQ(shown(), pins);

    auto place = std::make_shared<platform::PointAnnotation>(platform::Coordinate{41.9, -87.6}, "Typed place");
    // Added while the two pins are already on the map, so the next display has to move the pins
    // behind it even though the stores have not changed.
    map->addAnnotation(place);
    screen->addMapAnnotations(std::nullopt, stores);
    auto afterPlace = pins;
    // The typed place is not a store pin, so it reads as an empty entry: the expected order is
    // that entry, then 2101, then 2102.
    afterPlace.insert(afterPlace.begin(), std::nullopt);
    EXPECT_EQ(shown(), afterPlace) << "the store pins come after the other annotation";
}

} // namespace find_store_view_controller_tests
} // namespace veltro::testing
