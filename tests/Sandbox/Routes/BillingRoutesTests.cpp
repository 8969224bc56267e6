#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace billing_routes_tests {

using nlohmann::json;

constexpr const char* kAccount = "/api/digital/accounts/100000001";

// Account 100000001's bill figures, billing contact and paperless settings.
class BillingRoutes : public AccountRoutesFixture {
protected:
    static json address(const std::string& line1, const std::string& zip = "62701") {
        return {{"address1", line1}, {"city", "Springfield"}, {"state", "IL"}, {"zip", zip}};
    }
};

TEST_F(BillingRoutes, TheAccountsFiguresAndNoOtherAccounts) {
    auto status = answer("GET", std::string(kAccount) + "/financial-status", 200);
    EXPECT_EQ(status["totalDue"], 182.45);
    // Due twelve days after the day the Sandbox runs as (the virtual clock's 2019-02-12).
    EXPECT_EQ(status["dueDate"], "2019-02-24");
    EXPECT_EQ(status["noOfDaysToDueDate"], 12);
    for (const char* path : {"/financial-status", "/billing-contact", "/v2/e-bill"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(errorCodeOf(answer("GET", std::string("/api/digital/accounts/100000004") + path, 403)),
                  "403_FORBIDDEN");
    }
}

TEST_F(BillingRoutes, BillingContactChangesAndTheirPartialSuccess) {
    signInAsOwner();
    const std::string contact = std::string(kAccount) + "/billing-contact";
    json body = answer("GET", contact, 200);
    body["address"] = address("200 New Street");
    answer("PUT", contact, 200, body.dump());
    EXPECT_EQ(answer("GET", contact, 200)["address"]["address1"], "200 New Street");
    answer("PUT", contact, 400, json{{"phoneNumber", "5555550100"}}.dump());

    // The switch of the account's billing document turns a change into a 207.
    server().documents().update("100000001", "billing", [](json& d) { d["partialAddressChange"] = true; });
    body["address"] = address("300 Partial Road");
    answer("PUT", contact, 207, body.dump());

    // Moving lines: a line that is not on the account is a partial success.
    json move = {{"address", address("400 Move Avenue")}};
    move["address"]["subscribers"] = {"SUB-100000001-02"};
    move["address"]["addressUpdateType"] = "M";
    const std::string lines = std::string(kAccount) + "/subscriber-contact";
    answer("PUT", lines, 200, move.dump());
    move["address"]["subscribers"].push_back("SUB-OTHER");
    answer("PUT", lines, 207, move.dump());
    const auto subscriptions = server().documents().get("100000001", "subscriptions");
    EXPECT_EQ((*subscriptions)[1]["address"]["address1"], "400 Move Avenue");
    EXPECT_EQ((*subscriptions)[0]["address"]["address1"], "100 N 5th St");
    EXPECT_EQ(answer("GET", contact, 200)["address"]["address1"], "300 Partial Road") << "bills go where they went";
}

TEST_F(BillingRoutes, AddressValidationSuggestsTheStandardForm) {
    auto exact = address("100 TEST PLAZA");
    exact["city"] = "SPRINGFIELD";
    exact["zip4Code"] = "0001";
    EXPECT_EQ(answer("POST", "/api/digital/address-validations", 200, exact.dump()),
              (json{{"valid", true}, {"suggestions", json::array()}}));
    auto loose = answer("POST", "/api/digital/address-validations", 200, address("po box 12").dump());
    EXPECT_FALSE(loose["valid"].get<bool>());
    ASSERT_EQ(loose["suggestions"].size(), 1u);
    EXPECT_EQ(loose["suggestions"][0]["address1"], "PO BOX 12");
    EXPECT_EQ(loose["suggestions"][0]["addressType"], "P");
    // The suggestion keeps the ZIP+4 the address came with and makes up none.
    EXPECT_FALSE(loose["suggestions"][0].contains("zip4Code")) << loose.dump();
    auto withExtension = address("100 test plaza");
    withExtension["zip4Code"] = "4417";
    EXPECT_EQ(answer("POST", "/api/digital/address-validations", 200, withExtension.dump())["suggestions"][0]["zip4Code"],
              "4417");
    EXPECT_EQ(answer("POST", "/api/digital/address-validations", 200, address("1 Main", "627").dump())["suggestions"],
              json::array());
}

TEST_F(BillingRoutes, PaperlessEnrolmentAndCancellation) {
    const std::string put = std::string(kAccount) + "/e-bill";
    const std::string get = std::string(kAccount) + "/v2/e-bill";
    EXPECT_EQ(answer("GET", get, 200)["billDeliveryType"], "Paper");
    json enrol = {{"billFormatType", "CONSUMER"}, {"enrolledInEBill", true}, {"enrolledInEMail", true},
                  {"enrolledInText", false},     {"emailId", "alex@example.com"}, {"billLanguage", "SPANISH"}};
    answer("PUT", put, 200, enrol.dump());
    auto enrolled = answer("GET", get, 200);
    EXPECT_EQ(enrolled["billDeliveryType"], "eBill");
    EXPECT_EQ(enrolled["billLanguage"], "SPANISH");
    EXPECT_EQ(enrolled["eBillOptions"]["emailId"], "alex@example.com");

    enrol["emailId"] = "not-an-address";
    EXPECT_EQ(errorCodeOf(answer("PUT", put, 400, enrol.dump())), "INVALID_EMAIL");
    answer("PUT", put, 200,
           json{{"billFormatType", "CONSUMER"}, {"enrolledInEBill", false}, {"enrolledInEMail", false},
                {"enrolledInText", false}, {"optedForMail", true}}
               .dump());
    auto paper = answer("GET", get, 200);
    EXPECT_EQ(paper["billDeliveryType"], "Paper");
    EXPECT_FALSE(paper.contains("eBillOptions"));
}

} // namespace billing_routes_tests
} // namespace sandboxtest
