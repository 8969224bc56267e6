/*
 * Keeps each account's cart as one JSON document of choices (packages, section bodies, names of
 * completed sections) and works out prices anew from the fixtures whenever the cart is shown. A
 * route handler locks writes(), lets access() find the cart or a refusal, changes a copy and hands
 * it whole to storeCart. details() turns the stored cart into the priced answer, and status() into
 * the list of sections that confirm() requires. Other routes come in through CheckoutCart, whose
 * cart functions take the same lock. That mutex is not recursive, so code holding it must not call
 * them.
 */
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <cmath>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/PriceList.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The shopping cart and its order: one current cart per account (the account
// document "cart", kept for the run), packages of the sale items of
// sales/items.json, totals and taxes recomputed from the items, services and
// the tax rate of the ZIP code the devices go to, the checkout sections the order needs
// (each incomplete until its own write completes it, or until
// POST /__sandbox/cart-sections marks them all; a pickup in a store needs no
// shipping choice), and the order
// confirmation, after which the account gets a new, empty cart. Refusals use
// the three shapes of the sales error body.
namespace sandbox {

namespace {

using nlohmann::json;

// The account document that cartOf reads and storeCart replaces.
constexpr const char* kCartDocument = "cart";
constexpr const char* kCartCarts = "/api/digital/inappupgrade/carts/";
constexpr const char* kCartOrders = "/api/digital/inappupgrade/orders/";
// May stand in a path instead of a cart id for the caller's current cart; confirm alone turns it
// down.
constexpr const char* kCurrent = "CURRENT";
// The ZIP code of a fresh cart, and the stand-by when a stored cart has none.
constexpr const char* kDefaultZip = "10001";
constexpr const char* kAutoUpgradeSection = "AUTO_UPGRADE_AGREEMENT_INFO";
// Lines an account may add in one cart.
constexpr int kLineLimit = 2;

// The account's document listing the lines its placed orders upgrade.
constexpr const char* kUpgradesOrdered = "upgradesOrdered";

// One lock for the carts of all accounts. It covers a handler's whole read, change and store,
// without which two requests could start from the same cart and the later store would drop the
// earlier change. Being a function's static, it is set up on first use, even when threads race for
// it.
std::mutex& writes() {
    static std::mutex mutex;
    return mutex;
}

SandboxResponse errorList(int status, const std::string& code, const std::string& message) {
    return CheckoutCart::errorList(status, code, message);
}
SandboxResponse errorObject(int status, const std::string& code, const std::string& message) {
    return CheckoutCart::errorObject(status, code, message);
}
SandboxResponse errorTopLevel(int status, const std::string& code, const std::string& message) {
    return CheckoutCart::errorTopLevel(status, code, message);
}

// Callers index the result with [] on const json, which requires the key to be there, so the
// fixture has to hold both "items" and "services".
json table(const SandboxServer& server) { return RouteAnswers::fixtureObject(server, "sales/items.json"); }

// The sections the checkout offers for the cart, in the order the status lists them.
std::vector<std::string> checkoutSections(bool newLine, bool financed) {
    // Returned in the order the status shows. An upgrade bought outright needs eight sections:
    // these seven and the delivery. A financed new line needs ten.
    std::vector<std::string> sections{"CONTACT_INFO",         "BILLING_ADDRESS_INFO", "SHIPPING_INFO",
                                      "DEVICE_AGREEMENT_INFO", "AGREEMENT_TERMS_INFO", "PAYMENT_INFO",
                                      "PRICING_AGREEMENT_INFO"};
    if (newLine) sections.push_back("NUMBER_SETUP_INFO");
    if (financed) sections.push_back("HC_OFFERS_INFO");
    sections.push_back("DELIVERY_INFO");
    return sections;
}

// Takes the account out of a cart id, or gives an empty text when the id does not have that form.
std::string accountOfCart(const std::string& cartId) {
    // "C-<account>-<number>"
    if (cartId.rfind("C-", 0) != 0) return {};
    // The last hyphen is searched for, so an account id may contain hyphens itself: "C-A-7-2"
    // gives "A-7". "C-1001" has its last hyphen at 1 and "C--1" at 2, so both give an empty text.
    const auto last = cartId.rfind('-');
    return last > 2 ? cartId.substr(2, last - 2) : std::string();
}

// The id of the account's line with this number; empty for none.
std::string lineOfNumber(const SandboxServer& server, const std::string& accountId, const std::string& ptn) {
    // The first line with the number decides. Callers see the same empty text for an unknown
    // number and for a line without an id.
    const auto lines = server.documents().get(accountId, "subscriptions");
    if (!lines || !lines->is_array()) return {};
    for (const auto& line : *lines) {
        if (line.is_object() && line.value("ptn", "") == ptn) return line.value("id", "");
    }
    return {};
}

// The number makes the cart id differ from the account's earlier ones, and package ids start with
// the cart id, so "nextPackage" may begin at 1 again in each cart.
json freshCart(const std::string& accountId, int number) {
    return {{"cartId", "C-" + accountId + "-" + std::to_string(number)},
            {"number", number},
            {"zip", kDefaultZip},
            {"packages", json::array()},
            {"complete", json::array()},
            {"nextPackage", 1}};
}

// An account without a cart is given number 1, but nothing is stored here. Reads therefore leave
// no trace and show the same id until the first write.
json cartOf(SandboxServer& server, const std::string& accountId) {
    auto document = server.documents().get(accountId, kCartDocument);
    if (document && document->is_object() && document->contains("cartId")) return *document;
    return freshCart(accountId, 1);
}

// Replaces the whole document, so the cart passed in must have been read under the same hold of
// writes(), or changes made in between are lost.
void storeCart(SandboxServer& server, const std::string& accountId, json cart) {
    server.documents().put(accountId, kCartDocument, std::move(cart));
}

// The comparison adds 1 for each new line and 0 for an upgrade.
int newLineCount(const json& cart) {
    int count = 0;
    for (const auto& package : cart["packages"]) count += package.value("packageType", "") == "GROSS_ADD";
    return count;
}

bool hasUpgradePackage(const json& cart) {
    for (const auto& package : cart["packages"]) {
        if (package.value("packageType", "") == "UPG") return true;
    }
    return false;
}

// The months the package's device is paid over; 0 for one bought outright.
int termOf(const json& items, const json& package) {
    // An unknown item or contract falls through the empty defaults to 0 and so counts as bought
    // outright.
    const auto item = items.value("items", json::object()).value(package.value("itemId", ""), json::object());
    for (const auto& contract : item.value("contracts", json::array())) {
        if (contract.value("contractId", "") == package.value("contractId", "")) return contract.value("term", 0);
    }
    return 0;
}

// A device paid in installments: the cart needs a financing offer chosen.
bool hasFinancedDevice(const json& items, const json& cart) {
    // Decides two things that have to agree: whether HC_OFFERS_INFO is required, and whether
    // details() applies the chosen financing offer.
    for (const auto& package : cart["packages"]) {
        if (termOf(items, package) > 0) return true;
    }
    return false;
}

// Shared by status and markCartSectionsComplete, so that marking the sections complete covers what
// the status asks for.
std::vector<std::string> requiredSections(const json& items, const json& cart) {
    return checkoutSections(newLineCount(cart) > 0, hasFinancedDevice(items, cart));
}

// The contract's one-time discounts as the cart lists them under the device
// (the catalogue's own entries; an offer worth nothing is no discount).
json prePurchaseDiscounts(const json& contract) {
    // Gives null, not an empty list, when there is no discount to show. Of two entries worth 0 and
    // 50, only the second is kept.
    if (!contract.contains("discounts") || !contract["discounts"].is_array() || contract["discounts"].empty()) return nullptr;
    json list = json::array();
    for (const auto& discount : contract["discounts"]) {
        if (discount.value("amount", 0.0) > 0) list.push_back(discount);
    }
    return list.empty() ? json(nullptr) : list;
}

// The shipping method the cart's order ships by costs this much (nothing for
// a pickup in a store, or before a method is chosen: the default costs nothing).
double shippingCharge(const SandboxServer& server, const json& cart);

// Declared ahead of its definition because the choice of tax ZIP code below depends on it.
bool picksUp(const json& cart);

// The ZIP code of the address in the stored section's `key`, if it holds one.
std::optional<std::string> zipOfSection(const json& cart, const char* name, const char* key) {
    // json::value throws when called on something that is not an object, so each level is checked
    // before going one deeper.
    const auto sections = cart.value("sections", json::object());
    const auto section = sections.is_object() ? sections.value(name, json::object()) : json::object();
    const auto address = section.is_object() ? section.value(key, json::object()) : json::object();
    if (!address.is_object() || !address.contains("zip") || !address["zip"].is_string()) return std::nullopt;
    return address["zip"].get<std::string>();
}

// Devices are taxed where they go: a pickup at its store, a shipment at the
// address it ships to, and before either is chosen at the ZIP code the cart
// was started with.
std::string taxZipOf(const json& cart) {
    // A cart started at 10001 and shipped to 07030 is taxed for 07030. If the buyer then switches
    // to a pickup, the store's ZIP code counts, even though the shipping address is still stored.
    // A pickup whose store has no ZIP code falls back to the cart's own, not to the shipping
    // address.
    const auto delivered = picksUp(cart) ? zipOfSection(cart, "delivery", "storeAddress")
                                         : zipOfSection(cart, "shipping", "alternateShippingAddress");
    return delivered.value_or(cart.value("zip", kDefaultZip));
}

// The one source of the rate, so the cart's totals and CheckoutCart::taxRate agree.
double taxRateOf(const SandboxServer& server, const json& cart) {
    return PriceList::taxRate(server, taxZipOf(cart));
}

// Whether a new line's package brings its number: added with the port-in
// intent, and not set up with a new number since (the number set-up's
// "LCA"), so its port-in credit holds.
bool bringsNumber(const json& cart, const json& package) {
    // Upgrade packages are stored without this member and so end here.
    if (!package.value("portInIntent", false)) return false;
    const auto sections = cart.value("sections", json::object());
    const auto setup = sections.is_object() ? sections.value("numberSetup", json::object()) : json::object();
    const auto lines = setup.is_object() ? setup.value("subscriptionPortInInfo", json::array()) : json::array();
    // Has to be built the same way as "subPackageId" in details(), since the number set-up refers
    // to lines by that id: package "C-1001-1-P2" has the line "C-1001-1-P2-1".
    const auto subPackageId = package.value("packageId", "") + "-1";
    // The first entry for the line decides. While the set-up does not mention the line, the intent
    // given when it was added stands.
    for (const auto& line : lines.is_array() ? lines : json::array()) {
        if (line.is_object() && line.value("uniqueId", "") == subPackageId) return line.value("selectedLineType", "") != "LCA";
    }
    return true;
}

// The cart as the gateway describes it, its totals the sums of its rows
// (PriceList::total): today the devices' down payments less their one-time
// deals, the shipping and the tax of the cart's ZIP code on the devices;
// each month the installments, services and plans less the monthly credits.
json details(const SandboxServer& server, const json& items, const json& cart, bool withChosenOffer = true) {
    // Worked out once, for the totals and again for the financing offer, so both use the same tax.
    const double rate = taxRateOf(server, cart);
    bool upgrade = false;
    bool grossAdd = false;
    json packages = json::array();
    for (const auto& package : cart["packages"]) {
        // A const lookup without a default: the stored item has to be in the catalogue. packageOf
        // sees to that before a package is stored.
        const auto& item = items["items"][package.value("itemId", "")];
        const bool isUpgrade = package.value("packageType", "") == "UPG";
        // Stays an empty object when the catalogue no longer has the contract; the prices below
        // then take their defaults of 0.
        json contract = json::object();
        for (const auto& candidate : item.value("contracts", json::array())) {
            if (candidate.value("contractId", "") == package.value("contractId", "")) {
                // The same contract can be priced differently for an upgrade and for a new line,
                // so it is converted for the package's own flow before any figure is read.
                contract = PriceList::inFlow(candidate, isUpgrade ? "UPGRADE" : "GROSS_ADD");
            }
        }
        // Comes after the flow's own adjustment and before any price is read, so that the port-in
        // offer is part of the figures below.
        if (!isUpgrade && bringsNumber(cart, package)) contract = PriceList::withPortIn(contract, item);
        const double perMonth = contract.value("monthly", 0.0);
        upgrade |= isUpgrade;
        grossAdd |= !isUpgrade;
        json services = json::array();
        // A service the catalogue does not know is shown under its code at a price of 0.
        for (const auto& code : package.value("services", json::array())) {
            const auto service = items["services"].value(code.get<std::string>(), json::object());
            services.push_back({{"name", service.value("name", code.get<std::string>())},
                                {"serviceSOCSKU", code},
                                {"price", service.value("monthly", 0.0)},
                                {"serviceStatus", "NEW"},
                                {"chargeType", "MRC_CHARGE"},
                                {"showInCart", true},
                                {"mandatoryFromGroup", false}});
        }
        // Each package has exactly one subpackage, hence the fixed "-1". A term above 0 makes the
        // purchase "EIP", and a term of 0 "FULL".
        json sub = {
            {"subPackageId", package["packageId"].get<std::string>() + "-1"},
            {"subPackageType", "DEVICE"},
            {"device",
             {{"name", item.value("name", "")},
              {"itemID", package["itemId"]},
              {"contractInfo",
               {{"contractId", package["contractId"]}, {"purchaseMethod", contract.value("term", 0) > 0 ? "EIP" : "FULL"}}},
              {"devicePrice",
               {{"discountedPrice", PriceList::baseToday(contract)},
                {"originalPrice", item.value("fullPrice", 0.0)},
                {"prePurchaseDiscounts", prePurchaseDiscounts(contract)},
                {"postPurchaseDiscounts", json::array()},
                {"firstMonthInstallmentPrice", perMonth},
                {"lastMonthInstallmentPrice", perMonth},
                {"deviceServiceFee",
                 {{"serviceFeeType", isUpgrade ? "UPGRADE_FEE" : "ACTIVATION_FEE"},
                  {"serviceFeeBasePrice", 0},
                  {"serviceFeeDiscount", 0}}}}},
              {"tradeInRequired", contract.value("tradeInRequired", false)}}},
            {"services", services},
            // The monthly credits the catalogue offers with the contract.
            {"macDiscounts", PriceList::monthlyCredits(contract)}};
        // The plan's code is shown in any case; name and price are added only when the price list
        // knows it.
        if (package.contains("planSOCSKU")) {
            sub["plan"] = {{"planSOCSKU", package["planSOCSKU"]}};
            // A sale plan is named and priced, and its price is part of the month.
            if (auto plan = PriceList::plan(server, package["planSOCSKU"].get<std::string>())) {
                sub["plan"]["name"] = plan->value("planName", "");
                sub["plan"]["price"] = PriceList::planMonthly(*plan);
            }
        }
        // This assignment creates the whole "currentSubscriberInfo", so it has to come before the
        // loan details are added to it. The other way round it would wipe them out.
        if (package.contains("ptn")) sub["currentSubscriberInfo"] = {{"ptn", package["ptn"]}};
        // The line's own device under its contract, settled as chosen: the
        // device, what remains on it, and what settling it costs today or
        // each month (PriceList::total counts it). The device being bought
        // is the subpackage's "device", never the loan's.
        if (isUpgrade && package.contains("ptn") && package.contains("deviceReturn")) {
            const auto& settled = package["deviceReturn"];
            const auto option = settled.value("option", json::object());
            json terms = {{"contractTerminationOption", option.value("contractTerminationOption", "")}};
            // Amounts are passed on only when they are numbers, so one the option does not have
            // stays absent instead of showing as 0.
            for (const char* key : {"contractTerminationTodaysAmount", "contractTerminationMonthlyAmount",
                                    "contractTerminationStampTax"}) {
                if (option.contains(key) && option[key].is_number()) terms[key] = option[key];
            }
            // Unlike the amounts above, this member is always present, with 0 when nothing was
            // stored.
            const auto remaining = settled.find("deviceRemainingAmount");
            sub["currentSubscriberInfo"]["loanDetails"] = {
                {"deviceRemainingAmount", remaining != settled.end() && remaining->is_number() ? *remaining : json(0)},
                {"currentDeviceItemId", settled.value("currentDeviceItemId", "")},
                {"contractTerminationDetails", std::move(terms)}};
        }
        packages.push_back({{"packageId", package["packageId"]},
                            {"packageType", package["packageType"]},
                            {"subpackages", json::array({sub})}});
    }
    // Two upgrades are "UPG", an upgrade with a new line is "MIXED", and an empty cart is "NONE".
    const std::string kind = upgrade && grossAdd ? "MIXED" : upgrade ? "UPG" : grossAdd ? "GROSS_ADD" : "NONE";
    json answer = {{"cartId", cart["cartId"]},
            {"cartType", kind},
            {"cartPrice", {{"aslFee", 0}, {"shippingCharge", shippingCharge(server, cart)}}},
            {"packages", packages}};
    // Runs after the packages and the shipping charge are in the answer, since its sums are taken
    // from those rows.
    PriceList::total(answer, rate);
    // A financed device's cart is paid as the financing offer chosen for it.
    const auto sections = cart.value("sections", json::object());
    // The customer's choice lies in the stored section "financing"; anything there with another
    // shape counts as no choice.
    const auto financing = sections.is_object() ? sections.value("financing", json::object()) : json::object();
    const auto chosen = financing.is_object() ? financing.value("hcOfferUserSelection", json::object()) : json::object();
    // The selection alone is not enough. Changing packages clears the completed marks but keeps
    // the section bodies, so an offer can outlive the device it was chosen for; the financed
    // device is therefore checked again. CheckoutCart::of passes false to get the figures before
    // financing.
    if (withChosenOffer && hasFinancedDevice(items, cart) && chosen.is_object() && chosen.contains("hcOfferId") &&
        chosen["hcOfferId"].is_string()) {
        // An offer id the price list does not know leaves the plain totals standing.
        if (auto offer = PriceList::financingOffer(server, chosen["hcOfferId"].get<std::string>())) {
            answer = PriceList::withFinancing(std::move(answer), *offer, rate);
        }
    }
    return answer;
}

// Counts from the stored packages without looking up prices, so it needs no catalogue.
json summary(const json& cart) {
    int upgrades = 0;
    for (const auto& package : cart["packages"]) upgrades += package.value("packageType", "") == "UPG";
    const int lines = newLineCount(cart);
    // With one new line in the cart, one more may be added. The count never goes below 0.
    return {{"id", cart["cartId"]},
            {"itemsCount",
             {{"newlineCount", lines}, {"changePlanLineCount", 0}, {"upgradeLineCount", upgrades}, {"accessoryCount", 0}}},
            {"shoppingZipCode", cart.value("zip", kDefaultZip)},
            {"remainingLineLimit", std::max(0, kLineLimit - lines)}};
}

// Whether the delivery stored for the cart is a pickup in a store.
bool picksUp(const json& cart) {
    // Without a stored delivery the order counts as shipped. Comparing as json means a
    // "deliveryType" that is not text is just unequal and does not throw.
    const auto sections = cart.value("sections", json::object());
    const auto delivery = sections.is_object() ? sections.value("delivery", json::object()) : json::object();
    return delivery.is_object() && delivery.value("deliveryType", json()) == "PIS";
}

double shippingCharge(const SandboxServer& server, const json& cart) {
    // Asked first because a shipping method chosen before the switch to a pickup is still stored,
    // and would otherwise be charged.
    if (picksUp(cart)) return 0;
    const auto sections = cart.value("sections", json::object());
    const auto shipping = sections.is_object() ? sections.value("shipping", json::object()) : json::object();
    const json code = shipping.is_object() ? shipping.value("code", json()) : json();
    if (!code.is_string()) return 0;
    // The list sits in an object of the same name, hence the two steps. Only the code comes from
    // the cart; the charge is looked up here each time.
    const auto offered = RouteAnswers::fixtureObject(server, "sales/checkout.json")
                             .value("shippingOptions", json::object())
                             .value("shippingOptions", json::array());
    for (const auto& option : offered) {
        if (option.value("code", "") == code && option.contains("chargeAmount") && option["chargeAmount"].is_number()) {
            return cents(option["chargeAmount"].get<double>());
        }
    }
    // A code that is not among the offered methods, or one without a numeric charge, adds nothing.
    return 0;
}

// Compares the sections the cart needs now with the names stored in "complete". A stored name the
// cart no longer needs is not reported and holds nothing back.
json status(const json& items, const json& cart) {
    json complete = json::array();
    json incomplete = json::array();
    const auto done = cart.value("complete", json::array());
    for (const auto& section : requiredSections(items, cart)) {
        // A device picked up in a store is shipped nowhere: the shipping
        // choice stands done (and may still be changed by shipping instead).
        const bool satisfied = std::find(done.begin(), done.end(), section) != done.end() ||
                               (section == "SHIPPING_INFO" && picksUp(cart));
        (satisfied ? complete : incomplete).push_back(section);
    }
    // An upgrade's automatic-upgrade offer needs no choice to order: it is
    // listed once a choice is saved or the sections are marked complete.
    if (hasUpgradePackage(cart) && std::find(done.begin(), done.end(), kAutoUpgradeSection) != done.end()) {
        // Goes only into the complete list, never the incomplete one, so it cannot keep confirm
        // from placing the order.
        complete.push_back(kAutoUpgradeSection);
    }
    return {{"complete", complete},
            {"incomplete", incomplete},
            {"errors", json::array()},
            {"status", incomplete.empty() ? "COMPLETE" : "INCOMPLETE"}};
}

// The signed-in account and, for a cart named in the path, that it is this
// account's current cart (or "CURRENT").
struct Access {
    // The token's own account for "CURRENT", or the account named in the cart id once the caller
    // is allowed to act for it. Empty when the call has no token.
    std::string accountId;
    // A copy; changes to it reach the account only through storeCart.
    json cart;
    // To be tested before the cart is used: when it is set, the cart may be null or a different
    // one from the one asked for.
    std::optional<SandboxResponse> refusal;
};

// Common entry of the cart handlers. The caller must already hold writes() and keep it until its
// own store is done.
Access access(SandboxServer& server, const RouteCall& call, const std::string& cartId) {
    Access result;
    if (!call.token) {
        result.refusal = RouteAnswers::error(401, "401_INVALID_TOKEN", "The access token is not valid.");
        return result;
    }
    result.accountId = call.token->owner.accountId;
    // For a named cart the account comes from the id, and the right to act for it is checked
    // before any of that account's documents are read.
    if (cartId != kCurrent) {
        const auto owner = accountOfCart(cartId);
        if (owner.empty()) {
            result.refusal = errorTopLevel(404, "CART_NOT_FOUND", "No such cart.");
            return result;
        }
        if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, owner)) {
            result.refusal = refused;
            return result;
        }
        result.accountId = owner;
    }
    result.cart = cartOf(server, result.accountId);
    // The id names the right account but not its present cart. After "C-1001-1" is ordered the
    // current cart is "C-1001-2": asking for the first finds it among the orders and gives 409,
    // while "C-1001-9" was never ordered and gives 404.
    if (cartId != kCurrent && result.cart["cartId"] != cartId) {
        const bool confirmed = [&] {
            auto orders = server.documents().get(result.accountId, "orders");
            return orders && orders->is_object() && orders->contains(cartId);
        }();
        result.refusal = confirmed ? errorTopLevel(409, "ORDER_ALREADY_CONFIRMED", "The order was placed already.")
                                   : errorTopLevel(404, "CART_NOT_FOUND", "No such cart.");
    }
    return result;
}

// Treats an absent member and one that is not text alike. On a value that is not an object find
// returns end(), so callers may pass one unchecked.
std::optional<std::string> optionalText(const json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// What remains to be paid on a line's device under contract: what paying its
// loan or lease off today costs, 0 when no pay-off is offered.
double payOffAmount(const json& terminationInfo) {
    // The first pay-off option with a numeric amount decides; one without an amount is passed
    // over.
    for (const auto& option : terminationInfo.value("contractTerminationOptions", json::array())) {
        if (!option.is_object()) continue;
        const auto code = option.value("contractTerminationOption", "");
        const auto today = option.find("contractTerminationTodaysAmount");
        if ((code == "LOAN_PAY_OFF" || code == "LEASE_PAY_OFF") && today != option.end() && today->is_number()) {
            return today->get<double>();
        }
    }
    return 0;
}

// The way of settling the device contract of the account's line with this
// number that the contract-termination lookup offers under `mode`, with the
// line's device: {option, currentDeviceItemId, deviceRemainingAmount};
// nothing when not offered.
std::optional<json> returnOption(const SandboxServer& server, const std::string& accountId, const std::string& ptn,
                                 const std::string& mode) {
    const auto lines = server.documents().get(accountId, "subscriptions");
    if (!lines || !lines->is_array()) return std::nullopt;
    for (const auto& line : *lines) {
        if (!line.is_object() || line.value("ptn", "") != ptn) continue;
        // What is offered depends on the line, so the number is first turned into the line whose
        // options are then searched.
        const auto info = CheckoutCart::terminationInfo(server, line.value("id", ""));
        for (const auto& option : info.value("contractTerminationOptions", json::array())) {
            if (option.is_object() && option.value("contractTerminationOption", "") == mode) {
                // The whole option is kept, not just its code, because details() later reads the
                // amounts from the package without asking the lookup again.
                return json{{"option", option},
                            {"currentDeviceItemId", line.value("itemId", "")},
                            {"deviceRemainingAmount", payOffAmount(info)}};
            }
        }
        // The line was found but does not offer this way; the remaining lines do not matter.
        return std::nullopt;
    }
    return std::nullopt;
}

// The package of an add or update body, checked against the sale items;
// a refusal when the body describes no package the carrier sells.
std::variant<json, SandboxResponse> packageOf(SandboxServer& server, const std::string& accountId,
                                              const RouteCall& call, const json& items) {
    // Two kinds of refusal follow. A body of the wrong shape is answered with 400 on the spot,
    // while a well-shaped one that asks for something not offered is checked to the end and gets
    // one 422 naming the problems together.
    const auto body = RouteAnswers::jsonObject(call.request.body);
    if (!body || !body->contains("packages") || !(*body)["packages"].is_array() || (*body)["packages"].size() != 1) {
        return RouteAnswers::badRequest();
    }
    const auto& package = (*body)["packages"][0];
    const auto type = optionalText(package, "packageType");
    // Comparing an empty optional with a text counts as unequal, so a missing "packageSource" is
    // refused like a wrong one.
    if (!type || (*type != "UPG" && *type != "GROSS_ADD") || optionalText(package, "packageSource") != "XQN" ||
        !package.contains("subpackages") || !package["subpackages"].is_array() || package["subpackages"].size() != 1) {
        return RouteAnswers::badRequest();
    }
    const auto& sub = package["subpackages"][0];
    if (!sub.is_object() || !sub.contains("device") || !sub["device"].is_object()) return RouteAnswers::badRequest();
    const auto& device = sub["device"];
    const auto itemId = optionalText(device, "itemID");
    const auto contractId = device.contains("contractInfo") && device["contractInfo"].is_object()
                                ? optionalText(device["contractInfo"], "contractId")
                                : std::nullopt;
    // "offerGroupInfo" only has to be there; its content is not read.
    if (!itemId || !contractId || !device.contains("offerGroupInfo")) return RouteAnswers::badRequest();

    // Pairs of code and message, in the order found. An unknown device together with an unknown
    // service gives two entries.
    std::vector<std::pair<std::string, std::string>> problems;
    if (!items["items"].contains(*itemId)) {
        problems.emplace_back("ITEM_NOT_FOUND", "The device is not sold.");
    } else {
        json contract;
        for (const auto& candidate : items["items"][*itemId].value("contracts", json::array())) {
            if (candidate.value("contractId", "") == *contractId) contract = candidate;
        }
        // A trade-in is asked for only once the contract is known, so one contract yields at most
        // one of these two problems.
        if (contract.is_null()) {
            problems.emplace_back("CONTRACT_NOT_FOUND", "The contract is not offered for the device.");
        } else if (contract.value("tradeInRequired", false) && !device.contains("tradeInInfo")) {
            problems.emplace_back("TRADE_IN_REQUIRED", "The contract needs a trade-in.");
        }
    }
    json services = json::array();
    // A malformed entry still ends in 400, even when problems have been gathered by then.
    for (const auto& service : sub.value("services", json::array())) {
        const auto code = service.is_object() ? optionalText(service, "serviceSOCSKU") : std::nullopt;
        if (!code || optionalText(service, "serviceStatus") != "NEW") return RouteAnswers::badRequest();
        if (!items["services"].contains(*code)) {
            problems.emplace_back("SERVICE_NOT_FOUND", "The service " + *code + " is not offered.");
        }
        // A service is on the line once, however often the body names it.
        if (std::find(services.begin(), services.end(), *code) == services.end()) services.push_back(*code);
    }
    // Only ids and choices are kept, as prices are looked up again on each read. The "packageId"
    // is left for the caller: addPackage makes a new one and changePackage puts the old one back.
    json stored = {{"packageType", *type}, {"itemId", *itemId}, {"contractId", *contractId}, {"services", services}};
    if (*type == "UPG") {
        const auto line = RouteAnswers::query(call.request);
        const auto subscription = line.count("subscriptionId") ? line.at("subscriptionId") : std::string();
        const auto ptn = sub.contains("currentSubscriberInfo") && sub["currentSubscriberInfo"].is_object()
                             ? optionalText(sub["currentSubscriberInfo"], "ptn")
                             : std::nullopt;
        // An upgrade has to name the line's number. A plan or a port-in intent belongs to a new
        // line and makes the body malformed here.
        if (!ptn || sub.contains("plan") || sub.contains("portInIntent")) return RouteAnswers::badRequest();
        // Only an add is checked against the query's "subscriptionId"; an update does not look at
        // it.
        if (call.request.method == "POST" && !RouteAnswers::hasLine(server, accountId, subscription)) {
            problems.emplace_back("LINE_NOT_FOUND", "The line is not on the account.");
        }
        stored["ptn"] = *ptn;
        // How the line's device contract is settled: one of the ways the
        // contract-termination lookup offers the line, kept with the package
        // so that the cart carries its amounts.
        const auto& subscriber = sub["currentSubscriberInfo"];
        if (subscriber.contains("loanDetails")) {
            const auto& loan = subscriber["loanDetails"];
            const auto mode = loan.is_object() ? optionalText(loan, "deviceReturnMode") : std::nullopt;
            // Loan details may be left out, but once sent they must name a way of settling.
            if (!mode) return RouteAnswers::badRequest();
            if (auto settled = returnOption(server, accountId, *ptn, *mode)) {
                stored["deviceReturn"] = std::move(*settled);
            } else {
                problems.emplace_back("RETURN_MODE_NOT_OFFERED", "The line's device cannot be settled that way.");
            }
        }
    } else {
        // The mirror of the upgrade branch: a plan and a boolean intent are required, and details
        // of an existing subscriber are refused.
        const auto plan = sub.contains("plan") && sub["plan"].is_object() ? optionalText(sub["plan"], "planSOCSKU")
                                                                           : std::nullopt;
        if (!plan || sub.contains("currentSubscriberInfo") || !sub.contains("portInIntent") ||
            !sub["portInIntent"].is_boolean()) {
            return RouteAnswers::badRequest();
        }
        stored["planSOCSKU"] = *plan;
        stored["portInIntent"] = sub["portInIntent"].get<bool>();
    }
    // Last, so that the list is complete. Nothing has been stored yet, and the caller passes the
    // refusal on.
    if (!problems.empty()) {
        json list = json::array();
        for (const auto& [code, message] : problems) list.push_back({{"code", code}, {"message", message}});
        return RouteAnswers::json({{"error", {{"errors", list}}}}, 422);
    }
    return stored;
}

SandboxResponse readCart(SandboxServer& server, const RouteCall& call, const std::string& what) {
    // Reading takes the lock too, since access() may compare the cart with the orders document and
    // confirm writes the two one after the other.
    std::lock_guard lock(writes());
    auto found = access(server, call, call.parameter("cartId"));
    if (found.refusal) return *found.refusal;
    const json items = table(server);
    // Answered before any pricing, which a count of lines does not need.
    if (what == "summary") return RouteAnswers::json(summary(found.cart));
    auto answer = details(server, items, found.cart);
    // Cut from the full answer, so the packages show the same prices on both routes.
    if (what == "packages") return RouteAnswers::json({{"packages", answer["packages"]}});
    return RouteAnswers::json(answer);
}

SandboxResponse changeCart(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(writes());
    auto found = access(server, call, call.parameter("cartId"));
    if (found.refusal) return *found.refusal;
    const std::string method = call.request.method;
    if (method == "DELETE") {
        // Emptying keeps the cart's id, ZIP code, section bodies and "nextPackage". A package
        // added later therefore gets a number not used before, but each section must be completed
        // again.
        auto cart = found.cart;
        cart["packages"] = json::array();
        cart["complete"] = json::array();
        storeCart(server, found.accountId, cart);
        return RouteAnswers::json(json::object());
    }
    if (method == "POST") {
        // Stores the cart just as access() found it. For an account without one this is what makes
        // the first cart lasting; an existing cart stays the same.
        storeCart(server, found.accountId, found.cart);
        return RouteAnswers::json(summary(found.cart));
    }
    const auto body = RouteAnswers::jsonObject(call.request.body);
    const auto zip = body ? optionalText(*body, "shoppingZipCode") : std::nullopt;
    if (!zip) return RouteAnswers::badRequest();
    // Compares with '0' and '9' directly, so the result does not depend on the locale: "10001"
    // passes, "1000A" and "1001" do not.
    if (zip->size() != 5 || !std::all_of(zip->begin(), zip->end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return errorList(422, "INVALID_ZIP", "The ZIP code is not valid.");
    }
    auto cart = found.cart;
    // Decides the tax only until a shipping address or a pickup store with a ZIP code is stored;
    // see taxZipOf.
    cart["zip"] = *zip;
    storeCart(server, found.accountId, cart);
    return RouteAnswers::json(summary(cart));
}

SandboxResponse addPackage(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(writes());
    auto found = access(server, call, call.parameter("cartId"));
    if (found.refusal) return *found.refusal;
    const json items = table(server);
    // Either the package ready to store or the refusal to answer with; std::get below would throw
    // if the refusal were not returned first.
    auto made = packageOf(server, found.accountId, call, items);
    if (auto* refusal = std::get_if<SandboxResponse>(&made)) return *refusal;
    json package = std::get<json>(made);
    auto cart = found.cart;
    // Tested before adding, so with two new lines in the cart a third is refused. Upgrades do not
    // count.
    if (package["packageType"] == "GROSS_ADD" && newLineCount(cart) >= kLineLimit) {
        return errorObject(422, "LINE_LIMIT_REACHED", "No more lines can be added to the account.");
    }
    if (package["packageType"] == "UPG") {
        const auto line = lineOfNumber(server, found.accountId, package["ptn"].get<std::string>());
        // Covers an upgrade already ordered in this run as well as a refusal the eligibility
        // fixture gives for the line.
        if (const auto refusal = CheckoutCart::upgradeRefusal(server, found.accountId, line)) {
            return errorObject(409, *refusal, "The line cannot be upgraded now.");
        }
        // Such a line may still take a contract without installments, whose term is 0.
        if (termOf(items, package) > 0 && CheckoutCart::upgradesAtFullPriceOnly(server, found.accountId, line)) {
            return errorObject(422, "FULL_PRICE_ONLY", "The line can replace its device at full price only.");
        }
        // One line can be upgraded once per cart. New lines are stored without a number, so they
        // compare as an empty text and do not match.
        for (const auto& existing : cart["packages"]) {
            if (existing.value("ptn", "") == package["ptn"]) {
                return errorObject(409, "LINE_ALREADY_IN_CART", "The line is in the cart already.");
            }
        }
    }
    // The counter only goes up. After "P1" is removed the next package is "P2", so an id a client
    // still holds never comes to mean another package.
    const int number = cart.value("nextPackage", 1);
    package["packageId"] = cart["cartId"].get<std::string>() + "-P" + std::to_string(number);
    cart["nextPackage"] = number + 1;
    cart["packages"].push_back(package);
    // A changed cart is checked out afresh.
    cart["complete"] = json::array();
    storeCart(server, found.accountId, cart);
    // Answers just the new id; the prices are had by reading the cart.
    return RouteAnswers::json({{"packages", json::array({{{"packageId", package["packageId"]}}})}});
}

SandboxResponse changePackage(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(writes());
    auto found = access(server, call, call.parameter("cartId"));
    if (found.refusal) return *found.refusal;
    // A copy, so a refusal further down leaves the stored cart untouched.
    auto cart = found.cart;
    auto& packages = cart["packages"];
    const std::string packageId = call.parameter("packageId");
    // The iterator points into the copy and serves both the removal and the replacement.
    auto it = std::find_if(packages.begin(), packages.end(),
                           [&](const json& package) { return package.value("packageId", "") == packageId; });
    if (it == packages.end()) return errorTopLevel(404, "PACKAGE_NOT_FOUND", "No such package in the cart.");
    if (call.request.method == "DELETE") {
        packages.erase(it);
    } else {
        // An update sends the complete package, as an add does. The new one takes over the old
        // one's place and id, and nothing of the old choices is merged in.
        auto made = packageOf(server, found.accountId, call, table(server));
        if (auto* refusal = std::get_if<SandboxResponse>(&made)) return *refusal;
        json package = std::get<json>(made);
        package["packageId"] = packageId;
        *it = package;
    }
    // Clears the marks but not the section bodies, because another package may need other sections
    // and has other prices to agree to.
    cart["complete"] = json::array();
    storeCart(server, found.accountId, cart);
    return RouteAnswers::json(json::object());
}

SandboxResponse orderStatus(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(writes());
    auto found = access(server, call, call.parameter("cartId"));
    if (found.refusal) return *found.refusal;
    return RouteAnswers::json(status(table(server), found.cart));
}

// Works on a cart already in hand and takes no lock, so it can be used inside confirm, where
// CheckoutCart::section would lock a second time.
std::optional<json> storedSection(const json& cart, const char* name) {
    const auto sections = cart.value("sections", json::object());
    auto found = sections.find(name);
    if (found == sections.end() || !found->is_object()) return std::nullopt;
    return *found;
}

// The buyer's personal information as the checkout stored it, else the
// account holder's own.
json confirmedContact(const SandboxServer& server, const std::string& accountId, const json& cart) {
    // The stored section counts only when it holds a "contact" object; otherwise the holder's
    // details are gathered from the account's documents.
    auto account = storedSection(cart, "account");
    if (account && account->value("contact", json()).is_object()) return *account;
    return CheckoutCart::holder(server, accountId);
}

// The card number shown as its last four digits.
std::string masked(const std::string& number) {
    // The minimum keeps the subtraction from running below zero for short input: 16 digits give 12
    // stars and four digits, while "123" comes back unchanged.
    const std::size_t shown = std::min<std::size_t>(4, number.size());
    return std::string(number.size() - shown, '*') + number.substr(number.size() - shown);
}

// The payment the checkout stored ("payment": its type, card type and card
// number or last digits, also of a card entered for the order), or a card on
// file.
json confirmedPayment(const json& cart) {
    // A section without a payment type counts as no payment, and the fixed card is shown.
    auto payment = storedSection(cart, "payment");
    if (!payment || !payment->value("paymentType", json()).is_string()) {
        return {{"paymentType", "CARD"}, {"cardType", "VISA"}, {"cardNumber", "************1111"}};
    }
    // Gives an empty object for a member of any other type, so the loops below need no checks of
    // their own.
    const auto object = [&](const char* key) {
        json found = payment->value(key, json::object());
        return found.is_object() ? found : json::object();
    };
    const json card = object("creditCard");
    const json orderCard = object("orderCreditCardInfo");
    json shown = {{"paymentType", (*payment)["paymentType"]}};
    const json& stored = *payment;
    // The nested cards are asked before the section itself, and the first text found wins for each
    // field separately. With a "cardType" only in the order's card and a number only in the
    // section, the answer combines the two.
    for (const json* source : {&card, &orderCard, &stored}) {
        for (const char* key : {"cardType", "creditCardType"}) {
            if (!shown.contains("cardType") && source->value(key, json()).is_string()) shown["cardType"] = (*source)[key];
        }
        // The number can be stored in full, masked or as its last digits. Masking suits them all:
        // "1111" is four long and stays as it is.
        for (const char* key : {"cardNumber", "creditCardNumber", "lastFourDigits", "maskedCardNumber"}) {
            if (!shown.contains("cardNumber") && source->value(key, json()).is_string()) {
                shown["cardNumber"] = masked((*source)[key].get<std::string>());
            }
        }
    }
    return shown;
}

SandboxResponse confirm(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(writes());
    const std::string cartId = call.parameter("cartId");
    // The id has to be given because "CURRENT" moves on to the next cart once an order is placed.
    // Repeating the request with the id is then recognised by access() and answered with 409.
    if (cartId == kCurrent) return errorTopLevel(404, "CART_NOT_FOUND", "No such cart.");
    auto found = access(server, call, cartId);
    if (found.refusal) return *found.refusal;
    auto cart = found.cart;
    // Checked apart from the sections, since those of an empty cart can be marked complete too.
    if (cart["packages"].empty()) return errorObject(409, "CART_EMPTY", "The cart holds nothing to order.");
    const auto state = status(table(server), cart);
    if (!state["incomplete"].empty()) {
        return errorObject(409, "CHECKOUT_INCOMPLETE", "Complete every checkout section before placing the order.");
    }
    const json items = table(server);
    // Built in full before any document is written, from the cart as it stands, because the last
    // step replaces it.
    json order = {{"payment", confirmedPayment(cart)},
                  {"contact", confirmedContact(server, found.accountId, cart)},
                  {"orderConfirmationId", "ORD-" + cartId},
                  {"cart", details(server, items, cart)},
                  {"delivery", storedSection(cart, "delivery").value_or(json{{"deliveryType", "STH"}})}};
    auto orders = server.documents().get(found.accountId, "orders");
    json placed = orders && orders->is_object() ? *orders : json::object();
    // Filed under the cart id, which is the key access() looks for to tell an ordered cart from an
    // unknown one. Cart "C-1001-1" is stored with "ORD-C-1001-1".
    placed[cartId] = order["orderConfirmationId"];
    server.documents().put(found.accountId, "orders", placed);
    // A line upgraded by the order has its upgrade pending from now on.
    auto upgraded = server.documents().get(found.accountId, kUpgradesOrdered);
    // Starts from the lines of earlier orders, so the list grows over the run.
    // CheckoutCart::upgradeRefusal reads it and turns down another upgrade of the line.
    json lines = upgraded && upgraded->is_array() ? *upgraded : json::array();
    for (const auto& package : cart["packages"]) {
        if (package.value("packageType", "") != "UPG") continue;
        const auto line = lineOfNumber(server, found.accountId, package.value("ptn", ""));
        // A number that is no longer on the account has no id to record, and a line already listed
        // is not added twice.
        if (!line.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
    }
    server.documents().put(found.accountId, kUpgradesOrdered, lines);
    // Comes after the order is recorded. The next cart has the following number, so "C-1001-1" is
    // succeeded by "C-1001-2", with no sections and the default ZIP code.
    storeCart(server, found.accountId, freshCart(found.accountId, cart.value("number", 1) + 1));
    return RouteAnswers::json(order);
}

} // namespace

// The priced cart for other routes. It takes the lock itself, so it must not be called by code
// that holds writes().
CheckoutCart CheckoutCart::of(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(writes());
    auto found = access(server, call, call.parameter("cartId"));
    CheckoutCart result;
    result.accountId = found.accountId;
    result.refusal = found.refusal;
    // With a refusal the id, details and tax rate are not filled in, so callers have to look at
    // the refusal first.
    if (!found.refusal) {
        result.cartId = found.cart.value("cartId", "");
        const json items = table(server);
        // The namespace is spelled out because plain details would name the class's own member
        // here.
        result.details = sandbox::details(server, items, found.cart);
        // The same cart without the chosen financing offer, taken under the same lock so that both
        // sets of figures describe one state.
        result.unfinancedDetails = sandbox::details(server, items, found.cart, false);
        result.taxRate = taxRateOf(server, found.cart);
    }
    return result;
}

namespace {

// What sales/eligibility.json gives the account's line: {"status"} or {"failureCode"}.
json givenEligibility(const SandboxServer& server, const std::string& accountId, const std::string& subscriptionId) {
    // Each step has an empty object as its default, so an account or line the file does not
    // mention ends as an empty object and counts as unrestricted.
    return RouteAnswers::fixtureObject(server, "sales/eligibility.json")
        .value("accounts", json::object())
        .value(accountId, json::object())
        .value("lines", json::object())
        .value(subscriptionId, json::object());
}

} // namespace

bool CheckoutCart::upgradesAtFullPriceOnly(const SandboxServer& server, const std::string& accountId,
                                           const std::string& subscriptionId) {
    // Takes no lock, which lets addPackage ask while holding it.
    const auto given = givenEligibility(server, accountId, subscriptionId);
    return given.is_object() && given.value("status", "") == "NOT_UPGRADE_ELIGIBLE";
}

std::optional<std::string> CheckoutCart::upgradeRefusal(const SandboxServer& server, const std::string& accountId,
                                                        const std::string& subscriptionId) {
    // Orders of this run come first: a line just upgraded is reported as pending, whatever the
    // fixture says of it. No lock is taken, as addPackage calls this while holding writes().
    const auto upgraded = server.documents().get(accountId, kUpgradesOrdered);
    if (upgraded && upgraded->is_array() &&
        std::find(upgraded->begin(), upgraded->end(), subscriptionId) != upgraded->end()) {
        return "PENDING_UPGRADE_TRANSACTION";
    }
    const auto given = givenEligibility(server, accountId, subscriptionId);
    // The fixture's code is passed on unchanged and becomes the error code of the answer.
    if (given.is_object() && given.contains("failureCode") && given["failureCode"].is_string()) {
        return given["failureCode"].get<std::string>();
    }
    return std::nullopt;
}

namespace {

// The text fields of `from` named by `keys` that hold a non-empty string.
json filled(const json& from, std::initializer_list<const char*> keys) {
    // Left-out fields stay absent, so a caller can tell from an empty result that there was
    // nothing to show.
    json kept = json::object();
    for (const char* key : keys) {
        if (!text(from, key).empty()) kept[key] = from[key];
    }
    return kept;
}

// Returns a copy and never fails on a missing member, which lets the calls be nested.
json objectAt(const json& from, const char* key) {
    auto found = from.find(key);
    return found != from.end() && found->is_object() ? *found : json::object();
}

// The e-mail address of the account's owner in its users document (else of
// its first user who has one).
std::string ownerEmail(const SandboxServer& server, const std::string& accountId) {
    // Looks through the users for an owner of this very account and remembers the first address
    // seen on the way. If the first user has no such role and the second is the owner, the
    // second's address is returned; with no owner it is the first's. A user without an address is
    // skipped, owner or not.
    const auto users = server.documents().get(accountId, "users");
    if (!users || !users->is_array()) return {};
    std::string anyone;
    for (const auto& user : *users) {
        if (!user.is_object() || text(user, "email").empty()) continue;
        if (anyone.empty()) anyone = text(user, "email");
        const auto contexts = user.value("accountSecurityContexts", json::array());
        for (const auto& context : contexts.is_array() ? contexts : json::array()) {
            if (context.is_object() && text(context, "accountId") == accountId &&
                text(context, "role") == "ACCOUNT_OWNER") {
                return text(user, "email");
            }
        }
    }
    return anyone;
}

// An empty object stands for no primary line, so the lookups made on the result just find nothing.
json primaryLine(const SandboxServer& server, const std::string& accountId) {
    const auto lines = server.documents().get(accountId, "subscriptions");
    if (!lines || !lines->is_array()) return json::object();
    for (const auto& line : *lines) {
        if (line.is_object() && flag(line, "primary")) return line;
    }
    return json::object();
}

} // namespace

// Puts the holder together from four documents: the name from "account", phone and address from
// "billing" or the primary line, and the e-mail address from "users". A part with nothing in it is
// left out.
json CheckoutCart::holder(const SandboxServer& server, const std::string& accountId) {
    const auto account = server.documents().get(accountId, "account");
    const auto billing = server.documents().get(accountId, "billing");
    const json contact = billing && billing->is_object() ? objectAt(*billing, "billingContact") : json::object();
    const json line = primaryLine(server, accountId);
    json holder = json::object();
    const json name = account && account->is_object() ? filled(*account, {"firstName", "lastName"}) : json::object();
    if (!name.empty()) holder["name"] = name;
    json reach = json::object();
    // The primary line's own number stands in when the billing contact has none.
    const std::string phone = text(contact, "phoneNumber", text(line, "ptn"));
    if (!phone.empty()) reach["phone"] = phone;
    const std::string email = ownerEmail(server, accountId);
    if (!email.empty()) reach["email"] = email;
    if (!reach.empty()) holder["contact"] = reach;
    // The address comes whole from one place, the contact or else the primary line; the two are
    // not mixed field by field. Both are locals, so the reference stays valid.
    const json& addressOf = objectAt(contact, "address").empty() ? line : contact;
    const json address = filled(objectAt(addressOf, "address"), {"address1", "address2", "city", "state", "zip"});
    if (!address.empty()) holder["address"] = address;
    return holder;
}

std::optional<json> CheckoutCart::section(SandboxServer& server, const std::string& accountId, const std::string& name) {
    // Locks by itself and must not be called with writes() held. What was stored is returned
    // whatever its type, so callers check it.
    std::lock_guard lock(writes());
    const auto cart = cartOf(server, accountId);
    const auto sections = cart.value("sections", json::object());
    auto found = sections.find(name);
    if (found == sections.end()) return std::nullopt;
    return *found;
}

void CheckoutCart::storeSection(SandboxServer& server, const std::string& accountId, const std::string& name, json body,
                                const std::string& completes) {
    // Held from the read to the store, so a section written at the same time by another request is
    // not lost. An account without a cart gets its first one stored here.
    std::lock_guard lock(writes());
    auto cart = cartOf(server, accountId);
    if (!cart.contains("sections") || !cart["sections"].is_object()) cart["sections"] = json::object();
    // Replaces the earlier body of the section; nothing is merged.
    cart["sections"][name] = std::move(body);
    // With an empty name the body is stored without completing a section. A name is entered once,
    // however often the section is written.
    if (!completes.empty()) {
        auto& done = cart["complete"];
        if (std::find(done.begin(), done.end(), completes) == done.end()) done.push_back(completes);
    }
    storeCart(server, accountId, std::move(cart));
}

// A line of its own in the fixture comes before the shared "default". With neither, the result is
// an empty object that offers no way of settling.
json CheckoutCart::terminationInfo(const SandboxServer& server, const std::string& subscriptionId) {
    const auto fixture = RouteAnswers::fixtureObject(server, "sales/eligibility-contract-termination.json");
    const auto given = fixture.value("lines", json::object()).value(subscriptionId, json::object());
    return given.contains("contractTerminationInfo") ? given["contractTerminationInfo"]
                                                     : fixture.value("default", json::object());
}

SandboxResponse CheckoutCart::errorList(int status, const std::string& code, const std::string& message) {
    return RouteAnswers::salesError(status, code, message);
}
SandboxResponse CheckoutCart::errorObject(int status, const std::string& code, const std::string& message) {
    // Here "errors" is a single object, not a list, and its members are "errorCode" and
    // "errorDescription".
    return RouteAnswers::json({{"error", {{"errors", {{"errorCode", code}, {"errorDescription", message}}}}}}, status);
}
SandboxResponse CheckoutCart::errorTopLevel(int status, const std::string& code, const std::string& message) {
    // The flat shape: code and message stand at the top, with no "error" around them.
    return RouteAnswers::json({{"code", code}, {"message", message}}, status);
}

SandboxResponse CheckoutCart::notAName() {
    return errorList(400, "INVALID_NAME", "A name holds only letters, spaces, apostrophes, hyphens and full stops.");
}

// Marks what the cart needs at this moment. A package added or changed later clears the marks, so
// a test has to fill the cart first.
void markCartSectionsComplete(SandboxServer& server, const std::string& accountId) {
    std::lock_guard lock(writes());
    auto cart = cartOf(server, accountId);
    cart["complete"] = requiredSections(table(server), cart);
    // Not among the required sections, so it has to be added separately for the status to list it.
    if (hasUpgradePackage(cart)) cart["complete"].push_back(kAutoUpgradeSection);
    storeCart(server, accountId, cart);
}

void installCartRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    const std::string carts = kCartCarts;
    const std::string orders = kCartOrders;
    // Used only while installing. The handlers capture the pointer s by value instead, so they do
    // not depend on this function's locals.
    auto route = [&server](const char* method, std::string path, std::function<SandboxResponse(const RouteCall&)> handler) {
        server.addRoute({method, std::move(path), ServerKind::Gateway, true, "", std::move(handler)});
    };
    route("GET", carts + "{cartId}", [s](const RouteCall& call) { return readCart(*s, call, "details"); });
    route("GET", carts + "{cartId}/summary", [s](const RouteCall& call) { return readCart(*s, call, "summary"); });
    route("GET", carts + "{cartId}/packages", [s](const RouteCall& call) { return readCart(*s, call, "packages"); });
    // One handler serves the three methods and tells them apart by the request's method.
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        route(method, carts + "{cartId}", [s](const RouteCall& call) { return changeCart(*s, call); });
    }
    route("POST", carts + "{cartId}/packages", [s](const RouteCall& call) { return addPackage(*s, call); });
    for (const char* method : {"PUT", "DELETE"}) {
        route(method, carts + "{cartId}/packages/{packageId}", [s](const RouteCall& call) { return changePackage(*s, call); });
    }
    route("GET", orders + "{cartId}/status", [s](const RouteCall& call) { return orderStatus(*s, call); });
    route("POST", orders + "{cartId}/confirm", [s](const RouteCall& call) { return confirm(*s, call); });
    // The account comes from the body, as a control call has no cart in its path. An account
    // without a cart gets one stored with its sections marked.
    server.addControl("cart-sections", [s](const json& body) {
        auto account = body.find("accountId");
        if (account == body.end() || !account->is_string()) return RouteAnswers::badRequest();
        markCartSectionsComplete(*s, account->get<std::string>());
        return RouteAnswers::json(json::object());
    });
}

} // namespace sandbox
