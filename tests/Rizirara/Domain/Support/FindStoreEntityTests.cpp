/*
 * Checks how a store search answer is read from JSON text and how its stores are then picked out
 * by favourite, service flag and inventory. The test documents are built as JSON values, written
 * out as text and parsed into an entity, so the checks cover text parsing as well as the queries.
 * A last test does the same for the list of appointment slots. The queries can return no list or
 * an empty one, and the two mean different things, so presence is checked apart from content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "Rizirara/Domain/Support/FindStore/StoreAppointmentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace find_store_entity_tests {

// Builds a store record that reads without error, with coordinates as text. The members of extra
// replace those of the same name at the top level, because update does not merge nested objects:
// an extra address with address1 alone leaves the store without city, state and zip.
nlohmann::json store(const std::string& id, nlohmann::json extra = nlohmann::json::object()) {
    nlohmann::json value = {{"storeId", id},       {"name", "Store " + id},
                            {"address", {{"address1", "1 Main"}, {"city", "Lenexa"}, {"state", "KS"}, {"zip", "66211"}}},
                            {"latitude", "38.9"},  {"longitude", "-94.6"},
                            {"timezone", "CST"},   {"phone", "9135550100"}};
    value.update(extra);
    return value;
}

// Writes the document out and parses it again, so a test meets the same text reading as a real
// answer. The pointer is null when the document does not read.
std::shared_ptr<FindStoreEntity> entity(const nlohmann::json& document) {
    return veltro::BaseEntity::parse<FindStoreEntity>(document.dump());
}

// Gives the same empty result for no list and for a list without stores. A test that cares about
// the difference must check the optional itself.
std::vector<std::string> ids(const std::optional<std::vector<FindStoreEntity::Store>>& stores) {
    std::vector<std::string> result;
    if (stores) for (const auto& s : *stores) result.push_back(s.storeId);
    return result;
}

TEST(FindStoreEntity, ReadsTheStoreFieldsByTheirOwnRules) {
    auto read = entity({{"storesInfo",
                         {store("A", {{"salesServiceInd", "true"}, {"repairServiceInd", true}, {"distance", "1.2"},
                                      {"salesHours", "Mon 9-5;Tue 9-5"}}),
                          store("B", {{"salesServiceInd", "TRUE"}, {"spanishInd", "Y"}, {"paymentsInd", "1"},
                                      {"latitude", "n/a"}, {"longitude", " -94.6"}, {"repairServiceInd", nullptr}})}},
                        {"currentSelectedZipcode", "66211"},
                        {"currentSelectedDistance", 25}});
    ASSERT_TRUE(read);
    const auto& a = read->stores->at(0);
    EXPECT_DOUBLE_EQ(a.latitude, 38.9);
    EXPECT_DOUBLE_EQ(a.longitude, -94.6);
    EXPECT_TRUE(a.salesFilter);
    EXPECT_TRUE(a.repairFilter);
    EXPECT_EQ(a.distance, "1.2");
    EXPECT_EQ(a.salesHours, "Mon 9-5;Tue 9-5");
    const auto& b = read->stores->at(1);
    // The text flags count as set for the exact text "true", so "TRUE", "Y" and "1" all read as
    // false. The repair flag is a JSON Boolean instead, and a null there is taken as false rather
    // than failing the store.
    EXPECT_FALSE(b.salesFilter || b.spanishFilter || b.paymentFilter || b.repairFilter);
    // Coordinates that are text but not a clean number become 0.0 without failing the store: "n/a"
    // has no number, and " -94.6" is refused for its leading space.
    EXPECT_EQ(b.latitude, 0.0);
    EXPECT_EQ(b.longitude, 0.0);
    EXPECT_EQ(b.distance, "");
    EXPECT_EQ(read->currentSelectedZipcode, "66211");
    EXPECT_EQ(read->currentSelectedDistance, 25);
    EXPECT_FALSE(read->favoriteStore);
}

// One store that does not read fails the answer as a whole, as does a wrong
// type outside the store lists: the search is told as failed, never listed
// short of a store or as finding none.
TEST(FindStoreEntity, AStoreOrAValueThatDoesNotReadFailsTheWholeAnswer) {
    // Each document has one thing wrong, such as a coordinate sent as a number, a repair flag sent
    // as text, a null phone, an address lacking its other parts, or a store object where an array
    // belongs. Sound stores are placed around some of the broken ones to show that they do not
    // rescue the answer.
    const std::vector<nlohmann::json> broken = {
        {{"storesInfo", {store("A"), store("B", {{"latitude", 39.0}}), store("C")}}},
        {{"storesInfo", {store("A", {{"repairServiceInd", "true"}}), store("B")}}},
        {{"storesInfo", {store("A"), store("B", {{"phone", nullptr}})}}},
        {{"storesInfo", {store("A"), store("B", {{"address", {{"address1", "x"}}}})}}},
        {{"storesInfo", {store("A", {{"longitude", true}})}}},
        {{"storesInfo", {store("A", {{"inventory", {{{"availableQuantity", "2"}}}}})}}},
        {{"favoriteStoreInfo", {store("F", {{"storeId", 7}}), store("G")}}, {"storesInfo", {store("A")}}},
        {{"currentSelectedDistance", "25"}},
        {{"favoriteStoreInfo", store("A")}},
        {{"storesInfo", "A"}},
    };
    for (const auto& document : broken) {
        EXPECT_FALSE(entity(document)) << document.dump();
    }
}

TEST(FindStoreEntity, FavouritesAreKeptApartFromTheStores) {
    auto empty = entity(nlohmann::json::object());
    ASSERT_TRUE(empty);
    // An answer with neither list is valid, but the queries then return no list at all instead of
    // an empty one.
    EXPECT_FALSE(empty->getStores() || empty->filterStoresBy(true, false, false, false) ||
                 empty->getStoresWithInventory() || empty->getFavouriteStoresWithInventory());
    EXPECT_FALSE(empty->getStoreInfo("A").first);

    auto read = entity({{"favoriteStoreInfo", {store("A", {{"name", "Favourite A"}}), store("C")}},
                        {"storesInfo", {store("A", {{"distance", "0.0"}}), store("B"), store("C"), store("D")}}});
    ASSERT_TRUE(read);
    // A and C are favourites, so getStores leaves them out of A, B, C, D and keeps the sent order
    // of the rest.
    EXPECT_EQ(ids(read->getStores()), (std::vector<std::string>{"B", "D"}));
    // The favourites are searched before the found stores, and the second value tells which list
    // the match came from.
    auto [a, aFavourite] = read->getStoreInfo("A");
    EXPECT_TRUE(aFavourite);
    EXPECT_EQ(a->name, "Favourite A");
    EXPECT_EQ(a->distance, "") << "the favourite as sent, not the same store found near the search";
    auto [b, bFavourite] = read->getStoreInfo("B");
    EXPECT_FALSE(bFavourite);
    EXPECT_EQ(b->storeId, "B");
    EXPECT_FALSE(read->getStoreInfo("Z").first);
}

TEST(FindStoreEntity, FiltersNarrowByEveryFlagThatIsSet) {
    auto read = entity({{"favoriteStoreInfo", {store("F", {{"salesServiceInd", "true"}, {"paymentsInd", "true"}})}},
                        {"storesInfo",
                         {store("F"), store("S", {{"salesServiceInd", "true"}}),
                          store("SP", {{"salesServiceInd", "true"}, {"paymentsInd", "true"}}),
                          store("R", {{"repairServiceInd", true}, {"spanishInd", "true"}})}}});
    ASSERT_TRUE(read);
    // With no flag set the filter equals getStores, which also means favourites stay out of it.
    EXPECT_EQ(ids(read->filterStoresBy(false, false, false, false)), ids(read->getStores()));
    // Flags combine with "and": the first asks for sales and the fourth for payments, so S, which
    // has sales alone, is dropped and SP stays. F has both among the favourites but is not listed.
    EXPECT_EQ(ids(read->filterStoresBy(true, false, false, true)), (std::vector<std::string>{"SP"}));
    EXPECT_EQ(ids(read->filterStoresBy(false, true, true, false)), (std::vector<std::string>{"R"}));
}

TEST(FindStoreEntity, InventoryKeepsStoresThatNoItemRefuses) {
    // Makes one JSON object out of its braced fields, so the braces around the calls build just
    // the array.
    auto item = [](nlohmann::json fields) { return fields; };
    auto read = entity(
        {{"favoriteStoreInfo", {store("F", {{"inventory", {item({{"isStoreEligibleForPIS", false}})}}})}},
         {"storesInfo",
          {store("NONE"), store("EMPTY", {{"inventory", nlohmann::json::array()}}),
           store("UNFLAGGED", {{"inventory", {item({{"deviceId", "D1"}}), item({{"availableQuantity", 0}})}}}),
           store("ONE_NO", {{"inventory", {item({{"isStoreEligibleForPIS", true}, {"availableQuantity", 4}}),
                                           item({{"isStoreEligibleForPIS", false}})}}}),
           store("YES", {{"inventory", {item({{"isStoreEligibleForPIS", true}, {"availableQuantity", 0}})}}})}}});
    ASSERT_TRUE(read);
    // A store needs at least one item and no item whose eligibility is false. NONE and EMPTY have
    // no items and ONE_NO has one refusal. UNFLAGGED stays because a missing flag is no refusal,
    // and YES stays although its quantity is 0, as quantity plays no part.
    EXPECT_EQ(ids(read->getStoresWithInventory()), (std::vector<std::string>{"UNFLAGGED", "YES"}));
    EXPECT_EQ(ids(read->getFavouriteStoresWithInventory()), std::vector<std::string>{});
    // The same stores in place: the entity's own records, not copies.
    const auto inPlace = read->storesWithInventoryInPlace();
    ASSERT_TRUE(inPlace);
    ASSERT_EQ(inPlace->size(), 2u);
    // The pointers lead into the stores vector at positions 2 and 4, so they must not be used once
    // the entity is gone or that vector has been changed.
    EXPECT_EQ((*inPlace)[0], &(*read->stores)[2]);
    EXPECT_EQ((*inPlace)[1], &(*read->stores)[4]);
    const auto favourites = read->favouriteStoresWithInventoryInPlace();
    // Favourites were sent but all were refused, which gives a present, empty list. Where no
    // favourites were sent, the list itself is absent.
    ASSERT_TRUE(favourites);
    EXPECT_TRUE(favourites->empty());
    EXPECT_FALSE(entity(nlohmann::json::object())->storesWithInventoryInPlace());
    EXPECT_FALSE(entity(nlohmann::json::object())->favouriteStoresWithInventoryInPlace());
}

TEST(StoreAppointmentEntity, ListsOnlyAnArrayOfSlots) {
    auto slots = StoreAppointmentEntity::list(R"([{"appointmentAvailable":"2019-09-19T10:00:00.000-0500"}])");
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->at(0).appointmentAvailable, "2019-09-19T10:00:00.000-0500");
    // An empty array is a good answer with no slots, unlike the bodies below, which give no list.
    auto none = StoreAppointmentEntity::list("[]");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // A lone object, a slot time that is a number, a slot without its time and text that is not
    // JSON each fail the whole list.
    for (const char* body : {R"({"appointmentAvailable":"x"})", R"([{"appointmentAvailable":1}])", R"([{}])", "no"}) {
        EXPECT_FALSE(StoreAppointmentEntity::list(body)) << body;
    }
}

} // namespace find_store_entity_tests
} // namespace rizirara
