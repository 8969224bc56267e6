#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/Sandbox/Routes/CheckoutRoutesFixture.hpp"

namespace sandboxtest {
namespace agreement_routes_tests {

using nlohmann::json;

class AgreementRoutes : public CheckoutRoutesFixture {
protected:
    std::string order(const std::string& rest) const { return std::string(kOrder) + rest; }
};

// One agreement per device bought, under its subpackage's id: installments
// for the financed upgrade, retail for the new line's phone paid in full.
// Neither line settles a device in installments, so there is no PPOIB.
TEST_F(AgreementRoutes, DeviceAgreementsFollowTheCartAndNeedTheVersion) {
    fillCart();
    EXPECT_EQ(salesErrorCode(answer("GET", order("agreements/options/devices"), 400)), "UNSUPPORTED_VERSION");
    auto options = answer("GET", order("agreements/options/devices"), 200, "", v2());
    ASSERT_EQ(options["specificContractAgreements"].size(), 2u) << options;
    const auto financed = options["specificContractAgreements"][0];
    EXPECT_EQ(financed["contractTermInfo"]["contractType"]["type"], "EIP");
    EXPECT_EQ(financed["uniqueId"], cartId + "-P1-1");
    EXPECT_EQ(options["specificContractAgreements"][1]["uniqueId"], cartId + "-P2-1");
    EXPECT_EQ(options["specificContractAgreements"][1]["contractTermInfo"]["contractType"]["type"], "RETAIL");
    ASSERT_TRUE(options.contains("commonContractAgreements"));

    // The document of each listed agreement, and of nothing else.
    auto pdf = send("GET", order("agreements/devices/pdf/" + cartId + "-P1-1"));
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->status, 200);
    EXPECT_EQ(pdf->get_header_value("Content-Type"), "application/pdf");
    EXPECT_EQ(pdf->body.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf->body.find("(Testphone 13"), std::string::npos) << "the phone being bought";
    for (const auto& unlisted : {"-P9", "-P1-1_PPOIB"}) {
        answer("GET", order("agreements/devices/pdf/" + cartId + unlisted), 404);
    }

