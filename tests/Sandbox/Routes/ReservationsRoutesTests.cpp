#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace reservations_routes_tests {

using nlohmann::json;

constexpr const char* kBase = "/api/digital/mobile/v1/lumora";

// Account 100000001 over the shipped fixtures: one tablet reservation (7001)
// on line SUB-100000001-02 to start with.
class ReservationsRoutes : public AccountRoutesFixture {
protected:
    static std::string reserve(const std::string& flow = "UPGRADE") {
        return std::string(kBase) + "/reserve?flow=" + flow;
    }
    json reservations(const std::string& ban = "100000001") {
        return answer("GET", std::string(kBase) + "/reservations?ban=" + ban, 200)["reservations"];
    }
    static json body(const std::string& item, const std::string& line = "SUB-100000001-01") {
        json b = {{"ban", "100000001"}, {"itemId", item}, {"deviceInfo", item + " info"}};
        if (!line.empty()) b["subscriberId"] = line;
        return b;
    }
    static std::string salesCodeOf(const json& answer) {
        return answer["error"]["errors"][0]["code"].get<std::string>();
    }
};

TEST_F(ReservationsRoutes, DevicesArePerFlowAndTypeAndPerAccount) {
    auto phones = answer("GET", std::string(kBase) + "/devices?flow=UPGRADE&deviceType=PHONES&ban=100000001", 200);
    auto tablets = answer("GET", std::string(kBase) + "/devices?flow=UPGRADE&deviceType=TABLETS&ban=100000001", 200);
    ASSERT_FALSE(phones["devices"].empty());
    ASSERT_FALSE(tablets["devices"].empty());
    EXPECT_NE(phones["devices"][0]["groupId"], tablets["devices"][0]["groupId"]);
    // A type the flow does not offer is an empty list, not an error.
    auto wearables = answer("GET", std::string(kBase) + "/devices?flow=GROSS_ADD&deviceType=WEARABLES&ban=100000001", 200);
    EXPECT_TRUE(wearables["devices"].empty());

    answer("GET", std::string(kBase) + "/devices?flow=TRADE&deviceType=PHONES&ban=100000001", 400);
    answer("GET", std::string(kBase) + "/devices?flow=UPGRADE&deviceType=phones&ban=100000001", 400);
    EXPECT_EQ(errorCodeOf(answer("GET", std::string(kBase) + "/devices?flow=UPGRADE&deviceType=PHONES&ban=100000002",
                                 403)),
              "403_FORBIDDEN");
    EXPECT_EQ(errorCodeOf(answer("GET", std::string(kBase) + "/reservations?ban=100000002", 403)), "403_FORBIDDEN");
}

TEST_F(ReservationsRoutes, ReserveChangeAndCancelAreKeptForTheRun) {
    ASSERT_EQ(reservations().size(), 1u);

    auto made = answer("POST", reserve(), 200, body("QV-PHONE-X-128-BLUE").dump());
    ASSERT_TRUE(made["uid"].is_number_integer());
    const long long uid = made["uid"];
    EXPECT_NE(uid, 7001);
    auto list = reservations();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]["itemId"], "QV-PHONE-X-128-BLUE");
    EXPECT_EQ(list[1]["deviceType"], "PHONES");
    EXPECT_EQ(list[1]["status"], "Reserved");

    json change = body("QV-PHONE-X-256-BLUE");
    change["uid"] = uid;
    EXPECT_EQ(answer("PUT", reserve(), 200, change.dump())["uid"], uid);
    EXPECT_EQ(reservations()[1]["itemId"], "QV-PHONE-X-256-BLUE");

    json cancel = body("QV-PHONE-X-256-BLUE");
    cancel["uid"] = uid;
    answer("DELETE", reserve(), 200, cancel.dump());
    list = reservations();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]["uid"], 7001);
}

TEST_F(ReservationsRoutes, RefusalsCarryTheSalesErrorBodyAndChangeNothing) {
    answer("POST", reserve(), 200, body("QV-PHONE-MINI-64-RED", "SUB-100000001-03").dump());
    json unknownUid = body("QV-PHONE-X-128-BLUE");
    unknownUid["uid"] = 9999;
    json otherFlow = body("QV-TAB-11-128-GRAY", "SUB-100000001-02");
    otherFlow["uid"] = 7001;
    json textUid = body("QV-PHONE-X-128-BLUE");
    textUid["uid"] = "7001";
    json otherAccount = body("QV-PHONE-X-128-BLUE");
    otherAccount["ban"] = "100000002";
    struct Case {
        const char* name;
        const char* method;
        std::string target;
        std::string body;
        int status;
        const char* salesCode;  // nullptr: no sales error body
    };
    const Case cases[] = {
        {"unknown item", "POST", reserve(), body("QV-NOPE").dump(), 404, "QV_ITEM_UNKNOWN"},
        {"line of another account", "POST", reserve(), body("QV-PHONE-X-128-BLUE", "SUB-100000002-01").dump(), 422,
         "QV_LINE_UNKNOWN"},
        {"line already reserved", "POST", reserve(), body("QV-PHONE-X-128-BLUE", "SUB-100000001-03").dump(), 409,
         "QV_LINE_RESERVED"},
        {"unknown reservation", "PUT", reserve(), unknownUid.dump(), 404, "QV_RESERVATION_UNKNOWN"},
        {"reservation of another flow", "DELETE", reserve("GROSS_ADD"), otherFlow.dump(), 409, "QV_FLOW_MISMATCH"},
        {"POST with a uid", "POST", reserve(), otherFlow.dump(), 400, nullptr},
        {"PUT without a uid", "PUT", reserve(), body("QV-PHONE-X-128-BLUE").dump(), 400, nullptr},
        {"uid as text", "DELETE", reserve(), textUid.dump(), 400, nullptr},
        {"unknown flow", "POST", reserve("TRADE"), body("QV-PHONE-X-128-BLUE").dump(), 400, nullptr},
        {"not JSON", "POST", reserve(), "ban=100000001", 400, nullptr},
        {"another account", "POST", reserve(), otherAccount.dump(), 403, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto refused = answer(c.method, c.target, c.status, c.body);
        if (c.salesCode) {
            EXPECT_EQ(salesCodeOf(refused), c.salesCode);
        }
    }
    auto list = reservations();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]["itemId"], "QV-TAB-11-128-GRAY");
    EXPECT_EQ(list[1]["itemId"], "QV-PHONE-MINI-64-RED");
}

