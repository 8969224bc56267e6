/*
 * Covers three records of the delivery step: the chosen delivery, the options on offer and the
 * postal address. The delivery type decides how much store data a delivery must carry, and
 * encoding writes back just what is held. The option list tolerates kinds it does not know but not
 * a malformed entry. Addresses are used by the delivery as its store address and on their own, so
 * their reading, writing, comparison and description are checked separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara::testing {
namespace delivery_entity_tests {

using nlohmann::json;

// Holds no deliveryType, so a test adds the one it needs to its own copy. The key storeTimeDize is
// spelled as the entity reads and writes it.
const json kStore = {{"storeId", "S1"},
                     {"storeAddress", {{"address1", "1 Main"}, {"city", "Springfield"}, {"state", "MO"}, {"zip", "65801"}}},
                     {"storeName", "Main St"},
                     {"storeHours", "9-5"},
                     {"storeAppointment", "Mon"},
                     {"storeTimeDize", "CST"},
                     {"contactInformation",
                      {{"isVeltroCustomer", true},
                       {"firstName", "A"},
                       {"lastName", "B"},
                       {"contactNumber", "555"},
                       {"emailAddress", "a@b"},
                       {"canBeContactedForAppointmentUpdates", false}}}};

// Reduces a parse to whether it gave an entity, for bodies whose contents don't matter.
bool decodes(json body) { return veltro::BaseEntity::parse<DeliveryEntity>(body.dump()) != nullptr; }

TEST(DeliveryEntity, PickUpNeedsTheStoreAndShippingDoesNot) {
    EXPECT_TRUE(decodes({{"deliveryType", "STH"}}));
    EXPECT_TRUE(decodes({{"deliveryType", "HAL"}}));
    EXPECT_FALSE(decodes({{"deliveryType", "PIS"}}));
    // Types match by exact case, and unlike in the option list an unknown one refuses the
    // delivery.
    EXPECT_FALSE(decodes({{"deliveryType", "sth"}}));
    json pickUp = kStore;
    pickUp["deliveryType"] = "PIS";
    EXPECT_TRUE(decodes(pickUp));
    // For a pick-up, null is as bad as missing: the same body decoded a moment ago with its store
    // hours in place.
    pickUp["storeHours"] = nullptr;
    EXPECT_FALSE(decodes(pickUp));
    // Shipping does not need the store keys, so null passes. A store key that does hold a value
    // must still be well formed, which is why the empty address below fails, as does a duration
    // sent as text.
    EXPECT_TRUE(decodes({{"deliveryType", "STH"}, {"storeHours", nullptr}}));
    EXPECT_FALSE(decodes({{"deliveryType", "STH"}, {"storeAddress", json::object()}}));
    EXPECT_FALSE(decodes({{"deliveryType", "STH"}, {"duration", "15"}}));
}

TEST(DeliveryEntity, WritesOnlyTheKeysItHolds) {
    EXPECT_EQ(DeliveryEntity(DeviceDeliveryType::STH).encode(), (json{{"deliveryType", "STH"}}));
    // The arguments are type, duration, store id, appointment, contact and search criteria. The
    // other store details can't be passed here, so their keys must be missing from the body.
    const DeliveryEntity pickUp(DeviceDeliveryType::PIS, 15, std::string("S1"), std::string("Mon"),
                                DeliveryEntity::AppointmentContactInformation("A", "B", "555", "a@b"),
                                DeliveryEntity::SearchCriteriaInfo(std::nullopt, std::nullopt));
    const json body = pickUp.encode();
    // Neither criterion was given, yet the availability is written: AVAILABLE_NOW is the default.
    // The two contact flags checked next were not passed either and come out true.
    EXPECT_EQ(body["searchCriteriaInfo"], (json{{"currentSelectedAvailability", "AVAILABLE_NOW"}}));
    EXPECT_EQ(body["contactInformation"]["isVeltroCustomer"], true);
    EXPECT_EQ(body["contactInformation"]["canBeContactedForAppointmentUpdates"], true);
    EXPECT_EQ(body["duration"], 15);
    for (const char* absent : {"storeName", "storeAddress", "storeHours", "storeTimeDize"}) {
        EXPECT_FALSE(body.contains(absent)) << absent;
    }
}

TEST(DeliveryOptionEntity, UnknownKindsStayInTheListWithoutAKind) {
    auto list = DeliveryOptionEntity::list(
        R"([{"deliveryType":"STH","deliveryDescription":"Ship"},{"deliveryType":null},{"deliveryType":"XX"},)"
        R"({"deliveryType":"HAL","deliveryDescription":null}])");
    ASSERT_TRUE(list);
    // Stops the test before the indexing below could run past the end of a shorter list. Entries
    // without a known kind must keep their places.
    ASSERT_EQ(list->size(), 4u);
    EXPECT_EQ((*list)[0]->deliveryType, DeviceDeliveryType::STH);
    EXPECT_EQ((*list)[0]->deliveryDescription, "Ship");
    EXPECT_FALSE((*list)[1]->deliveryType);
    EXPECT_FALSE((*list)[2]->deliveryType);
    EXPECT_EQ((*list)[3]->deliveryType, DeviceDeliveryType::HAL);
    // A null description reads as empty text, whereas one of the wrong type refuses the list.
    EXPECT_EQ((*list)[3]->deliveryDescription, "");
    // An empty array gives an empty list, which is different from no list.
    EXPECT_TRUE(DeliveryOptionEntity::list("[]"));
    // A missing deliveryType refuses the whole list, although a null one was accepted above.
    EXPECT_FALSE(DeliveryOptionEntity::list(R"([{"deliveryDescription":"x"}])"));
    EXPECT_FALSE(DeliveryOptionEntity::list(R"([{"deliveryType":"STH","deliveryDescription":3}])"));
    EXPECT_FALSE(DeliveryOptionEntity::list(R"({"deliveryType":"STH"})"));
}

TEST(AddressEntity, DecodesWritesComparesAndDescribes) {
    // A null second line is allowed, but the zip code has to be text: 65801 as a number is refused
    // below.
    EXPECT_TRUE(veltro::BaseEntity::parse<AddressEntity>(
        R"({"address1":"1 Main","address2":null,"zip":"65801","city":"Springfield","state":"MO"})"));
    EXPECT_FALSE(veltro::BaseEntity::parse<AddressEntity>(
        R"({"address1":"1 Main","zip":65801,"city":"Springfield","state":"MO"})"));
    // Only the optional second line is dropped when empty. The zip code is required and is written
    // even as empty text, and in the description it leaves a space at the end of the line.
    const AddressEntity withEmpty("1 Main St", std::string(""), std::nullopt, "", "Springfield", "MO");
    const auto body = withEmpty.postDictionary();
    EXPECT_FALSE(body.count("address2"));
    EXPECT_EQ(body.at("zip"), "");
    // An empty second line is no line, in the description as in the body.
    EXPECT_EQ(withEmpty.description(), "1 Main St\nSpringfield, MO ");
    const AddressEntity full("1 Main St", std::string("Apt 4"), std::nullopt, "65801", "Springfield", "MO");
    EXPECT_EQ(full.description(), "1 Main St Apt 4\nSpringfield, MO 65801");
    // Differs from full by one letter's case in the city, which is enough to make the two unequal.
    auto other = std::make_shared<AddressEntity>("1 Main St", std::string("Apt 4"), std::nullopt, "65801",
                                                 "springfield", "MO");
    EXPECT_FALSE(full.isEqual(other));
    EXPECT_TRUE(full.isEqual(full.copy()));
    // Comparing with an entity of another type answers false and does not fail.
    EXPECT_FALSE(full.isEqual(std::make_shared<DeliveryEntity>(DeviceDeliveryType::STH)));
}

} // namespace delivery_entity_tests
} // namespace rizirara::testing
