#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The places service: the places of places/places.json that a typed text
// names (a ZIP code, a city, a street address: the place's name or one of its
// aliases, ignoring case, commas and how many spaces part the words, as an
// address written "3100 N Clark St Chicago IL" or "3100 N Clark St, Chicago,
// IL" is the same place), or, for a text that names none
// of them whole, the places whose name or aliases begin with it. With the
// stretch of the map in sight (latitude, longitude and their deltas), the places
// inside it come first. A point (a click on the map) finds the place there:
// the nearest street address within a tenth of a mile, else the nearest ZIP
// code's neighbourhood within two miles, else none. The places agree with the
// stores of stores/stores.json.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kPlacesPath = "/geocoding/v1/places";
constexpr const char* kReversePath = "/geocoding/v1/reverse";
// How far from a point its street address, and its neighbourhood, may lie.
constexpr double kAddressReachMiles = 0.1;
constexpr double kNeighbourhoodReachMiles = 2.0;

std::string placeKey(const std::string& text) {
    std::string key;
    bool gap = false;
    for (const unsigned char c : text) {
        if (c == ' ' || c == '\t' || c == ',') {
            gap = !key.empty();
            continue;
        }
        if (gap) key += ' ';
        gap = false;
        key += static_cast<char>(std::tolower(c));
    }
    return key;
}

std::vector<std::string> namesOf(const json& place) {
    std::vector<std::string> names{placeKey(place.value("name", std::string()))};
    for (const auto& alias : place.value("aliases", json::array())) {
        if (alias.is_string()) names.push_back(placeKey(alias.get<std::string>()));
    }
    return names;
}

std::optional<double> coordinateValue(const std::map<std::string, std::string>& query, const char* name) {
    auto it = query.find(name);
    if (it == query.end() || it->second.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(it->second.c_str(), &end);
    if (end == nullptr || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The place as the service sends it (without the Sandbox's aliases).
json publishedPlace(json place) {
    place.erase("aliases");
    return place;
}

SandboxResponse places(SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    const auto text = query.find("text");
    if (text == query.end() || placeKey(text->second).empty()) {
        return RouteAnswers::error(400, "TEXT_REQUIRED", "Say what place to find.");
    }
    const std::string wanted = placeKey(text->second);
    const json all = RouteAnswers::fixtureObject(server, "places/places.json").value("places", json::array());
    std::vector<json> whole;
    std::vector<json> beginning;
    for (const auto& place : all) {
        const auto names = namesOf(place);
        if (std::find(names.begin(), names.end(), wanted) != names.end()) {
            whole.push_back(place);
        } else if (std::any_of(names.begin(), names.end(),
                               [&wanted](const std::string& name) { return name.rfind(wanted, 0) == 0; })) {
            beginning.push_back(place);
        }
    }
    std::vector<json> found = whole.empty() ? beginning : whole;
    const auto latitude = coordinateValue(query, "latitude");
    const auto longitude = coordinateValue(query, "longitude");
    const auto latitudeDelta = coordinateValue(query, "latitudeDelta");
    const auto longitudeDelta = coordinateValue(query, "longitudeDelta");
    if (latitude && longitude && latitudeDelta && longitudeDelta) {
        auto inside = [&](const json& place) {
            return std::abs(place.value("latitude", 0.0) - *latitude) <= *latitudeDelta / 2 &&
                   std::abs(place.value("longitude", 0.0) - *longitude) <= *longitudeDelta / 2;
        };
        std::stable_partition(found.begin(), found.end(), inside);
    }
    json answer{{"places", json::array()}};
    for (auto& place : found) answer["places"].push_back(publishedPlace(place));
    return RouteAnswers::json(answer);
}

SandboxResponse placeAt(SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    const auto latitude = coordinateValue(query, "latitude");
    const auto longitude = coordinateValue(query, "longitude");
    if (!latitude || !longitude || std::abs(*latitude) > 90.0 || std::abs(*longitude) > 180.0) {
        return RouteAnswers::error(400, "POINT_REQUIRED", "Say the latitude and longitude of the point.");
    }
    const json all = RouteAnswers::fixtureObject(server, "places/places.json").value("places", json::array());
    const json* address = nullptr;
    const json* neighbourhood = nullptr;
    double addressMiles = kAddressReachMiles;
    double neighbourhoodMiles = kNeighbourhoodReachMiles;
    for (const auto& place : all) {
        if (!place.value("latitude", json()).is_number() || !place.value("longitude", json()).is_number()) continue;
        const double miles = RouteAnswers::milesBetween(*latitude, *longitude, place["latitude"].get<double>(),
                                                        place["longitude"].get<double>());
        if (place.contains("thoroughfare")) {
            if (miles <= addressMiles) {
                addressMiles = miles;
                address = &place;
            }
        } else if (place.contains("postalCode") && miles <= neighbourhoodMiles) {
            neighbourhoodMiles = miles;
            neighbourhood = &place;
        }
    }
    json answer{{"places", json::array()}};
    if (const json* found = address ? address : neighbourhood) answer["places"].push_back(publishedPlace(*found));
    return RouteAnswers::json(answer);
}

} // namespace

void installGeocodingRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    server.addRoute({"GET", kPlacesPath, ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return places(*s, call); }});
    server.addRoute({"GET", kReversePath, ServerKind::Content, false, "",
                     [s](const RouteCall& call) { return placeAt(*s, call); }});
}

} // namespace sandbox
