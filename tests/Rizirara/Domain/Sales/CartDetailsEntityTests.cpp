/*
 * Checks how a whole cart is decoded and how its promotions are gathered for display. Most tests
 * take a valid cart from the fixtures, change one place and look at whether it still decodes or
 * what value comes out. The promotion tests build MAC credits and other discounts with the
 * helpers, place them in packages, and compare the resulting order through ids. Two orders exist:
 * per package by the top-level display priority, and for the confirmation across packages by the
 * priority under "confirm".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace rizirara::testing {
namespace cart_details_entity_tests {

using nlohmann::json;
using Service = CartDetailsEntity::Package::Subpackage::Service;
using FeeType = CartDetailsEntity::Package::Subpackage::Device::DevicePrice::DeviceServiceFee::ServiceFeeType;
using Option = ContractTerminationInfoEntity::ContractTerminationOption;

// Sends the body through text and gives null when a rule deep inside the cart is broken, so a test
// can see a refusal from one result.
std::shared_ptr<CartDetailsEntity> decode(const json& body) {
    return veltro::BaseEntity::parse<CartDetailsEntity>(body.dump());
}

// Returns a reference into the cart, so what a test assigns through it changes the body itself.
json& firstSub(json& cart) { return cart["packages"][0]["subpackages"][0]; }

TEST(CartDetailsEntity, DecodesWhatTheRulesAllowAndRefusesTheRest) {
    // The change edits a valid cart in place; decodes tells whether the result must still be
    // accepted.
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        bool decodes;
    };
    // Missing, null and empty are separate cases. Packages may be empty, but the sub-packages of a
    // package may not. The credit list may be empty but not missing, and a null status or current
    // line is accepted while a null cart type is not. Amounts sent as text are refused wherever
    // they are tried here.
    const std::vector<Case> cases{
        {"unchanged", [](json&) {}, true},
        {"cart type null", [](json& c) { c["cartType"] = nullptr; }, false},
        {"cart type number", [](json& c) { c["cartType"] = 3; }, false},
        {"no shipping charge", [](json& c) { c["cartPrice"].erase("shippingCharge"); }, false},
        {"amount as text", [](json& c) { c["cartPrice"]["totalTaxesOnPPOIB"] = "3.5"; }, false},
        {"status null", [](json& c) { c["status"] = nullptr; }, true},
        {"status errors null", [](json& c) { c["status"] = {{"errors", nullptr}}; }, true},
        {"no packages", [](json& c) { c["packages"] = json::array(); }, true},
        {"empty sub-packages", [](json& c) { c["packages"][0]["subpackages"] = json::array(); }, false},
        {"bad third sub-package",
         [](json& c) {
             // The second entry is a good copy and the third is empty, which shows that checking
             // does not stop at the first sub-package.
             auto& list = c["packages"][0]["subpackages"];
             list.push_back(list[0]);
             list.push_back(json::object());
         },
         false},
        {"mac discounts missing", [](json& c) { firstSub(c).erase("macDiscounts"); }, false},
        {"mac discounts empty", [](json& c) { firstSub(c)["macDiscounts"] = json::array(); }, true},
        {"no sub-package type", [](json& c) { firstSub(c).erase("subPackageType"); }, false},
        {"item id spelled itemId",
         [](json& c) {
             // Moves the value to the other spelling, so the item id is present but under a key
             // that is not read.
             auto& device = firstSub(c)["device"];
             device["itemId"] = device["itemID"];
             device.erase("itemID");
         },
         false},
        {"trade-in as number", [](json& c) { firstSub(c)["device"]["tradeInRequired"] = 1; }, false},
        {"pre-purchase missing", [](json& c) { firstSub(c)["device"]["devicePrice"].erase("prePurchaseDiscounts"); }, false},
        {"fee type lower case",
         [](json& c) { firstSub(c)["device"]["devicePrice"]["deviceServiceFee"]["serviceFeeType"] = "upgrade_fee"; },
         false},
        {"loan without remaining amount",
         [](json& c) { firstSub(c)["currentSubscriberInfo"] = {{"loanDetails", json::object()}}; },
         false},
        {"loan with remaining amount null",
         [](json& c) {
             // The remaining amount must be a number once loan details are given; null is refused
             // just like a missing key.
             firstSub(c)["currentSubscriberInfo"] = {{"loanDetails", {{"deviceRemainingAmount", nullptr}}}};
         },
         false},
        {"current line null", [](json& c) { firstSub(c)["currentSubscriberInfo"] = nullptr; }, true},
        {"current line empty", [](json& c) { firstSub(c)["currentSubscriberInfo"] = json::object(); }, true},
        {"post-purchase missing",
         [](json& c) { firstSub(c)["device"]["devicePrice"].erase("postPurchaseDiscounts"); },
         false},
        {"termination option unknown",
         [](json& c) {
             // A termination option that is not understood does not stop the cart, although an
             // amount of the wrong type in the same object does, as the next case shows.
             firstSub(c)["currentSubscriberInfo"] = {
                 {"loanDetails",
                  {{"deviceRemainingAmount", 10}, {"contractTerminationDetails", {{"contractTerminationOption", 7}}}}}};
         },
         true},
        {"termination amount as text",
         [](json& c) {
             firstSub(c)["currentSubscriberInfo"] = {
                 {"loanDetails",
                  {{"deviceRemainingAmount", 10},
                   {"contractTerminationDetails", {{"contractTerminationTodaysAmount", "12.5"}}}}}};
         },
         false},
        {"service status lower case", [](json& c) { firstSub(c)["services"] = {CartFixtures::service("A", "new")}; }, false},
        {"show in cart as number",
         [](json& c) {
             // A 1 is not taken for true here, just as with the trade-in flag above. The shipping
             // options, by contrast, accept 1 for their flag.
             auto service = CartFixtures::service("A");
             service["showInCart"] = 1;
             firstSub(c)["services"] = {service};
         },
         false},
        {"plan empty", [](json& c) { firstSub(c)["plan"] = json::object(); }, true},
        {"plan price as text", [](json& c) { firstSub(c)["plan"] = {{"price", "10"}}; }, false},
        {"required soc without price",
         [](json& c) { firstSub(c)["plan"] = {{"planRequiredSocs", {{{"requiredSOCSKU", "X"}}}}}; },
         false},
    };
    for (const auto& c : cases) {
        // A fresh cart for each case, so that one change can't affect the next case.
        auto body = CartFixtures::cart({"ITEM-A"});
        c.change(body);
        EXPECT_EQ(decode(body) != nullptr, c.decodes) << c.name;
    }
}

TEST(CartDetailsEntity, KindsFallBackToOtherWhileFeeTypesAndOptionsAreExact) {
    // Names match by exact case, and whatever is not known, the empty text included, becomes
    // other. A cart type therefore has to be text, but it need not be a known one.
    const std::vector<std::pair<const char*, CartDetailsEntity::CartType>> kinds{
        {"UPG", CartDetailsEntity::CartType::upgrade},   {"GROSS_ADD", CartDetailsEntity::CartType::grossAdd},
        {"NONE", CartDetailsEntity::CartType::none},     {"other", CartDetailsEntity::CartType::other},
        {"upg", CartDetailsEntity::CartType::other},     {"", CartDetailsEntity::CartType::other},
        {"MIXED", CartDetailsEntity::CartType::other},
    };
    for (const auto& [text, kind] : kinds) {
        auto body = CartFixtures::cart({"ITEM-A"});
        body["cartType"] = text;
        // The package type gets the same text, so none of these texts may make a package
        // undecodable either.
        body["packages"][0]["packageType"] = text;
        auto cart = decode(body);
        ASSERT_TRUE(cart) << text;
        EXPECT_EQ(cart->cartType, kind) << text;
    }
    auto body = CartFixtures::cart({"ITEM-A"});
    // NONE is a kind of its own for a cart but not for a package, where it falls back to other.
    body["packages"][0]["packageType"] = "NONE";
    EXPECT_EQ(decode(body)->packages[0].packageType, CartDetailsEntity::Package::PackageType::other);

    // An empty fee type reads as UNKNOWN, but text that is neither empty nor known is refused: see
    // upgrade_fee in the table above.
    for (const auto& [text, type] : std::vector<std::pair<const char*, FeeType>>{
             {"", FeeType::UNKNOWN}, {"ACTIVATION_FEE", FeeType::ACTIVIATION}, {"UPGRADE_FEE", FeeType::UPGRADE}}) {
        auto fee = CartFixtures::cart({"ITEM-A"});
        firstSub(fee)["device"]["devicePrice"]["deviceServiceFee"]["serviceFeeType"] = text;
        EXPECT_EQ(decode(fee)->packages[0].subpackage.device.devicePrice.deviceServiceFee.serviceFeeType, type);
    }

    // A remaining amount of 0 satisfies the rule that it must be present. The monthly amount of
    // -3.5 is dropped without refusing the cart, while 12.5 is kept.
    auto loan = CartFixtures::cart({"ITEM-A"});
    firstSub(loan)["currentSubscriberInfo"] = {
        {"ptn", "5550100"},
        {"loanDetails",
         {{"deviceRemainingAmount", 0},
          {"currentDeviceItemId", "OLD-1"},
          {"contractTerminationDetails",
           {{"contractTerminationTodaysAmount", 12.5},
            {"contractTerminationMonthlyAmount", -3.5},
            {"contractTerminationOption", "LEASE_TURN_IN"}}}}}};
    // Kept in a named variable because line, below, refers into it and would otherwise outlive the
    // cart.
    const auto withLoan = decode(loan);
    ASSERT_TRUE(withLoan);
    const auto& line = *withLoan->packages[0].subpackage.currentSubscriberInfo;
    EXPECT_EQ(line.ptn, "5550100");
    EXPECT_EQ(line.loanDetails->currentDeviceItemID, "OLD-1");
    EXPECT_EQ(line.loanDetails->contractTerminationDetails->contractTerminationTodaysAmount, 12.5);
    EXPECT_FALSE(line.loanDetails->contractTerminationDetails->contractTerminationMonthlyAmount);
    EXPECT_EQ(line.loanDetails->contractTerminationDetails->contractTerminationOption, Option::leaseTurnIn);
}

TEST(CartDetailsEntity, PositiveOnlyAmountsAndNullListsBecomeAbsentOrEmpty) {
    auto body = CartFixtures::cart({"ITEM-A"});
    // Three amounts follow two rules. The overflow charge keeps its 0, whereas the PPOIB charge
    // and taxes are kept only when positive: 0 and -1.25 become absent, and 3.5 stays.
    body["cartPrice"]["subsequentMonthsInvoiceTotalChargeOverflow"] = 0;
    body["cartPrice"]["subsequentMonthsInvoiceTotalChargeForPPOIB"] = 0;
    body["cartPrice"]["totalTaxesOnPPOIB"] = 3.5;
    auto cart = decode(body);
    ASSERT_TRUE(cart);
    EXPECT_EQ(cart->cartPrice.subsequentMonthsInvoiceTotalChargeOverflow, 0.0);
    EXPECT_FALSE(cart->cartPrice.subsequentMonthsInvoiceTotalChargeForPPOIB);
    EXPECT_EQ(cart->cartPrice.totalTaxesOnPPOIB, 3.5);
    // The cart decoded earlier is not affected; the changed body is decoded anew.
    body["cartPrice"]["totalTaxesOnPPOIB"] = -1.25;
    EXPECT_FALSE(decode(body)->cartPrice.totalTaxesOnPPOIB);
    EXPECT_TRUE(cart->packages[0].subpackage.macDiscounts.empty());
    EXPECT_TRUE(cart->packages[0].subpackage.device.devicePrice.prePurchaseDiscounts.empty());
    EXPECT_EQ(cart->cartPrice.aslFee, 0.0);
}

TEST(CartDetailsEntity, DeviceIdsJoinEveryPackageInOrder) {
    // A cart without packages gives empty text, and an item that occurs twice is listed twice,
    // since position matters and not uniqueness.
    EXPECT_EQ(decode(CartFixtures::cart({}))->deviceIds(), "");
    EXPECT_EQ(decode(CartFixtures::cart({"A1"}))->deviceIds(), "A1");
    EXPECT_EQ(decode(CartFixtures::cart({"A1", "B2", "A1"}))->deviceIds(), "A1|B2|A1");
}

// Builds a credit as the cart carries it. A priority of nullopt leaves the key out altogether,
// which is how the tests express "no priority", and the confirm object appears only with its own
// priority.
json mac(const std::string& id, const std::string& type, std::optional<int> priority,
         std::optional<int> confirmPriority = std::nullopt) {
    json credit = {{"macId", id}, {"macStatus", "NEW_MAC"}, {"macType", type}, {"amount", 5}};
    if (priority) credit["displayPriority"] = *priority;
    if (confirmPriority) credit["confirm"] = {{"displayPriority", *confirmPriority}};
    return credit;
}

// Builds a discount that is not a credit. The id is optional because such discounts may come
// without one, and the priority is 64 bits wide so that a test can pass the largest value.
json nonMAC(std::optional<std::string> id, std::optional<std::int64_t> priority,
            std::optional<int> confirmPriority = std::nullopt) {
    json discount = {{"amount", 10}};
    if (id) discount["promotionId"] = *id;
    if (priority) discount["displayPriority"] = *priority;
    if (confirmPriority) discount["confirm"] = {{"displayPriority", *confirmPriority}};
    return discount;
}

// The ids of the entries, "M:" for a credit and "N:" for a discount.
std::vector<std::string> ids(const std::vector<std::shared_ptr<SalesDiscountEntity>>& list) {
    // Turns a list into short texts, so that one comparison checks membership, kind and order
    // together.
    std::vector<std::string> result;
    for (const auto& entry : list) {
        // isMAC says which of the two pointers is to be read, so it has to be set on every entry
        // passed in.
        if (*entry->isMAC) {
            result.push_back("M:" + entry->MACDiscount->MACID);
        } else {
            // A discount without an id shows as "-".
            result.push_back("N:" + entry->nonMACDiscount->promotionID.value_or("-"));
        }
    }
    return result;
}

TEST(CartDetailsEntity, PackagePromotionsSplitCreditsByTypeAndSortStably) {
    auto body = CartFixtures::cart({"ITEM-A", "ITEM-B"});
    auto& sub = firstSub(body);
    // SOC credits belong to the plan, and DEVICE and EQUIPMENT credits to the device. EQ has no
    // priority and has to sort last among entries that have an ordinary one.
    sub["macDiscounts"] = {mac("DEV", "DEVICE", 2), mac("SOC1", "SOC", 5), mac("EQ", "EQUIPMENT", std::nullopt),
                           mac("SOC2", "SOC", 1)};
    // A credit the system removed is still listed: the page shows it as removed.
    sub["macDiscounts"][0]["macStatus"] = "SYSTEM_REMOVED_MAC";
    // The largest priority ties with none and keeps its place among them.
    sub["device"]["devicePrice"]["postPurchaseDiscounts"] = {
        nonMAC("NOPRIO", std::nullopt), nonMAC("MAX", std::numeric_limits<std::int64_t>::max()), nonMAC("ONE", 1),
        nonMAC("TWO", 2)};
    // With priority 0 this would come first if pre-purchase discounts were gathered, so its
    // absence below is telling. json::array makes the single entry a list, since plain braces
    // around one json value can be taken for the value itself.
    sub["device"]["devicePrice"]["prePurchaseDiscounts"] = json::array({nonMAC("PRE", 0)});
    auto cart = decode(body);
    ASSERT_TRUE(cart);
    // Credits are gathered before discounts and the sort is stable. ONE has 1; DEV and TWO tie at
    // 2, so the credit leads; EQ, NOPRIO and MAX share the last place in the order they were
    // gathered.
    EXPECT_EQ(ids(cart->getDevicePromotions("P1")),
              (std::vector<std::string>{"N:ONE", "M:DEV", "N:TWO", "M:EQ", "N:NOPRIO", "N:MAX"}));
    // No plan: the plan list is the SOC credits alone.
    EXPECT_EQ(ids(cart->getPlanPromotions("P1")), (std::vector<std::string>{"M:SOC2", "M:SOC1"}));
    // An unknown package id gives an empty list and not a failure.
    EXPECT_TRUE(cart->getDevicePromotions("P9").empty());
    EXPECT_TRUE(cart->getPlanPromotions("P2").empty());

    // The first package of a repeated id is the one read.
    body["packages"][1]["packageId"] = "P1";
    // Six is the number of entries on the first package alone, so the second one with the same id
    // adds nothing.
    EXPECT_EQ(decode(body)->getDevicePromotions("P1").size(), 6u);
}

TEST(CartDetailsEntity, ConfirmPromotionsKeepTheFirstOfEachIdAndOrderByConfirmPriority) {
    auto body = CartFixtures::cart({"ITEM-A", "ITEM-B"});
    auto& first = firstSub(body);
    // The confirm priority is 4 and the top-level one 1. If the top-level value were used, SHARED
    // would land elsewhere in the result.
    first["macDiscounts"] = json::array({mac("SHARED", "DEVICE", 1, 4)});
    // The two discounts without an id are equal in content, but neither replaces the other:
    // dropping repeats applies to entries that have an id.
    first["device"]["devicePrice"]["postPurchaseDiscounts"] = {nonMAC(std::nullopt, 0), nonMAC("PROMO", 9, 2),
                                                               nonMAC(std::nullopt, 0)};
    // This PROMO has the better confirm priority, 1 against 2, but it is gathered later and is
    // therefore the one to go.
    first["plan"] = {{"postPurchaseDiscounts", {nonMAC("PROMO", std::nullopt, 1), nonMAC(std::nullopt, std::nullopt, 3)}}};
    auto& second = body["packages"][1]["subpackages"][0];
    // SHARED and NONMAC have confirm priority 0 and would lead the result if they were kept. LAST
    // has just a top-level priority, so it counts as having none.
    second["macDiscounts"] = {mac("SHARED", "SOC", std::nullopt, 0), mac("NONMAC", "SOC", std::nullopt, 0),
                              mac("LAST", "SOC", 0)};
    auto cart = decode(body);
    ASSERT_TRUE(cart);
    // PROMO from the plan repeats the device's; the second package's SHARED and
    // NONMAC repeat ids already gathered; top-level priorities play no part.
    EXPECT_EQ(ids(cart->getConfirmPromotions()),
              (std::vector<std::string>{"N:PROMO", "N:-", "M:SHARED", "N:-", "N:-", "M:LAST"}));
}

} // namespace cart_details_entity_tests
} // namespace rizirara::testing
