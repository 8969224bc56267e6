#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace contracts_routes_tests {

using nlohmann::json;

// Account 100000001 over the shipped fixtures, as its device session sees it.
class ContractsRoutes : public AccountRoutesFixture {
protected:
    static std::string contractBase(const std::string& account = "100000001",
                                    const std::string& line = "SUB-100000001-01") {
        return "/api/digital/mobile/v1/contract/accounts/" + account + "/subscriptions/" + line;
    }
};

TEST_F(ContractsRoutes, ContractsAreServedPerLineAndAccount) {
    auto contracts = answer("GET", contractBase() + "/zuva-contracts", 200);
    ASSERT_EQ(contracts["contracts"].size(), 2u);
    EXPECT_TRUE(contracts["contracts"][0]["zuvaLeaseInd"].get<bool>());
    EXPECT_EQ(answer("GET", contractBase("100000001", "SUB-100000001-03") + "/zuva-contracts", 200)["contracts"],
              json::array());
    EXPECT_EQ(errorCode(send("GET", contractBase("100000001", "SUB-999") + "/zuva-contracts")->body),
              "SUBSCRIPTION_NOT_FOUND");
    auto foreign = send("GET", contractBase("100000002", "SUB-100000002-01") + "/zuva-contracts");
    EXPECT_EQ(foreign->status, 403);
    EXPECT_EQ(errorCode(foreign->body), "403_FORBIDDEN");
}

TEST_F(ContractsRoutes, ALoanGoesFromPendingToSignedOrCancelled) {
    const auto line = contractBase("100000001", "SUB-100000001-02");
    auto first = answer("GET", line + "/loan?leaseSequenceNumber=3", 200);
    auto again = answer("GET", line + "/loan?leaseSequenceNumber=3", 200);
    auto other = answer("GET", line + "/loan?leaseSequenceNumber=4", 200);
    EXPECT_EQ(first["loanNumber"], again["loanNumber"]);
    EXPECT_NE(first["loanNumber"], other["loanNumber"]);
    EXPECT_TRUE(first["salesTax"].is_number());

    auto contracts = answer("GET", line + "/zuva-contracts", 200)["contracts"];
    EXPECT_EQ(contracts[0]["ppoContractDetails"]["status"], "P");
    EXPECT_EQ(contracts[0]["ppoContractDetails"]["loanNumber"], first["loanNumber"]);
    EXPECT_EQ(contracts[0]["ppoContractDetails"]["term"], 12);

    // The document of a pending loan; an unknown loan number has none.
    auto document = send("GET", line + "/loan/document?leaseSequenceNumber=3&loanNumber=" +
                                    first["loanNumber"].get<std::string>());
    ASSERT_TRUE(document);
    EXPECT_EQ(document->status, 200);
    EXPECT_EQ(document->body.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(send("GET", line + "/loan/document?leaseSequenceNumber=3&loanNumber=LN-X")->status, 404);

    const json sign = {{"loanNumber", first["loanNumber"]}, {"leaseSequenceNumber", "3"}};
    EXPECT_EQ(answer("POST", line + "/loan", 400, json{{"loanNumber", first["loanNumber"]},
                                                       {"leaseSequenceNumber", 3}}.dump())["errors"][0]["code"],
              "400_BAD_REQUEST");
    answer("POST", line + "/loan", 200, sign.dump());
    EXPECT_EQ(answer("POST", line + "/loan", 409, sign.dump())["errors"][0]["code"], "LOAN_NOT_PENDING");
    // Signed, it is the pending agreement, cancellable until it starts.
    contracts = answer("GET", line + "/zuva-contracts", 200)["contracts"];
    EXPECT_EQ(contracts[0]["ppoContractDetails"]["status"], "P");
    EXPECT_EQ(contracts[0]["ppoContractDetails"]["loanNumber"], first["loanNumber"]);
    EXPECT_TRUE(contracts[0]["canCancelIBPPO"].get<bool>());
    EXPECT_FALSE(contracts[0]["canSignIBPPO"].get<bool>());
    EXPECT_EQ(answer("GET", line + "/loan?leaseSequenceNumber=3", 409)["errors"][0]["code"], "LOAN_ALREADY_SIGNED");
    answer("PUT", line + "/loan", 200, json{{"leaseSequenceNumber", "3"}}.dump());
    EXPECT_EQ(answer("PUT", line + "/loan", 409, json{{"leaseSequenceNumber", "3"}}.dump())["errors"][0]["code"],
              "LOAN_NOT_PENDING");

    answer("PUT", line + "/loan", 200, json{{"leaseSequenceNumber", "4"}}.dump());
    EXPECT_FALSE(answer("GET", line + "/zuva-contracts", 200)["contracts"][1].contains("ppoContractDetails"));
    EXPECT_NE(answer("GET", line + "/loan?leaseSequenceNumber=4", 200)["loanNumber"], other["loanNumber"]);
    EXPECT_EQ(answer("GET", line + "/loan?leaseSequenceNumber=9", 404)["errors"][0]["code"], "LEASE_NOT_FOUND");
}

TEST_F(ContractsRoutes, BuyoutFiguresArePerLease) {
    const std::string base = "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-02/buyout-info";
    EXPECT_EQ(answer("GET", base + "?sequenceNumber=3", 200)["totalPayoffAmount"], 227.33);
    EXPECT_EQ(answer("GET", base + "?sequenceNumber=4", 200)["totalPayoffAmount"], 162.38);
    EXPECT_EQ(answer("GET", base + "?sequenceNumber=8", 404)["errors"][0]["code"], "BUYOUT_NOT_AVAILABLE");
    answer("GET", base, 400);
}

TEST_F(ContractsRoutes, AgreementsAreServedForTheAccountsDocumentsOnly) {
    const std::string base = "/api/digital/accounts/100000001/document?startDate=2024-02-01&documentId=";
    auto document = send("GET", base + "CT-100000001-02&type=LOAN");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->status, 200);
    EXPECT_EQ(document->get_header_value("Content-Type"), "application/pdf");
    EXPECT_NE(document->body.find("%%EOF"), std::string::npos);
    EXPECT_EQ(send("GET", base + "CT-100000001-02&type=LEASE")->status, 404);
    EXPECT_EQ(send("GET", base + "..%2Fx&type=LEASE")->status, 404);
    EXPECT_EQ(send("GET", "/api/digital/accounts/100000002/document?startDate=x&documentId=CT-100000001-01&type=LEASE")
                  ->status,
              403);
}

TEST_F(ContractsRoutes, TheZuvaPreferenceShowsInTheNextContracts) {
    const auto target = "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-01/zuva-preference";
    answer("PUT", target, 200, json{{"option", "INTERESTED"}, {"paramValue", 1}}.dump());
    EXPECT_EQ(answer("GET", contractBase() + "/zuva-contracts", 200)["contracts"][0]["zuvaPurchasePreferenceInd"],
              "INTERESTED");
    answer("PUT", target, 400, json{{"option", "INTERESTED"}, {"paramValue", "1"}}.dump());
    answer("PUT", target, 400, json{{"option", "MAYBE"}, {"paramValue", 1}}.dump());
    EXPECT_EQ(answer("PUT", target, 404, json{{"option", "NOT_SET"}, {"paramValue", 2}}.dump())["errors"][0]["code"],
              "LEASE_NOT_FOUND");
}

} // namespace contracts_routes_tests
} // namespace sandboxtest
