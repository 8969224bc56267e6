#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Cart/Cart/Entity/AddPackageRequestEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace rizirara::testing {
namespace add_package_request_entity_tests {

using Request = AddPackageRequestEntity;
using SubPackage = Request::Packages::SubPackage;
using Device = SubPackage::Device;

class AddPackageBody : public ::testing::Test {
protected:
    void SetUp() override { ShoppingEntity::shared()->clear(); }
    void TearDown() override { ShoppingEntity::shared()->clear(); }

    static std::string body() {
        auto request = ShoppingEntity::shared()->createShoppingCartEntity();
        return request ? request->jsonData().value_or("<unwritable>") : "<none>";
    }
};

TEST_F(AddPackageBody, RecordsWriteTheirKeysInOrderAndLeaveAbsentOnesOut) {
    const Device bare("", Device::ContractInfo("C1"), Device::OfferGroupInfo(std::nullopt, std::string("")),
                      std::nullopt);
    EXPECT_EQ(SubPackage(bare, std::nullopt, std::nullopt, std::nullopt, std::nullopt).encode().dump(),
              R"({"device":{"itemID":"","contractInfo":{"contractId":"C1"},"offerGroupInfo":{"promoCode":""}}})");
    const Device traded("I1", Device::ContractInfo("C1"), Device::OfferGroupInfo(std::nullopt, std::nullopt),
                        Device::TradeInInfo(false, "Carrier", "Maker", "P-1", "ESN-1"));
    EXPECT_EQ(traded.encode().dump(),
              R"({"itemID":"I1","contractInfo":{"contractId":"C1"},"offerGroupInfo":{},"tradeInInfo":)"
              R"({"subscriberDevice":false,"deviceCarrier":"Carrier","deviceManufacturer":"Maker",)"
              R"("productId":"P-1","deviceEsn":"ESN-1"}})");
    const SubPackage withServices(bare, std::nullopt, SubPackage::Plan(""),
                                  std::vector<std::string>{"A", "B", "A"}, false);
    EXPECT_EQ(withServices.encode().dump().substr(withServices.encode().dump().find("\"plan\"")),
              R"("plan":{"planSOCSKU":""},"services":[{"serviceSOCSKU":"A","serviceStatus":"NEW"},)"
              R"({"serviceSOCSKU":"B","serviceStatus":"NEW"},{"serviceSOCSKU":"A","serviceStatus":"NEW"}],)"
              R"("portInIntent":false})");
    EXPECT_EQ(SubPackage(bare, std::nullopt, std::nullopt, std::vector<std::string>{}, std::nullopt).encode()["services"],
              nlohmann::ordered_json::array());
    EXPECT_EQ(Request({}).jsonData(), R"({"packages":[]})");
}

TEST_F(AddPackageBody, AnUpgradeCarriesTheLineAndItsSettlementButNoPlan) {
    auto session = ShoppingEntity::shared();
    session->flow = ShoppingEntity::Flow::upgrade;
    session->itemId = "ITEM-TP13-128-MID";
    session->contractPricing = contractPricing("ITEM-TP13-128-MID-FIN36", true, std::string("OG1"), std::string("PR1"));
    session->planID = "PLAN-IGNORED";
    session->planServices = {"PLANSOC"};
    session->portInIntent = false;
    EXPECT_EQ(body(), "<none>");  // no line yet
    session->ptn = "5550100";
    EXPECT_EQ(body(),
              R"({"packages":[{"packageType":"UPG","packageSource":"XQN","subpackages":[{"device":)"
              R"({"itemID":"ITEM-TP13-128-MID","contractInfo":{"contractId":"ITEM-TP13-128-MID-FIN36"},)"
              R"("offerGroupInfo":{"offerGroupCode":"OG1","promoCode":"PR1"},"tradeInInfo":{"subscriberDevice":true}},)"
              R"("currentSubscriberInfo":{"ptn":"5550100"}}]}]})");
    session->deviceReturnMode = ContractTerminationInfoEntity::ContractTerminationOption::leaseTurnIn;
    session->protectionServices = {"CPXPLUS"};
    EXPECT_NE(body().find(R"("currentSubscriberInfo":{"ptn":"5550100","loanDetails":{"deviceReturnMode":"LEASE_TURN_IN"}},)"
                          R"("services":[{"serviceSOCSKU":"CPXPLUS","serviceStatus":"NEW"}]}]}]})"),
              std::string::npos)
        << body();
}

TEST_F(AddPackageBody, ANewLineCarriesPlanServicesAndPortInIntent) {
    auto session = ShoppingEntity::shared();
    session->itemId = "ITEM-TP12-256-BLK";
    session->contractPricing = contractPricing("ITEM-TP12-256-BLK-FIN24", true);
    session->ptn = "5550100";
    EXPECT_EQ(body(), "<none>");  // no plan yet
    session->planID = "PLAN-UNL";
    EXPECT_EQ(body(),
              R"({"packages":[{"packageType":"GROSS_ADD","packageSource":"XQN","subpackages":[{"device":)"
              R"({"itemID":"ITEM-TP12-256-BLK","contractInfo":{"contractId":"ITEM-TP12-256-BLK-FIN24"},)"
              R"("offerGroupInfo":{},"tradeInInfo":{"subscriberDevice":false}},"plan":{"planSOCSKU":"PLAN-UNL"},)"
              R"("portInIntent":true}]}]})");
    session->flow = ShoppingEntity::Flow::grossAdd;
    session->portInIntent = false;
    session->planServices = {"P1", "P2"};
    session->protectionServices = {"CPXBASIC"};
    session->aalTradeInInfo = ShoppingEntity::AALTradeInInfo("Other", "Maker", "PROD", "ESN9");
    EXPECT_NE(body().find(R"("tradeInInfo":{"subscriberDevice":false,"deviceCarrier":"Other","deviceManufacturer":)"
                          R"("Maker","productId":"PROD","deviceEsn":"ESN9"}},"plan":{"planSOCSKU":"PLAN-UNL"},)"
                          R"("services":[{"serviceSOCSKU":"P1","serviceStatus":"NEW"},{"serviceSOCSKU":"P2",)"
                          R"("serviceStatus":"NEW"},{"serviceSOCSKU":"CPXBASIC","serviceStatus":"NEW"}],)"
                          R"("portInIntent":false})"),
              std::string::npos)
        << body();
    session->contractPricing.reset();
    EXPECT_EQ(body(), "<none>");
}

// A contract that takes no trade-in sends none, whatever the session holds of one.
TEST_F(AddPackageBody, ATradeInGoesOnlyWithAContractThatNeedsOne) {
    for (auto flow : {ShoppingEntity::Flow::upgrade, ShoppingEntity::Flow::grossAdd}) {
        ShoppingEntity::shared()->clear();
        auto session = ShoppingEntity::shared();
        session->flow = flow;
        session->itemId = "ITEM-TP12-256-BLK";
        session->contractPricing = contractPricing("ITEM-TP12-256-BLK-FIN24", false);
        session->ptn = "5550100";
        session->planID = "PLAN-UNL";
        session->aalTradeInInfo = ShoppingEntity::AALTradeInInfo("Other", "Maker", "PROD", "ESN9");
        const auto sent = body();
        ASSERT_NE(sent, "<none>");
        EXPECT_EQ(sent.find("tradeInInfo"), std::string::npos) << sent;
    }
}

TEST_F(AddPackageBody, ProtectionThePlanAlreadyHoldsGoesOnTheLineOnce) {
    auto session = ShoppingEntity::shared();
    session->flow = ShoppingEntity::Flow::grossAdd;
    session->itemId = "ITEM-TP12-256-BLK";
    session->contractPricing = contractPricing("ITEM-TP12-256-BLK-FIN24", true);
    session->planID = "PLAN-UNLPLUS-CPX";
    session->planServices = {"CPXPLUS"};
    session->protectionServices = {"CPXPLUS", "CPXSCREEN"};
    EXPECT_NE(body().find(R"("services":[{"serviceSOCSKU":"CPXPLUS","serviceStatus":"NEW"},)"
                          R"({"serviceSOCSKU":"CPXSCREEN","serviceStatus":"NEW"}],)"),
              std::string::npos)
        << body();
}

} // namespace add_package_request_entity_tests
} // namespace rizirara::testing
