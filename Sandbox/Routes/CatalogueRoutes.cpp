#include <algorithm>
#include <cctype>
#include <climits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Platform/Text/Unicode.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/PriceList.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The device catalogue of the shop, built from the sale items of
// sales/items.json (item ids are the content documents' ensemble ids): top
// devices of a line, the products of an item's group (the item's product as
// the default), one item's group with every contract pricing (the item first),
// the devices of a type and filter, and the services that can be sold with an
// item and contract. Every look-up lists an item's pricings in the price
// list's order (PriceList::offerOrder); the upgrade of a line the shop lists
// at full price is priced outright only. Refusals use the sales error body.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kLookupBase = "/api/digital/lookup/accounts/{accountId}";

json saleItems(const SandboxServer& server) {
    auto all = RouteAnswers::fixtureObject(server, "sales/items.json");
    auto items = all.find("items");
    return items != all.end() && items->is_object() ? *items : json::object();
}

double amount(const json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

json pricing(const json& contract) {
    json contractInfo = {{"contractId", text(contract, "contractId")},
                         {"tradeInRequired", contract.value("tradeInRequired", false)}};
    // The trade-in promotion a contract is offered under.
    if (contract.contains("promoCode")) contractInfo["promoCode"] = contract["promoCode"];
    return {{"contractInfo", contractInfo},
            // One-time discounts of the contract as items.json lists them.
            {"nonMACDiscounts", contract.value("discounts", json::array())},
            {"macDiscounts", PriceList::monthlyCredits(contract)},
            {"todaysTotal", PriceList::today(contract)},
            {"baseMonthlyPayment", amount(contract, "monthly")},
            {"baseTodaysTotal", PriceList::baseToday(contract)},
            {"finalMonthlyPayment", PriceList::finalMonthly(contract)},
            {"portInDiscount", PriceList::hasPortInCredit(contract)}};
}

// How a look-up prices the items: not at all, every contract, or (the
// upgrade of a line that may replace its device at full price only) the
// contracts bought outright alone.
enum class Priced { no, every, fullPriceOnly };

// The item as a look-up of `flow` answers it (its pricings as `priced` says,
// with the port-in credit for a new line that brings its number, `portIn`).
json itemAnswer(const std::string& id, const json& item, Priced priced, const std::string& flow, bool portIn) {
    json pricings = json::array();
    if (priced != Priced::no) {
        for (const auto& contract : item.value("contracts", json::array())) {
            if (priced == Priced::fullPriceOnly && contract.value("term", 0) > 0) continue;
            const json offered = PriceList::inFlow(contract, flow);
            pricings.push_back(pricing(portIn ? PriceList::withPortIn(offered, item) : offered));
        }
        PriceList::offerOrder(pricings);
    }
    return {{"itemId", id},
            {"inventoryStatus", item.value("inventoryStatus", std::string("IN_STOCK"))},
            {"contractPricings", pricings},
            // The traits items.json lists for the item (the port-in discount's).
            {"deviceCharacteristics", item.value("deviceCharacteristics", json::array())}};
}

// The groups of the items that `keep` accepts, products and items in id order.
template <typename Keep>
json groups(const json& items, Priced priced, const std::string& flow, bool portIn, Keep keep) {
    std::map<std::string, std::map<std::string, json>> byGroup;
    for (const auto& [id, item] : items.items()) {
        if (keep(id, item)) {
            byGroup[text(item, "groupId")][text(item, "productId")].push_back(itemAnswer(id, item, priced, flow, portIn));
        }
    }
    json list = json::array();
    for (const auto& [groupId, products] : byGroup) {
        json productList = json::array();
        for (const auto& [productId, itemList] : products) {
            productList.push_back(
                {{"productId", productId}, {"defaultItemId", itemList.front()["itemId"]}, {"items", itemList}});
        }
        list.push_back({{"groupId", groupId}, {"defaultProductId", products.begin()->first}, {"products", productList}});
    }
    return list;
}

// The group as the gateway answers a look-up of one of its items: that item's
// product named the group's default; with prices (one item's look-up) that
// product also comes first and the item first in its list (the product's own
// default item stays).
json lookedUpFirst(json list, const std::string& itemId, Priced priced) {
    for (auto& group : list) {
        auto& products = group["products"];
        for (std::size_t p = 0; p < products.size(); ++p) {
            auto& itemList = products[p]["items"];
            for (std::size_t i = 0; i < itemList.size(); ++i) {
                if (text(itemList[i], "itemId") != itemId) continue;
                group["defaultProductId"] = products[p]["productId"];
                if (priced == Priced::no) return list;
                json item = itemList[i];
                itemList.erase(i);
                itemList.insert(itemList.begin(), std::move(item));
                json product = products[p];
                products.erase(p);
                products.insert(products.begin(), std::move(product));
                return list;
            }
        }
    }
    return list;
}

// The account check, the flow, and the line of an upgrade (or the port-in
// intent of a new line when `needsPortIn`); nothing when the call may go on.
std::optional<SandboxResponse> refused(const SandboxServer& server, const RouteCall& call,
                                       const std::map<std::string, std::string>& query, bool needsFlowParameters,
                                       bool needsPortIn) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refusal = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return refusal;
    }
    auto value = [&query](const char* name) -> std::optional<std::string> {
        auto it = query.find(name);
        return it == query.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    const auto flow = value("flow");
    if (flow != "UPGRADE" && flow != "GROSS_ADD") {
        return RouteAnswers::badRequest();
    }
    if (!needsFlowParameters) {
        return std::nullopt;
    }
    if (*flow == "UPGRADE") {
        if (!RouteAnswers::hasLine(server, accountId, value("subscriberId").value_or(""))) {
            return RouteAnswers::salesError(422, "LINE_NOT_ELIGIBLE", "The line is not on the account.");
        }
    } else if (needsPortIn && value("portInIntent") != "true" && value("portInIntent") != "false") {
        return RouteAnswers::badRequest();
    }
    return std::nullopt;
}

