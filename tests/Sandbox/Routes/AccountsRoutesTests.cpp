#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace accounts_routes_tests {

using nlohmann::json;

// Account 100000001 over the shipped fixtures, as its device session sees it.
class AccountsRoutes : public AccountRoutesFixture {
protected:
    json get(const std::string& target, int status) {
        auto res = signedGet(target, token());
        EXPECT_TRUE(res);
        if (!res) return json();
        EXPECT_EQ(res->status, status) << target << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }
    json post(const std::string& target, const json& body, int status) {
        auto res = signedPost(target, body, token());
        EXPECT_TRUE(res);
        if (!res) return json();
        EXPECT_EQ(res->status, status) << target << ": " << res->body;
        return json::parse(res->body, nullptr, false);
    }
    static json security(const std::string& to, const std::string& setting = "SECURITYPIN") {
        return {{"notificationRequest",
                 {{"notificationMethod", "SMS"},
                  {"flow", "accountSecurityForgotPinSQASMS"},
                  {"preferenceOpted", to},
                  {"notificationSetting", setting}}}};
    }
    static json video(const std::string& to) {
        return {{"notificationRequest",
                 {{"notificationMethod", "SMS"}, {"flow", "videoChoiceSMSLink"}, {"vcTextPtn", to}}}};
    }
    static std::string line(const std::string& account, const std::string& id, const std::string& what) {
        return "/api/digital" + std::string(what == "current-services" ? "/v1" : "") + "/sub/accounts/" + account +
               "/subscriptions/" + id + "/" + what;
    }
};

TEST_F(AccountsRoutes, TextCapableNumbersAreTheActiveNonTabletLines) {
    EXPECT_EQ(get("/api/digital/accounts/100000001/text-capable-ptns", 200),
              (json{{"textCapablePTNs", {"5555550100", "5555550103"}}}));
}

TEST_F(AccountsRoutes, AnotherAccountIsForbidden) {
    const std::string targets[] = {
        "/api/digital/accounts/100000002/text-capable-ptns",
        line("100000002", "SUB-100000002-01", "upgrade-eligibility?checkEarlyUpgrade=true"),
        line("100000002", "SUB-100000002-01", "current-services"),
    };
    for (const auto& target : targets) {
        EXPECT_EQ(get(target, 403)["errors"][0]["code"], "403_FORBIDDEN") << target;
    }
    EXPECT_EQ(post("/api/digital/accounts/100000002/notification", security("5555550200"), 403)["errors"][0]["code"],
              "403_FORBIDDEN");
}

TEST_F(AccountsRoutes, TextMessagesAreSentAndKept) {
    const std::string target = "/api/digital/accounts/100000001/notification";
    EXPECT_EQ(post(target, security("5555550100", "SECURITYANSWER"), 200),
              (json{{"sendnotificationresponse", {{"status", "SUCCESS"}}}}));
    post(target, video("5555550199"), 200);
    const auto sent = server().documents().get("100000001", "sentNotifications");
    ASSERT_TRUE(sent);
    ASSERT_EQ(sent->size(), 2u);
    EXPECT_EQ((*sent)[0]["setting"], "SECURITYANSWER");
    EXPECT_EQ((*sent)[1]["to"], "5555550199");
}

TEST_F(AccountsRoutes, RefusedTextMessages) {
    const std::string target = "/api/digital/accounts/100000001/notification";
    // The tablet and the suspended line cannot receive texts.
    EXPECT_EQ(post(target, security("5555550101"), 422)["errors"][0]["code"], "422_NOT_TEXT_CAPABLE");
    EXPECT_EQ(post(target, security("5555550102"), 422)["errors"][0]["code"], "422_NOT_TEXT_CAPABLE");
    EXPECT_EQ(post(target, video("555-555-0199"), 422)["errors"][0]["code"], "422_INVALID_PTN");
    post(target, security("5555550100", "SECURITYQUESTION"), 400);
    post(target, json{{"notificationMethod", "SMS"}}, 400);
    auto raw = client().Post(target.c_str(), gatewayHeaders("POST", target, "not json", token(), keys()), "not json",
                             "application/json");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->status, 400);
    EXPECT_FALSE(server().documents().get("100000001", "sentNotifications"));
}

TEST_F(AccountsRoutes, UpgradeEligibilityAndServicesArePerLine) {
    const auto first = get(line("100000001", "SUB-100000001-01", "upgrade-eligibility?checkEarlyUpgrade=true"), 200);
    EXPECT_EQ(first["contractType"], "LEASE");
    EXPECT_EQ(first["buyoutAmount"], 480.5);
    EXPECT_EQ(get(line("100000001", "SUB-100000001-02", "upgrade-eligibility"), 200)["buyoutAmount"], 210);
    // A line of the account without its own answer is not eligible.
    EXPECT_EQ(get(line("100000001", "SUB-100000001-03", "upgrade-eligibility"), 200)["eligible"], false);

    EXPECT_EQ(get(line("100000001", "SUB-100000001-01", "current-services"), 200)["isCPXEnabled"], true);
    EXPECT_EQ(get(line("100000001", "SUB-100000001-02", "current-services"), 200)["isCPXEnabled"], false);
    EXPECT_EQ(get(line("100000001", "SUB-100000001-03", "current-services"), 200),
              (json{{"subscriptionLevelServices", json::array()}, {"isCPXEnabled", false}}));

    // A line that is not on the account.
    for (const char* what : {"upgrade-eligibility", "current-services"}) {
        EXPECT_EQ(get(line("100000001", "SUB-100000002-01", what), 404)["errors"][0]["code"], "404_NOT_FOUND");
    }
}

} // namespace accounts_routes_tests
} // namespace sandboxtest
