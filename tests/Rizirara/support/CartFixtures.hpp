/*
 * Builds gateway-shaped JSON for cart tests by nesting: a cart holds packages, a package holds one
 * subpackage, and the ids inside follow from the item id passed down. Each call returns a fresh
 * value, so a test may edit its copy freely. The service list in a subpackage starts empty, and a
 * test fills it with service entries when it needs them. The contract pricing helper goes one step
 * further and runs its JSON through the entity parser, so it hands back a typed object.
 */
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rizirara::testing {

// Cart answers of the gateway, small enough to change one key in a test.
struct CartFixtures {
    // The display name comes from the code: "SOC1" is shown as "SOC1 name".
    static nlohmann::json service(const std::string& code, const std::string& status = "NEW") {
        return {{"name", code + " name"}, {"serviceSOCSKU", code},     {"price", 9},
                {"serviceStatus", status}, {"chargeType", "MRC_CHARGE"}, {"showInCart", true},
                {"mandatoryFromGroup", false}};
    }

    // Item "A" gives subpackage "S-A", device "Phone A" and contract "A-FIN24". Repeating an item
    // id in one cart therefore repeats these ids too, and just the package ids differ.
    static nlohmann::json subpackage(const std::string& itemID) {
        return {{"subPackageId", "S-" + itemID},
                {"subPackageType", "DEVICE"},
                {"device",
                 {{"name", "Phone " + itemID},
                  {"itemID", itemID},
                  {"contractInfo", {{"contractId", itemID + "-FIN24"}, {"purchaseMethod", "EIP"}}},
                  {"devicePrice",
                   {{"discountedPrice", 799.99},
                    {"originalPrice", 799.99},
                    {"prePurchaseDiscounts", nullptr},
                    {"postPurchaseDiscounts", nlohmann::json::array()},
                    {"firstMonthInstallmentPrice", 33.34},
                    {"lastMonthInstallmentPrice", 33.3},
                    {"deviceServiceFee",
                     {{"serviceFeeType", "UPGRADE_FEE"}, {"serviceFeeBasePrice", 35}, {"serviceFeeDiscount", 0}}}}},
                  {"tradeInRequired", false}}},
                {"services", nlohmann::json::array()},
                {"macDiscounts", nullptr}};
    }

    static nlohmann::json package(const std::string& packageID, const std::string& itemID) {
        return {{"packageId", packageID}, {"packageType", "UPG"}, {"subpackages", nlohmann::json::array({subpackage(itemID)})}};
    }

    // A cart of one package per item id ("P1", "P2" ...).
    static nlohmann::json cart(const std::vector<std::string>& itemIDs, const std::string& cartID = "CART-1") {
        // Starting from an array rather than a null value makes a cart without items answer
        // "packages": [].
        nlohmann::json packages = nlohmann::json::array();
        for (std::size_t index = 0; index < itemIDs.size(); ++index) {
            // Numbering starts at 1: items {"A", "B"} become P1 holding S-A and P2 holding S-B.
            packages.push_back(package("P" + std::to_string(index + 1), itemIDs[index]));
        }
        // The cart prices are fixed and don't grow with the packages: three items still total 40.5
        // today.
        return {{"cartId", cartID},
                {"cartType", "UPG"},
                {"cartPrice",
                 {{"totalTax", 5.5},
                  {"aslFee", 0},
                  {"todaysTotalCharge", 40.5},
                  {"firstMonthInvoiceTotalCharge", 70},
                  {"subsequentMonthsInvoiceTotalCharge", 70},
                  {"totalMonthlyPriceBeforeDiscount", 80},
                  {"shippingCharge", 0},
                  {"totalTaxesAndFees", 5.5}}},
                {"packages", packages}};
    }

    // The id is fixed and equals the default cart id, so a cart built with another id has no
    // matching summary. The default counts describe a single upgrade.
    static nlohmann::json summary(const std::string& zip, int newLines = 0, int upgrades = 1, int accessories = 0) {
        return {{"id", "CART-1"},
                {"itemsCount",
                 {{"newlineCount", newLines},
                  {"changePlanLineCount", 0},
                  {"upgradeLineCount", upgrades},
                  {"accessoryCount", accessories}}},
                {"shoppingZipCode", zip},
                {"remainingLineLimit", 2}};
    }
};

} // namespace rizirara::testing

#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara::testing {

// The contract pricing a catalogue answer offers for an item.
inline ShoppingEntity::ContractPricing contractPricing(const std::string& contractID, bool tradeInRequired,
                                                       std::optional<std::string> offerGroupCode = std::nullopt,
                                                       std::optional<std::string> promoCode = std::nullopt) {
    nlohmann::json info = {{"contractId", contractID}, {"tradeInRequired", tradeInRequired}};
    // A code that isn't given leaves its key out altogether instead of writing null.
    if (offerGroupCode) info["offerGroupCode"] = *offerGroupCode;
    if (promoCode) info["promoCode"] = *promoCode;
    const nlohmann::json pricing = {{"contractInfo", info},
                                    {"nonMACDiscounts", nullptr},
                                    {"macDiscounts", nullptr},
                                    {"todaysTotal", 0},
                                    {"baseMonthlyPayment", 33.34},
                                    {"finalMonthlyPayment", 33.34}};
    return *veltro::BaseEntity::parse<ShoppingEntity::ContractPricing>(pricing.dump());
}

} // namespace rizirara::testing
