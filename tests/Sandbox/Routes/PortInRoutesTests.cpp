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

// Account 100000001 with one new line in its current cart, named by its
// subpackage id as the cart details name it.
class PortInRoutes : public AccountRoutesFixture {
protected:
    void SetUp() override {
        AccountRoutesFixture::SetUp();
        line = addNewLine("PLAN-1");
        cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200)["cartId"].get<std::string>();
    }
    // A new line on the plan; its line id.
    std::string addNewLine(const std::string& plan) {
        json sub = {{"device",
                     {{"itemID", "ITEM-TP13-128-MID"},
                      {"contractInfo", {{"contractId", "ITEM-TP13-128-MID-FULL"}}},
                      {"offerGroupInfo", json::object()}}},
                    {"plan", {{"planSOCSKU", plan}}},
                    {"portInIntent", true}};
        json body = {{"packages", json::array({{{"packageType", "GROSS_ADD"}, {"packageSource", "XQN"},
                                                {"subpackages", json::array({sub})}}})}};
        const auto package =
            answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages", 200, body.dump())["packages"][0]["packageId"];
        const auto details = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200);
        for (const auto& held : details["packages"]) {
            if (held["packageId"] == package) return held["subpackages"][0]["subPackageId"].get<std::string>();
        }
        ADD_FAILURE() << "the cart does not hold the new line";
        return {};
    }
    std::string order(const std::string& rest) const { return std::string(kOrders) + cart + rest; }
    json submission(const json& entry) const { return submissionOf(json::array({entry})); }
    static json submissionOf(const json& entries) {
        return {{"validateAccountInfoOffline", true}, {"subscriptionPortInInfo", entries}};
    }
    static std::string codeOf(const json& refused) {
        return refused.contains("code")                        ? refused["code"].get<std::string>()
               : refused["error"]["errors"].is_array()         ? refused["error"]["errors"][0]["code"].get<std::string>()
                                                               : refused["error"]["errors"]["errorCode"].get<std::string>();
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
        EXPECT_EQ(codeOf(refused), c.code) << c.body;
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

// The transfers an order requires: a line on a plan that must bring its
// number, an order whose plan needs one transfer among its lines, and a
// set-up that leaves a new line out; the first acceptable set-up completes
// the section.
TEST_F(PortInRoutes, ASetUpThatLeavesARequiredTransferOrALineOutIsRefused) {
    const json lca = {{"selectedLineType", "LCA"}};
    const json port = {{"selectedLineType", "PORT"}, {"ptn", "3125550142"}};
    const auto entry = [](const std::string& id, json choice) {
        choice["uniqueId"] = id;
        return choice;
    };
    struct Case {
        const char* plan;  // the second line's plan
        bool mandatory;    // the second line must transfer
        std::vector<std::pair<int, std::string>> refusals;  // per choice below: first line, second line
    };
    // Choices: both new; first ported, second new; only the second, ported; first new, second ported.
    const std::vector<Case> cases = {
        {"UNLSTART", true, {{422, "TRANSFER_REQUIRED"}, {422, "TRANSFER_REQUIRED"}, {422, "LINE_NOT_SET_UP"}, {200, ""}}},
        {"SHARE20", false, {{422, "TRANSFER_REQUIRED"}, {200, ""}, {422, "LINE_NOT_SET_UP"}, {200, ""}}},
        {"UNLPLUS", false, {{200, ""}, {200, ""}, {422, "LINE_NOT_SET_UP"}, {200, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plan);
        answer("DELETE", "/api/digital/inappupgrade/carts/CURRENT", 200);
        const auto first = addNewLine("PLAN-1");
        const auto second = addNewLine(c.plan);
        cart = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200)["cartId"].get<std::string>();
        const auto options = answer("GET", order("/number-setup-options"), 200);
        EXPECT_EQ(options["atleastOnePortInNeeded"], c.refusals[0].first != 200);
        ASSERT_EQ(options["subscriptionLineOptions"].size(), 2u);
        EXPECT_EQ(options["subscriptionLineOptions"][0]["uniqueID"], first);
        EXPECT_EQ(options["subscriptionLineOptions"][0]["isPortInMandatory"], false);
        EXPECT_EQ(options["subscriptionLineOptions"][1]["uniqueID"], second);
        EXPECT_EQ(options["subscriptionLineOptions"][1]["isPortInMandatory"], c.mandatory);
        const std::vector<json> choices = {
            json::array({entry(first, lca), entry(second, lca)}),
            json::array({entry(first, port), entry(second, lca)}),
            json::array({entry(second, port)}),
            json::array({entry(first, lca), entry(second, port)}),
        };
        for (std::size_t i = 0; i < choices.size(); ++i) {
            const auto [status, code] = c.refusals[i];
            const auto answered = answer("POST", order("/number-setup"), status, submissionOf(choices[i]).dump());
            if (status != 200) {
                EXPECT_EQ(codeOf(answered), code) << choices[i];
            }
        }
        EXPECT_TRUE(holds(this->status()["complete"], "NUMBER_SETUP_INFO"));
    }
}

} // namespace port_in_routes_tests
} // namespace sandboxtest
