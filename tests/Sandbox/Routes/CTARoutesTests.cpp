#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace cta_routes_tests {

using nlohmann::json;

class CTARoutes : public AccountRoutesFixture {
protected:
    static std::string cta(const std::string& line, const std::string& query,
                           const std::string& account = "100000001") {
        return "/api/digital/v1/cta/accounts/" + account + "/subscriptions/" + line + "/cta?" + query;
    }
};

TEST_F(CTARoutes, TheBillingBannerReflectsTheLatestPaymentInRealTimeOnly) {
    const std::string line = "SUB-100000001-01";
    EXPECT_EQ(answer("GET", cta(line, "tab=Billing&realTimeInd=true"), 200)["id"], "cta-billing");
    server().documents().put("100000001", "payments",
                             json::array({{{"amount", 20.0}, {"date", "Apr 1"}}, {{"amount", 42.5}, {"date", "Apr 3"}}}));
    const auto paid = answer("GET", cta(line, "tab=Billing&realTimeInd=true"), 200);
    EXPECT_EQ(paid["title"], "Thank you for your payment of $42.50");
    EXPECT_EQ(paid["subtitle"], "Received Apr 3");
    EXPECT_EQ(answer("GET", cta(line, "tab=Billing&realTimeInd=false"), 200)["id"], "cta-billing");
    EXPECT_EQ(answer("GET", cta(line, "tab=Usage&realTimeInd=true"), 200)["id"], "cta-usage");
}

TEST_F(CTARoutes, RefusedRequests) {
    struct Case {
        const char* name;
        std::string target;
        int status;
    };
    const Case cases[] = {
        {"unknown tab", cta("SUB-100000001-01", "tab=Bills&realTimeInd=false"), 400},
        {"no real-time flag", cta("SUB-100000001-01", "tab=Billing"), 400},
        {"line of no account", cta("SUB-999", "tab=Usage&realTimeInd=false"), 404},
        {"another account", cta("SUB-100000002-01", "tab=Usage&realTimeInd=false", "100000002"), 403},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answer("GET", c.target, c.status);
    }
}

} // namespace cta_routes_tests
} // namespace sandboxtest
