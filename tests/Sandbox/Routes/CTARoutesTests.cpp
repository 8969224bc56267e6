#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace cta_routes_tests {

using nlohmann::json;

class CTARoutes : public AccountRoutesFixture {
protected:
    // The owner, signed in, pays with the account's stored Visa.
    void payAsTheOwner(double amount) {
        token_ = login("owner1", "test-owner1-pass")["access_token"].get<std::string>();
        answer("POST", "/api/digital/pay/accounts/100000001/payment?isGuestPay=false&isUsgBan=false", 200,
               json{{"amount", amount}, {"paymentMethodId", "PM-100000001-1"}}.dump());
    }
    static std::string cta(const std::string& line, const std::string& query,
                           const std::string& account = "100000001") {
        return "/api/digital/v1/cta/accounts/" + account + "/subscriptions/" + line + "/cta?" + query;
    }
};

// The Billing banner tells each account's own bill, as its bill figures stand
// (dates moved to the virtual clock's day, 2019-02-12).
TEST_F(CTARoutes, TheBillingBannerTellsTheAccountsOwnBill) {
    struct Case {
        const char* user;
        const char* account;
        const char* line;
        const char* subtitle;
    };
    const Case cases[] = {
        {"owner1", "100000001", "SUB-100000001-01", "$182.45 due Feb 24"},
        {"multi1", "100000004", "SUB-100000004-01", "$95.00 due Mar 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.account);
        token_ = login(c.user, std::string("test-") + c.user + "-pass")["access_token"].get<std::string>();
        const auto bill = answer("GET", std::string("/api/digital/accounts/") + c.account + "/financial-status", 200);
        const auto banner = answer("GET", cta(c.line, "tab=Billing&realTimeInd=false", c.account), 200);
        EXPECT_EQ(banner["subtitle"], c.subtitle) << "bill of " << bill["totalDue"] << " due " << bill["dueDate"];
    }
}

// The Account tab's upgrade offer goes to each line that may upgrade now;
// a line with a banner of its own gets that one, and a line whose upgrade is
// pending (the suspended Old phone) gets none.
TEST_F(CTARoutes, TheUpgradeOfferGoesOnlyToALineThatMayUpgrade) {
    struct Case {
        const char* line;
        json id;  // null: no banner
    };
    const Case cases[] = {
        {"SUB-100000001-01", "cta-account"},
        {"SUB-100000001-02", "cta-account-tablet"},
        {"SUB-100000001-03", nullptr},
        {"SUB-100000001-04", "cta-account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const auto banner = answer("GET", cta(c.line, "tab=Account&realTimeInd=false"), 200);
        if (c.id.is_null()) {
            EXPECT_EQ(banner, json::object());
            continue;
        }
        EXPECT_EQ(banner["id"], c.id);
        EXPECT_FALSE(banner.contains("whenTheLineMayUpgrade")) << "the route's own mark never goes out";
    }
}

// In real time the Billing banner thanks for a payment made today, and tells
// the bill that is left; the payments of the history before today do not count.
TEST_F(CTARoutes, TheBillingBannerThanksForTodaysPaymentInRealTimeOnly) {
    const std::string line = "SUB-100000001-01";
    EXPECT_EQ(answer("GET", cta(line, "tab=Billing&realTimeInd=true"), 200)["id"], "cta-billing");
    payAsTheOwner(42.5);
    const auto paid = answer("GET", cta(line, "tab=Billing&realTimeInd=true"), 200);
    EXPECT_EQ(paid["title"], "Thank you for your payment of $42.50");
    EXPECT_EQ(paid["subtitle"], "Received Feb 12");
    const auto bill = answer("GET", cta(line, "tab=Billing&realTimeInd=false"), 200);
    EXPECT_EQ(bill["id"], "cta-billing");
    EXPECT_EQ(bill["subtitle"], "$139.95 due Feb 24");
    EXPECT_EQ(answer("GET", cta(line, "tab=Usage&realTimeInd=true"), 200)["id"], "cta-usage");
}

// A Spanish locale reads every banner of the shipped accounts in Spanish (the
// bill's figures and the thanks for a payment too); the language's own texts
// never go out as a field.
TEST_F(CTARoutes, ASpanishLocaleReadsTheBannersInSpanish) {
    const httplib::Headers spanish{{"locale", "es_US"}};
    const std::string line = "SUB-100000001-01";
    for (const char* tab : {"Account", "Usage", "Support", "Shop", "Billing"}) {
        SCOPED_TRACE(tab);
        const auto english = answer("GET", cta(line, std::string("tab=") + tab + "&realTimeInd=false"), 200);
        const auto inSpanish = answer("GET", cta(line, std::string("tab=") + tab + "&realTimeInd=false"), 200, "", spanish);
        EXPECT_EQ(inSpanish["id"], english["id"]);
        EXPECT_NE(inSpanish["title"], english["title"]);
        if (english.contains("subtitle")) {
            EXPECT_NE(inSpanish["subtitle"], english["subtitle"]);
        }
        EXPECT_FALSE(english.contains("es") || inSpanish.contains("es"));
    }
    const auto tablet = answer("GET", cta("SUB-100000001-02", "tab=Account&realTimeInd=false"), 200, "", spanish);
    EXPECT_EQ(tablet["title"], "Agrega una funda con teclado");
    EXPECT_EQ(answer("GET", cta(line, "tab=Billing&realTimeInd=false"), 200, "", spanish)["subtitle"],
              "$182.45 vence el 24 de feb");
    payAsTheOwner(42.5);
    const auto paid = answer("GET", cta(line, "tab=Billing&realTimeInd=true"), 200, "", spanish);
    EXPECT_EQ(paid["title"], "Gracias por tu pago de $42.50");
    EXPECT_EQ(paid["subtitle"], "Recibido el 12 de feb");
}

// autopay1 has no banner on any tab: each tab answers an empty object, which
// the app takes as nothing to show, never an error it reports.
TEST_F(CTARoutes, ATabWithoutABannerAnswersAnEmptyObject) {
    token_ = login("autopay1", "test-autopay1-pass")["access_token"].get<std::string>();
    for (const char* tab : {"Account", "Usage", "Support", "Shop", "Billing"}) {
        SCOPED_TRACE(tab);
        EXPECT_EQ(answer("GET", cta("SUB-100000352-01", std::string("tab=") + tab + "&realTimeInd=false", "100000352"),
                         200),
                  json::object());
    }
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
