#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace port_in_routes_tests {

using nlohmann::json;

constexpr const char* kOrders = "/api/digital/inappupgrade/orders/";

// Account 100000001 with one new line in its current cart.
class PortInRoutes : public AccountRoutesFixture {
protected:
    void SetUp() override {
        AccountRoutesFixture::SetUp();
        json sub = {{"device",
                     {{"itemID", "ITEM-TP13-128-MID"},
                      {"contractInfo", {{"contractId", "ITEM-TP13-128-MID-FULL"}}},
                      {"offerGroupInfo", json::object()}}},
                    {"plan", {{"planSOCSKU", "PLAN-1"}}},
                    {"portInIntent", true}};
        json body = {{"packages", json::array({{{"packageType", "GROSS_ADD"}, {"packageSource", "XQN"},
                                                {"subpackages", json::array({sub})}}})}};
        line = answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages", 200, body.dump())["packages"][0]
                   ["packageId"].get<std::string>();
        cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200)["cartId"].get<std::string>();
    }
    std::string order(const std::string& rest) const { return std::string(kOrders) + cart + rest; }
    json submission(const json& entry) const {
        return {{"validateAccountInfoOffline", true}, {"subscriptionPortInInfo", json::array({entry})}};
    }
    json status() { return answer("GET", order("/status"), 200); }
    static bool holds(const json& list, const std::string& section) {
        return std::find(list.begin(), list.end(), section) != list.end();
    }

    std::string line;
    std::string cart;
};

TEST_F(PortInRoutes, OptionsAndTheStoredSetUpNameTheNewLines) {
    auto options = answer("GET", order("/number-setup-options"), 200);
    EXPECT_EQ(options["defaultNPA"], "217");
    ASSERT_EQ(options["subscriptionLineOptions"].size(), 1u);
    EXPECT_EQ(options["subscriptionLineOptions"][0]["uniqueID"], line);
    auto setup = answer("GET", order("/number-setup"), 200);
    EXPECT_EQ(setup["subscriptionPortInInfo"][0]["uniqueId"], line);
    EXPECT_EQ(setup["subscriptionPortInInfo"][0]["selectedLineType"], "LCA");
    answer("GET", std::string(kOrders) + "NO-SUCH-CART/number-setup-options", 404);
}

TEST_F(PortInRoutes, BadSubmissionsAreRefusedWithSalesErrors) {
    struct Case {
        json body;
        int status;
        std::string code;
    };
    const std::vector<Case> cases = {
        {submission({{"uniqueId", line}, {"selectedLineType", "PORT"}, {"ptn", "31255501"}}), 422, "INVALID_PTN"},
        {submission({{"uniqueId", line}, {"selectedLineType", "PORT"}, {"ptn", "31255501234"}}), 422, "INVALID_PTN"},
        {submission({{"uniqueId", line}, {"selectedLineType", "PORT"}, {"ptn", "9995550123"}}), 422, "UNKNOWN_CARRIER"},
        {[&] { auto b = submission({{"uniqueId", line}, {"selectedLineType", "LCA"}}); b["carrier"] = "Nobody"; return b; }(),
         422, "UNKNOWN_CARRIER"},
        {submission({{"selectedLineType", "LCA"}}), 400, "MISSING_MANDATORY_FIELD"},
        {json{{"subscriptionPortInInfo", json::array()}}, 400, "MISSING_MANDATORY_FIELD"},
        {submission({{"uniqueId", "OTHER"}, {"selectedLineType", "LCA"}}), 422, "LINE_NOT_FOUND"},
    };
    for (const auto& c : cases) {
        const auto refused = answer("POST", order("/number-setup"), c.status, c.body.dump());
        const std::string code = refused.contains("code") ? refused["code"].get<std::string>()
                                 : refused["error"]["errors"].is_array()
                                     ? refused["error"]["errors"][0]["code"].get<std::string>()
                                     : refused["error"]["errors"]["errorCode"].get<std::string>();
        EXPECT_EQ(code, c.code) << c.body;
    }
    EXPECT_FALSE(holds(status()["complete"], "NUMBER_SETUP_INFO"));
}

TEST_F(PortInRoutes, AValidSubmissionIsStoredAndCompletesTheSection) {
    EXPECT_TRUE(holds(status()["incomplete"], "NUMBER_SETUP_INFO"));
    answer("POST", order("/number-setup"), 200,
           submission({{"uniqueId", line}, {"selectedLineType", "PORT"}, {"ptn", "3125550123"}}).dump());
    auto stored = answer("GET", order("/number-setup"), 200);
    EXPECT_EQ(stored["carrier"], "Lakeside Wireless");
    EXPECT_EQ(stored["subscriptionPortInInfo"][0]["ptn"], "3125550123");
    EXPECT_TRUE(holds(status()["complete"], "NUMBER_SETUP_INFO"));
}

} // namespace port_in_routes_tests
} // namespace sandboxtest