    json acceptance = {{"specificContractAgreements", {{{"uniqueId", financed["uniqueId"]}, {"accepted", true}}}}};
    EXPECT_EQ(salesErrorCode(answer("POST", order("agreements/devices"), 400, acceptance.dump(), v2())),
              "AGREEMENT_NOT_ACCEPTED");
    EXPECT_FALSE(isComplete("DEVICE_AGREEMENT_INFO"));
    acceptance["specificContractAgreements"].push_back({{"uniqueId", cartId + "-P2-1"}, {"accepted", true}});
    acceptance["commonContractAgreements"] = {{{"key", "WIRELESS_CUSTOMER_AGREEMENT"}, {"accepted", true}}};
    answer("POST", order("agreements/devices"), 400, acceptance.dump());
    answer("POST", order("agreements/devices"), 200, acceptance.dump(), v2());
    EXPECT_TRUE(isComplete("DEVICE_AGREEMENT_INFO"));
}

// An upgrade that goes on paying the line's own leased phone in installments
// (CREATE_PPO_IB) lists, first, that PPOIB agreement: its document is about
// the line's Testphone 12 at $20.00 a month over the 24 months offered, while
// the financed new phone keeps its own installment agreement.
TEST_F(AgreementRoutes, AnUpgradeSettlingTheLinesPhoneInInstallmentsListsItsPPOIBFirst) {
    const json upgrade = onePackage(
        "UPG", "ITEM-TP13-128-MID", "ITEM-TP13-128-MID-FIN24",
        {{"currentSubscriberInfo", {{"ptn", "5555550100"}, {"loanDetails", {{"deviceReturnMode", "CREATE_PPO_IB"}}}}}});
    answer("POST", "/api/digital/inappupgrade/carts/CURRENT/packages?subscriptionId=SUB-100000001-01", 200,
           upgrade.dump());
    cartId = answer("GET", "/api/digital/inappupgrade/carts/CURRENT", 200)["cartId"].get<std::string>();
    const auto listed = answer("GET", order("agreements/options/devices"), 200, "", v2())["specificContractAgreements"];
    ASSERT_EQ(listed.size(), 2u) << listed;
    EXPECT_EQ(listed[0]["uniqueId"], cartId + "-P1-1_PPOIB");
    EXPECT_EQ(listed[0]["contractTermInfo"]["contractType"]["type"], "PPOIB");
    EXPECT_EQ(listed[1]["uniqueId"], cartId + "-P1-1");
    EXPECT_EQ(listed[1]["contractTermInfo"]["contractType"]["type"], "EIP");

    auto pdf = send("GET", order("agreements/devices/pdf/" + cartId + "-P1-1_PPOIB"));
    ASSERT_TRUE(pdf);
    ASSERT_EQ(pdf->status, 200);
    for (const auto* text : {"(Testphone 12)", "(Installment purchase agreement)", "(24 months)", "($20.00)"}) {
        EXPECT_NE(pdf->body.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(pdf->body.find("Testphone 13"), std::string::npos) << "the new phone is not what it pays";
}

TEST_F(AgreementRoutes, TermsAndPricingAcceptEveryRequiredTemplate) {
    fillCart();
    struct Case {
        const char* name;
        const char* section;
    };
    for (const auto& [name, section] : {Case{"terms", "AGREEMENT_TERMS_INFO"}, Case{"pricing", "PRICING_AGREEMENT_INFO"}}) {
        auto options = answer("GET", order(std::string("agreements/options/") + name), 200);
        ASSERT_FALSE(options["agreementTemplates"].empty()) << name;
        json agreements = json::array();
        for (const auto& entry : options["agreementTemplates"]) {
            agreements.push_back({{"key", entry["key"]}, {"accepted", !entry["required"].get<bool>()}});
        }
        answer("POST", order(std::string("agreements/") + name), 400, json{{"agreements", agreements}}.dump());
        for (auto& entry : agreements) entry["accepted"] = true;
        answer("POST", order(std::string("agreements/") + name), 200, json{{"agreements", agreements}}.dump());
        EXPECT_TRUE(isComplete(section)) << name;
    }
}

TEST_F(AgreementRoutes, TheAutomaticUpgradeDecisionIsKeptForTheUpgradedDevice) {
    fillCart();
    auto options = answer("GET", order("agreements/options/auto-upgrade"), 200);
    ASSERT_EQ(options["autoUpgradeDeviceTemplates"].size(), 1u);
    const auto device = options["autoUpgradeDeviceTemplates"][0]["uniqueId"];
    EXPECT_EQ(device, cartId + "-P1");
    EXPECT_EQ(answer("GET", order("agreements/auto-upgrade"), 200), (json{{"agreements", json::array()}}));
    answer("POST", order("agreements/auto-upgrade"), 400,
           json{{"agreements", {{{"uniqueId", cartId + "-P2"}, {"accepted", true}}}}}.dump());
    answer("POST", order("agreements/auto-upgrade"), 400, json{{"agreements", {{{"uniqueId", device}}}}}.dump());
    const json decision = {{"agreements", {{{"uniqueId", device}, {"accepted", false}}}}};
    answer("POST", order("agreements/auto-upgrade"), 200, decision.dump());
    EXPECT_EQ(answer("GET", order("agreements/auto-upgrade"), 200), decision);
}

// A new upgrade has made no automatic-upgrade choice, and ordering needs
// none: the section is listed complete once a choice is saved, or when the
// checkout sections are all marked complete.
TEST_F(AgreementRoutes, AnUpgradesAutomaticUpgradeIsListedOnceChosenOrMarkedComplete) {
    const auto listed = [this] {
        const auto status = answer("GET", std::string(kOrder) + "status", 200);
        std::size_t count = 0;
        for (const char* list : {"complete", "incomplete", "errors"}) {
            for (const auto& section : status[list]) count += section == "AUTO_UPGRADE_AGREEMENT_INFO";
        }
        return count;
    };
    fillCart();
    EXPECT_EQ(listed(), 0u);
    const auto device = answer("GET", order("agreements/options/auto-upgrade"), 200)["autoUpgradeDeviceTemplates"][0]["uniqueId"];
    answer("POST", order("agreements/auto-upgrade"), 200,
           json{{"agreements", {{{"uniqueId", device}, {"accepted", true}}}}}.dump());
    EXPECT_TRUE(isComplete("AUTO_UPGRADE_AGREEMENT_INFO"));
    EXPECT_EQ(listed(), 1u);
    answer("POST", "/__sandbox/cart-sections", 200, json{{"accountId", "100000001"}}.dump());
    EXPECT_TRUE(isComplete("AUTO_UPGRADE_AGREEMENT_INFO"));
    EXPECT_EQ(listed(), 1u);
}

} // namespace agreement_routes_tests
} // namespace sandboxtest
