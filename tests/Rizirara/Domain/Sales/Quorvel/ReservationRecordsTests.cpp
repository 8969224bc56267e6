#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Quorvel/LumoraReservationsEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/ReserveDeviceRequestEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/ReserveDeviceResponseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace reservation_records_tests {

using veltro::BaseEntity;
using nlohmann::json;
using Reservation = LumoraReservationsEntity::Reservations;
using DeviceType = ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;

json reservation(json changes = json::object()) {
    json base = {{"uid", 41}, {"subscriberId", "SUB-1"}, {"itemId", "ITEM-1"},
                 {"deviceType", "PHONES"}, {"flow", "UPGRADE"}, {"status", "Reserved"}};
    base.update(changes);
    return base;
}

std::string listOf(std::initializer_list<json> elements) {
    json all = json::array();
    for (const auto& element : elements) {
        all.push_back(element);
    }
    return json{{"reservations", all}}.dump();
}

TEST(LumoraReservationsEntity, ReadsEveryField) {
    auto list = BaseEntity::parse<LumoraReservationsEntity>(
        listOf({reservation(), reservation({{"uid", 42}, {"subscriberId", nullptr}, {"deviceType", "other"},
                                            {"flow", "GROSS_ADD"}, {"status", "InProgress"}, {"extra", 1}}),
                reservation({{"status", "Confirmed"}, {"deviceType", "WEARABLES"}})}));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->reservations.size(), 3u);
    const Reservation& first = list->reservations[0];
    EXPECT_EQ(first.uniqueID, 41);
    EXPECT_EQ(first.subscriberID, "SUB-1");
    EXPECT_EQ(first.itemID, "ITEM-1");
    EXPECT_EQ(first.deviceType, DeviceType::phones);
    EXPECT_EQ(first.flow, ShoppingEntity::Flow::upgrade);
    EXPECT_EQ(first.status, Reservation::Status::reserved);
    const Reservation& second = list->reservations[1];
    EXPECT_FALSE(second.subscriberID);
    EXPECT_EQ(second.deviceType, DeviceType::other);
    EXPECT_EQ(second.flow, ShoppingEntity::Flow::grossAdd);
    EXPECT_EQ(second.status, Reservation::Status::inprogress);
    EXPECT_EQ(list->reservations[2].status, Reservation::Status::confirmed);
    EXPECT_EQ(list->reservations[2].deviceType, DeviceType::watch);

    auto empty = BaseEntity::parse<LumoraReservationsEntity>(R"({"reservations":[],"more":true})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->reservations.empty());
    auto noLine = BaseEntity::parse<LumoraReservationsEntity>(listOf({reservation({{"subscriberId", nullptr}})}));
    ASSERT_TRUE(noLine);
    EXPECT_FALSE(noLine->reservations[0].subscriberID);
}

TEST(LumoraReservationsEntity, OneBadElementFailsTheWholeList) {
    json withoutLine = reservation();
    withoutLine.erase("subscriberId");
    ASSERT_TRUE(BaseEntity::parse<LumoraReservationsEntity>(listOf({withoutLine})));

    const std::string bodies[] = {
        R"({})",
        R"({"reservations":{}})",
        R"([])",
        listOf({reservation(), reservation({{"status", "Cancelled"}})}),
        listOf({reservation({{"status", "reserved"}})}),
        listOf({reservation({{"uid", "41"}})}),
        listOf({reservation({{"uid", 41.5}})}),
        listOf({reservation({{"deviceType", "phones"}})}),
        listOf({reservation({{"flow", "upgrade"}})}),
        listOf({reservation({{"itemId", nullptr}})}),
        listOf({reservation({{"subscriberId", 7}})}),
    };
    for (const auto& body : bodies) {
        EXPECT_FALSE(BaseEntity::parse<LumoraReservationsEntity>(body)) << body;
    }
}

TEST(ReserveDeviceRequestEntity, WritesOptionalMembersOnlyWhenPresent) {
    struct Case {
        ReserveDeviceRequestEntity record;
        json expected;
    };
    const Case cases[] = {
        {{"100000001", "ITEM-1", std::string("SUB-1"), std::nullopt, "Phone+128GB+Blue"},
         {{"ban", "100000001"}, {"itemId", "ITEM-1"}, {"subscriberId", "SUB-1"}, {"deviceInfo", "Phone+128GB+Blue"}}},
        {{"100000001", "ITEM-2", std::string("SUB-1"), 41, "x"},
         {{"ban", "100000001"}, {"itemId", "ITEM-2"}, {"subscriberId", "SUB-1"}, {"uid", 41}, {"deviceInfo", "x"}}},
        {{"", "", std::nullopt, std::nullopt, ""}, {{"ban", ""}, {"itemId", ""}, {"deviceInfo", ""}}},
        {{"", "", std::string(""), 0, "++"},
         {{"ban", ""}, {"itemId", ""}, {"subscriberId", ""}, {"uid", 0}, {"deviceInfo", "++"}}},
    };
    for (const auto& c : cases) {
        auto data = BaseEntity::getJSONData(c.record);
        ASSERT_TRUE(data);
        const json written = json::parse(*data);
        EXPECT_EQ(written, c.expected) << *data;
        if (written.contains("uid")) {
            EXPECT_TRUE(written["uid"].is_number_integer());
        }
    }
    // Text that is not UTF-8 cannot be written.
    EXPECT_FALSE(BaseEntity::getJSONData(ReserveDeviceRequestEntity("1", "I", std::nullopt, std::nullopt, "\xff")));
}

TEST(ReserveDeviceResponseEntity, Decoding) {
    auto full = BaseEntity::parse<ReserveDeviceResponseEntity>(
        R"({"itemId":"ITEM-1","deviceInfo":"info","uid":41,"deviceType":"PHONES"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->itemID, "ITEM-1");
    EXPECT_EQ(full->deviceInfo, "info");
    EXPECT_EQ(full->uniqueID, 41);
    for (const char* body : {R"({"itemId":"I","deviceInfo":"d"})", R"({"itemId":"I","deviceInfo":"d","uid":null})"}) {
        auto read = BaseEntity::parse<ReserveDeviceResponseEntity>(body);
        ASSERT_TRUE(read) << body;
        EXPECT_FALSE(read->uniqueID);
    }
    for (const char* body : {R"({"itemId":"I","deviceInfo":"d","uid":"41"})", R"({"itemId":"I","uid":41})",
                             R"({"itemId":3,"deviceInfo":"d"})"}) {
        EXPECT_FALSE(BaseEntity::parse<ReserveDeviceResponseEntity>(body)) << body;
    }
}

} // namespace reservation_records_tests
} // namespace rizirara