// Every contract, or for the upgrade of a line that may replace its device
// at full price only (the shop lists it so) the contracts bought outright.
Priced pricingFor(const SandboxServer& server, const RouteCall& call, const std::map<std::string, std::string>& query) {
    const auto line = query.find("subscriberId");
    if (query.at("flow") == "UPGRADE" && line != query.end() &&
        CheckoutCart::upgradesAtFullPriceOnly(server, call.parameters.at("accountId"), line->second)) {
        return Priced::fullPriceOnly;
    }
    return Priced::every;
}

// Whether the look-up prices a new line that brings its number.
bool bringsNumber(const std::map<std::string, std::string>& query) {
    const auto intent = query.find("portInIntent");
    return query.at("flow") == "GROSS_ADD" && intent != query.end() && intent->second == "true";
}

SandboxResponse topDevices(const SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    if (auto refusal = refused(server, call, query, false, false)) {
        return *refusal;
    }
    if (!RouteAnswers::hasLine(server, call.parameters.at("accountId"), call.parameters.at("subscriberId"))) {
        return RouteAnswers::salesError(404, "LINE_NOT_FOUND", "The line is not on the account.");
    }
    json list = groups(saleItems(server), Priced::no, "", false, [](const std::string&, const json&) { return true; });
    for (auto& group : list) {
        for (auto& product : group["products"]) product.erase("items");
    }
    return RouteAnswers::json({{"topDevices", list}});
}

SandboxResponse deviceItem(const SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    if (auto refusal = refused(server, call, query, true, true)) {
        return *refusal;
    }
    const json items = saleItems(server);
    const std::string itemId = call.parameters.at("itemId");
    if (!items.contains(itemId)) {
        return RouteAnswers::salesError(404, "ITEM_NOT_FOUND", "The device is not offered.");
    }
    const std::string groupId = text(items[itemId], "groupId");
    const Priced priced = query.count("defaultSKUPrice") && query.at("defaultSKUPrice") == "ALL_PRICING"
                              ? pricingFor(server, call, query)
                              : Priced::no;
    auto sameGroup = [&groupId](const std::string&, const json& item) { return text(item, "groupId") == groupId; };
    const json found = groups(items, priced, query.at("flow"), bringsNumber(query), sameGroup);
    return RouteAnswers::json({{"deviceDetails", lookedUpFirst(found, itemId, priced)}});
}

SandboxResponse devicesByType(const SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    if (auto refusal = refused(server, call, query, true, false)) {
        return *refusal;
    }
    const std::string type = query.count("deviceType") ? query.at("deviceType") : std::string();
    const std::string filter = query.count("filter") ? platform::Unicode::lowercased(query.at("filter")) : std::string();
    if (type.empty() || filter.empty()) {
        return RouteAnswers::badRequest();
    }
    auto matches = [&](const std::string&, const json& item) {
        return text(item, "deviceType") == type &&
               (filter == "all" || platform::Unicode::lowercased(text(item, "name")).find(filter) != std::string::npos);
    };
    json list = groups(saleItems(server), pricingFor(server, call, query), query.at("flow"), bringsNumber(query), matches);
    return RouteAnswers::json({{"devices", list}});
}

SandboxResponse services(const SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    if (auto refusal = refused(server, call, query, true, false)) {
        return *refusal;
    }
    const json all = RouteAnswers::fixtureObject(server, "sales/items.json");
    const json items = all.value("items", json::object());
    const std::string itemId = call.parameters.at("itemId");
    const std::string contractId = query.count("contractId") ? query.at("contractId") : std::string();
    std::optional<json> contract;
    if (items.contains(itemId)) {
        for (const auto& each : items.at(itemId).value("contracts", json::array())) {
            if (text(each, "contractId") == contractId) contract = each;
        }
    }
    if (!contract) {
        return RouteAnswers::salesError(404, "CONTRACT_NOT_FOUND", "The contract is not offered with the device.");
    }
    // A device bought outright comes without protection services. The
    // services come in the order of their "rank" (unranked ones last, by SOC
    // SKU); the first one is offered preselected.
    json list = json::array();
    if (contract->value("term", 0) > 0) {
        const json services = all.value("services", json::object());
        std::vector<std::pair<std::string, json>> ranked;
        for (const auto& [soc, service] : services.items()) ranked.emplace_back(soc, service);
        std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
            return a.second.value("rank", INT_MAX) < b.second.value("rank", INT_MAX);
        });
        bool first = true;
        for (const auto& [soc, service] : ranked) {
            list.push_back({{"serviceSOCSKU", soc}, {"socFinalPrice", amount(service, "monthly")}, {"preselect", first}});
            first = false;
        }
    }
    return RouteAnswers::json(list);
}

} // namespace

void installCatalogueRoutes(SandboxServer& server) {
    const SandboxServer* s = &server;
    const std::string base = kLookupBase;
    server.addRoute({"GET", base + "/subscriptions/{subscriberId}/selecttopdevices", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return topDevices(*s, call); }});
    server.addRoute({"GET", base + "/devices/deviceitems/{itemId}", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return deviceItem(*s, call); }});
    server.addRoute({"GET", base + "/devices", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return devicesByType(*s, call); }});
    server.addRoute({"GET", base + "/services/{itemId}", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return services(*s, call); }});
}

} // namespace sandbox
