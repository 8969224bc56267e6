#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Location/CoordinateRegion.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace geocoding_routes_tests {

using nlohmann::json;

constexpr const char* kStores = "/api/digital/mobile/v1/stores/accounts/100000001";

// The places service over the shipped fixtures, beside the store locator of
// account 100000001 (stores 2101 Lakeview, 2102 Loop, 2103 Wicker Park, 2104 Pilsen and 2105 Hyde
// Park in Chicago, 3301 in New York).
class GeocodingRoutes : public sandboxtest::AccountRoutesFixture {
protected:
    json places(const std::string& query, int expectedStatus = 200) {
        auto res = get("/geocoding/v1/places?" + query);
        EXPECT_TRUE(res) << query;
        if (!res) return json();
        EXPECT_EQ(res->status, expectedStatus) << query << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }
    static std::vector<std::string> names(const json& answer) {
        std::vector<std::string> found;
        for (const auto& place : answer.value("places", json::array())) {
            found.push_back(place.value("name", "") + "/" + place.value("administrativeArea", ""));
        }
        return found;
    }
};

TEST_F(GeocodingRoutes, TextsFindTheirPlaces) {
    using Names = std::vector<std::string>;
    const struct {
        const char* query;
        Names expected;
    } cases[] = {
        {"text=60657", {"60657/IL"}},
        {"text=60613", {"60613/IL"}},                                  // the buyer's ZIP code of the checkout
        {"text=%20%20chicago%09", {"Chicago/IL"}},                    // case and spaces around do not count
        {"text=3100%20N%20Clark%20St%2C%20Chicago", {"3100 N Clark St/IL"}},
        // Commas and how many spaces part the words do not count: the order
        // confirmation writes the store's address without its commas.
        {"text=3100%20N%20Clark%20St%20Chicago%20IL", {"3100 N Clark St/IL"}},
        {"text=3100%20N%20Clark%20St%2C%20%20Chicago%2C%20IL%2060657", {"3100 N Clark St/IL"}},
        {"text=NYC", {"New York/NY"}},                                 // an alias
        {"text=Springfield", {"Springfield/IL", "Springfield/MA"}},   // two places of one name
        {"text=606", {"60657/IL", "60613/IL", "60603/IL", "60647/IL", "60608/IL", "60615/IL"}},  // a beginning when nothing is named whole
        {"text=Atlantis", {}},                                         // nothing found is an empty list
        // The stretch of the map in sight puts its places first.
        {"text=Springfield&latitude=42.1&longitude=-72.6&latitudeDelta=1&longitudeDelta=1",
         {"Springfield/MA", "Springfield/IL"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(names(places(c.query)), c.expected) << c.query;
    }
}

// A point of the map (a click on it) is answered with the place there: the
// street address within a stone's throw, else the neighbourhood's ZIP code
// around it, else nothing; a point that is none is refused.
TEST_F(GeocodingRoutes, APointFindsThePlaceThere) {
    using Names = std::vector<std::string>;
    const struct {
        const char* query;
        Names expected;
        int status;
    } cases[] = {
        {"latitude=41.9401&longitude=-87.6541", {"3100 N Clark St/IL"}, 200},  // beside Lakeview's door
        {"latitude=41.9540&longitude=-87.6570", {"60613/IL"}, 200},            // in Wrigleyville, no address near
        {"latitude=40.7550&longitude=-73.9841", {"500 5th Ave/NY"}, 200},
        {"latitude=44.5&longitude=-100.0", {}, 200},                           // the plains: nothing near
        {"latitude=91&longitude=0", {}, 400},
        {"latitude=41.94", {}, 400},
        {"latitude=north&longitude=-87.65", {}, 400},
    };
    for (const auto& c : cases) {
        auto res = get(std::string("/geocoding/v1/reverse?") + c.query);
        ASSERT_TRUE(res) << c.query;
        EXPECT_EQ(res->status, c.status) << c.query << ": " << res->body;
        if (c.status != 200) continue;
        const auto answer = json::parse(res->body, nullptr, false);
        EXPECT_EQ(names(answer), c.expected) << c.query;
        for (const auto& place : answer.value("places", json::array())) EXPECT_FALSE(place.contains("aliases"));
    }
}

TEST_F(GeocodingRoutes, AnAnswerIsThePlaceWithoutTheSandboxsAliases) {
    const json answer = places("text=60657");
    ASSERT_EQ(answer["places"].size(), 1u);
    const json& place = answer["places"][0];
    EXPECT_FALSE(place.contains("aliases"));
    EXPECT_EQ(place["locality"], "Chicago");
    EXPECT_EQ(place["postalCode"], "60657");
    EXPECT_EQ(place["countryCode"], "US");
    EXPECT_TRUE(place["latitude"].is_number());
}

TEST_F(GeocodingRoutes, ATextThatNamesNothingIsRefused) {
    for (const char* query : {"", "text=", "text=%20%09"}) {
        EXPECT_EQ(places(query, 400)["errors"][0].value("code", std::string()), "TEXT_REQUIRED") << query;
    }
}

// One world: the place found for each store's ZIP code and street address
// lies by the store, so a search by its position finds that store first.
TEST_F(GeocodingRoutes, EachStoresZipAndAddressLeadToThatStore) {
    const struct {
        const char* text;
        const char* storeId;
    } cases[] = {
        {"60657", "2101"}, {"3100 N Clark St", "2101"}, {"60603", "2102"}, {"1 S State St", "2102"},
        {"10110", "3301"}, {"500 5th Ave", "3301"}, {"60647", "2103"}, {"1600 N Milwaukee Ave", "2103"},
        {"60608", "2104"}, {"1800 S Blue Island Ave", "2104"}, {"60615", "2105"}, {"1500 E 53rd St", "2105"},
    };
    for (const auto& c : cases) {
        std::string escaped;
        for (char ch : std::string(c.text)) escaped += ch == ' ' ? std::string("%20") : std::string(1, ch);
        const json answer = places("text=" + escaped);
        ASSERT_EQ(answer["places"].size(), 1u) << c.text;
        const double latitude = answer["places"][0]["latitude"];
        const double longitude = answer["places"][0]["longitude"];
        const json stores = this->answer("GET", std::string(kStores) + "/subscriptions/SUB-100000001-01/stores?latitude=" +
                                                    std::to_string(latitude) + "&longitude=" + std::to_string(longitude),
                                                200);
        ASSERT_FALSE(stores.value("storesInfo", json::array()).empty()) << c.text;
        const json& nearest = stores["storesInfo"][0];
        EXPECT_EQ(nearest["storeId"], c.storeId) << c.text;
        const double metres = platform::distanceInMetres(
            {latitude, longitude},
            {std::stod(nearest["latitude"].get<std::string>()), std::stod(nearest["longitude"].get<std::string>())});
        EXPECT_LT(metres, 1000.0) << c.text;
    }
}

} // namespace geocoding_routes_tests
