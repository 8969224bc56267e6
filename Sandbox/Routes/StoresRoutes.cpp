#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

// The store locator: the stores of stores/stores.json found near a position
// (nearest first, within 50 miles), by ZIP code or by address text (for the
// store locator and the stock search alike, a text or a ZIP code no store's
// address holds, that names a place of places/places.json, finds the stores
// near that place, as far as the checkout's "within 50 miles" reaches); the
// line's favourite store (the account document "favorite-store-<line>" names
// it by "storeId" and is kept for the run; account 100000001's first line
// starts with the Loop, which has none of the sale items to pick up); stock
// of the asked cart items (their ids joined by "|"); and the open appointment
// slots of a store, written as of the account documents' day and moved to
// the run's day as those are, less the slot the account's cart has booked
// there for its pickup.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kStoresBase = "/api/digital/mobile/v1/stores/accounts/{accountId}";
constexpr double kRadiusMiles = 50.0;

std::optional<double> number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    if (end == nullptr || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The store as the gateway sends it (without the Sandbox's appointment list).
json published(json store) {
    store.erase("appointments");
    return store;
}

std::string favoriteDocument(const std::string& subscriberId) { return "favorite-store-" + subscriberId; }

json allStores(const SandboxServer& server) {
    return RouteAnswers::fixtureObject(server, "stores/stores.json").value("stores", json::array());
}

std::optional<json> storeNamed(const SandboxServer& server, const std::string& storeId) {
    for (const auto& store : allStores(server)) {
        if (store.value("storeId", std::string()) == storeId) return store;
    }
    return std::nullopt;
}

// The line's favourite store as stores/stores.json holds it; nothing when
// the line has none or its document names no store of the list.
std::optional<json> favoriteOf(const SandboxServer& server, const std::string& accountId,
                               const std::string& subscriberId) {
    auto favorite = server.documents().get(accountId, favoriteDocument(subscriberId));
    if (!favorite || !favorite->is_object() || !favorite->value("storeId", json()).is_string()) return std::nullopt;
    return storeNamed(server, (*favorite)["storeId"].get<std::string>());
}

// The favourite with the distance the same store has among those found near
// the search; as it is when the search found it elsewhere or by its address.
json withDistanceFound(json favourite, const std::vector<json>& found) {
    for (const auto& store : found) {
        if (store.value("storeId", std::string()) == favourite.value("storeId", std::string()) &&
            store.contains("distance")) {
            favourite["distance"] = store["distance"];
            break;
        }
    }
    return favourite;
}

// The store with only the inventory of the wanted items; nothing when it
// holds none of them.
std::optional<json> withStockOf(json store, const std::vector<std::string>& wanted) {
    json stock = json::array();
    for (const auto& item : store.value("inventory", json::array())) {
        if (std::find(wanted.begin(), wanted.end(), item.value("deviceId", std::string())) != wanted.end()) {
            stock.push_back(item);
        }
    }
    if (stock.empty()) return std::nullopt;
    store["inventory"] = std::move(stock);
    return store;
}

std::vector<json> storesNear(const json& all, double latitude, double longitude) {
    std::vector<std::pair<double, json>> near;
    for (const auto& store : all) {
        auto lat = number(store.value("latitude", std::string()));
        auto lon = number(store.value("longitude", std::string()));
        if (!lat || !lon) continue;
        const double miles = RouteAnswers::milesBetween(latitude, longitude, *lat, *lon);
        if (miles > kRadiusMiles) continue;
        json entry = store;
        char distance[32];
        std::snprintf(distance, sizeof distance, "%.1f", miles);
        entry["distance"] = distance;
        near.emplace_back(miles, std::move(entry));
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<json> found;
    for (auto& [miles, store] : near) found.push_back(std::move(store));
    return found;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The position of the place of places/places.json that `text` names whole
// (its name or an alias, case and spaces around ignored), as the places
// service finds it.
std::optional<std::pair<double, double>> placeNamed(const SandboxServer& server, const std::string& text) {
    const std::string wanted = lowered(trimmed(text));
    if (wanted.empty()) return std::nullopt;
    const json places = RouteAnswers::fixtureObject(server, "places/places.json").value("places", json::array());
    for (const auto& place : places) {
        std::vector<std::string> names{place.value("name", std::string())};
        for (const auto& alias : place.value("aliases", json::array())) {
            if (alias.is_string()) names.push_back(alias.get<std::string>());
        }
        for (const auto& name : names) {
            if (lowered(name) != wanted || !place["latitude"].is_number() || !place["longitude"].is_number()) continue;
            return std::make_pair(place["latitude"].get<double>(), place["longitude"].get<double>());
        }
    }
    return std::nullopt;
}

// The stores the query finds, nearest first for a position; nothing for a
// query that names no place.
std::optional<std::vector<json>> search(const SandboxServer& server, const std::map<std::string, std::string>& query) {
    auto value = [&query](const char* name) {
        auto it = query.find(name);
        return it == query.end() ? std::string() : it->second;
    };
    const json all = allStores(server);
    std::vector<json> found;
    auto latitude = number(value("latitude"));
    auto longitude = number(value("longitude"));
    if (latitude && longitude) {
        return storesNear(all, *latitude, *longitude);
    }
    if (query.count("latitude") || query.count("longitude")) return std::nullopt;
    if (auto zip = query.find("zipCode"); zip != query.end()) {
        for (const auto& store : all) {
            if (store["address"].value("zip", std::string()) == zip->second) found.push_back(store);
        }
        // A ZIP code no store has finds the stores near it.
        if (found.empty()) {
            if (auto place = placeNamed(server, zip->second)) return storesNear(all, place->first, place->second);
        }
        return found;
    }
    if (auto address = query.find("address"); address != query.end()) {
        const std::string wanted = lowered(address->second);
        if (wanted.empty()) return std::nullopt;
        for (const auto& store : all) {
            const json& a = store["address"];
            const std::string text = lowered(a.value("address1", std::string()) + ", " + a.value("city", std::string()) +
                                             ", " + a.value("state", std::string()) + " " + a.value("zip", std::string()));
            if (text.find(wanted) != std::string::npos) found.push_back(store);
        }
        // A text that names a place (a neighbourhood, a city, a ZIP code) finds the stores near it.
        if (found.empty()) {
            if (auto place = placeNamed(server, address->second)) return storesNear(all, place->first, place->second);
        }
        return found;
    }
    return std::nullopt;
}

SandboxResponse stores(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string subscriberId = call.parameters.at("subscriberId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    if (!RouteAnswers::hasLine(server, accountId, subscriberId)) return RouteAnswers::notFound();
    auto found = search(server, RouteAnswers::query(call.request));
    if (!found) return RouteAnswers::badRequest();
    json answer{{"storesInfo", json::array()}};
    for (auto& store : *found) answer["storesInfo"].push_back(published(store));
    if (auto favorite = favoriteOf(server, accountId, subscriberId)) {
        answer["favoriteStoreInfo"] = json::array({published(withDistanceFound(*favorite, *found))});
    }
    return RouteAnswers::json(answer);
}

SandboxResponse favorite(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string subscriberId = call.parameters.at("subscriberId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    if (!RouteAnswers::hasLine(server, accountId, subscriberId)) return RouteAnswers::notFound();
    const auto query = RouteAnswers::query(call.request);
    const auto storeId = query.find("storeId");
    if (storeId == query.end() || storeId->second.empty()) return RouteAnswers::badRequest();
    if (storeId->second == "NOTSET") {
        server.documents().put(accountId, favoriteDocument(subscriberId), nullptr);
        return RouteAnswers::json(json::object());
    }
    if (!storeNamed(server, storeId->second)) return RouteAnswers::error(404, "STORE_NOT_FOUND", "No store has this id.");
    server.documents().put(accountId, favoriteDocument(subscriberId), json{{"storeId", storeId->second}});
    return RouteAnswers::json(json::object());
}

// Stores near the place that stock the asked items, and the line's favourite
// when it holds any of them; each store lists the inventory of those items
// only. The items' ids come joined by "|", as the cart's device ids are.
SandboxResponse inventory(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    const auto query = RouteAnswers::query(call.request);
    const auto subscriberId = query.find("subscriberId");
    const auto deviceIds = query.find("deviceIds");
    if (subscriberId == query.end() || deviceIds == query.end() || deviceIds->second.empty()) {
        return RouteAnswers::badRequest();
    }
    auto found = search(server, query);
    if (!found) return RouteAnswers::badRequest();
    std::vector<std::string> wanted;
    for (std::size_t start = 0; start <= deviceIds->second.size();) {
        auto bar = deviceIds->second.find('|', start);
        if (bar == std::string::npos) bar = deviceIds->second.size();
        wanted.push_back(deviceIds->second.substr(start, bar - start));
        start = bar + 1;
    }
    json answer{{"storesInfo", json::array()}};
    for (const auto& store : *found) {
        if (auto stocked = withStockOf(store, wanted)) answer["storesInfo"].push_back(published(*stocked));
    }
    if (auto favorite = favoriteOf(server, accountId, subscriberId->second)) {
        if (auto stocked = withStockOf(withDistanceFound(*favorite, *found), wanted)) {
            answer["favoriteStoreInfo"] = json::array({published(*stocked)});
        }
    }
    return RouteAnswers::json(answer);
}

SandboxResponse appointments(SandboxServer& server, const RouteCall& call) {
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, call.parameters.at("accountId"))) return *refused;
    const auto store = storeNamed(server, call.parameters.at("storeId"));
    if (!store) return RouteAnswers::error(404, "STORE_NOT_FOUND", "No store has this id.");
    // The cart's own pickup holds its slot: it is no longer free.
    std::optional<platform::TimePoint> booked;
    const auto delivery = CheckoutCart::section(server, call.parameters.at("accountId"), "delivery");
    if (delivery && delivery->is_object() && delivery->value("deliveryType", json()) == "PIS" &&
        delivery->value("storeId", json()) == call.parameters.at("storeId") &&
        delivery->value("storeAppointment", json()).is_string()) {
        booked = veltro::toLocalDate((*delivery)["storeAppointment"].get<std::string>());
    }
    json slots = json::array();
    for (const auto& slot : store->value("appointments", json::array())) {
        const json when = slot.is_string() ? json(server.documents().dates().shifted(slot.get<std::string>())) : slot;
        if (booked && when.is_string() && veltro::toLocalDate(when.get<std::string>()) == booked) continue;
        slots.push_back({{"appointmentAvailable", when}});
    }
    return RouteAnswers::json(slots);
}

} // namespace

void installStoresRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    const std::string base = kStoresBase;
    server.addRoute({"GET", base + "/subscriptions/{subscriberId}/stores", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return stores(*s, call); }});
    server.addRoute({"PUT", base + "/subscriptions/{subscriberId}/favorite-store", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return favorite(*s, call); }});
    server.addRoute({"GET", base + "/stores", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return inventory(*s, call); }});
    server.addRoute({"GET", base + "/stores/{storeId}/appointments", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return appointments(*s, call); }});
}

} // namespace sandbox