// Every reservable item of every flow and type has its catalogue content in
// both languages (name, colour, storage) and its picture at its own path, so
// the wall and the product page can show any device the programme offers.
TEST_F(ReservationsRoutes, EveryReservableItemHasCatalogueContentAndAPicture) {
    const std::string catalogue = "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.";
    std::set<std::string> items;
    for (const char* flow : {"UPGRADE", "GROSS_ADD"}) {
        for (const char* type : {"PHONES", "TABLETS", "WEARABLES", "HOTSPOTS", "other"}) {
            auto list = answer("GET", std::string(kBase) + "/devices?flow=" + flow + "&deviceType=" + type +
                                          "&ban=100000001", 200);
            for (const auto& group : list["devices"]) {
                for (const auto& product : group["products"]) {
                    for (const auto& item : product["items"]) items.insert(item["itemId"].get<std::string>());
                }
            }
        }
    }
    ASSERT_TRUE(items.count("QV-TAB-11-128-GRAY"));
    for (const auto& item : items) {
        SCOPED_TRACE(item);
        for (const std::string language : {"", "/es"}) {
            auto res = get(language + catalogue + item + ".json");
            ASSERT_TRUE(res);
            ASSERT_EQ(res->status, 200) << res->body;
            const auto groups = json::parse(res->body)["devices"];
            ASSERT_EQ(groups.size(), 1u);
            EXPECT_FALSE(groups[0].value("groupName", std::string()).empty());
            const json* found = nullptr;
            for (const auto& product : groups[0]["deviceDetails"]) {
                for (const auto& entry : product["skuColorData"]) {
                    if (entry["ensembleId"] == item) {
                        found = &entry;
                        EXPECT_GT(product.value("storageUnit", 0), 0);
                        EXPECT_EQ(product.value("storageValue", std::string()), "GB");
                    }
                }
            }
            ASSERT_NE(found, nullptr);
            EXPECT_FALSE(found->value("color", std::string()).empty());
            auto picture = get(found->value("skuImagePath", std::string()));
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->status, 200);
            EXPECT_EQ(picture->body.rfind(std::string("\x89PNG\r\n\x1A\n", 8), 0), 0u);
        }
    }
}

// The phone offered in two sizes has both colours in each, and the tablet of
// the shipped reservation is described by its content as that reservation is.
TEST_F(ReservationsRoutes, TheCatalogueDescribesThePhonesSizesAndTheReservedTablet) {
    const std::string catalogue = "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.";
    auto answerOf = [this, &catalogue](const std::string& ids) {
        auto res = get(catalogue + ids + ".json");
        EXPECT_TRUE(res && res->status == 200);
        return res ? json::parse(res->body, nullptr, false) : json();
    };
    auto phone = answerOf("QV-PHONE-X-128-BLUE")["devices"][0];
    EXPECT_EQ(phone["groupName"], "Phone X");
    std::map<int, std::set<std::string>> colours;
    for (const auto& product : phone["deviceDetails"]) {
        for (const auto& entry : product["skuColorData"]) colours[product["storageUnit"].get<int>()].insert(entry["color"]);
    }
    const std::set<std::string> both = {"Black", "Blue"};
    EXPECT_EQ(colours, (std::map<int, std::set<std::string>>{{128, both}, {256, both}}));

    auto tablet = answerOf("QV-TAB-11-128-GRAY")["devices"][0];
    const auto& size = tablet["deviceDetails"][0];
    const std::string description = tablet["groupName"].get<std::string>() + "+" +
                                    std::to_string(size["storageUnit"].get<int>()) + size["storageValue"].get<std::string>() +
                                    "+" + size["skuColorData"][0]["color"].get<std::string>();
    EXPECT_EQ(description, reservations()[0]["deviceInfo"]);
}

} // namespace reservations_routes_tests
} // namespace sandboxtest
