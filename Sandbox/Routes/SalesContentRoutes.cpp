/*
 * Answers GET requests for sales content out of JSON fixtures, once under the plain paths for
 * English and once under "/es" for Spanish. The install function at the end binds a language to
 * each handler, and a handler asks salesDocument for its fixture on every request, so nothing is
 * kept here between calls. Plans, services and equipment protection are looked up as keys of an
 * object, while the two device handlers search an array of groups with groupHolds. An unknown id
 * ends the request with a 404 instead of a partial answer.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/AtomicFile.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

// The content documents addressed by ids: plans, services, device details,
// the catalogue and equipment protection, from
// <fixtures>/salescontent/<en|es>/<name>.json. The ids stand between dots
// and commas in the last path segment; an empty list answers an empty
// document, an id the fixtures do not know answers 404.

std::optional<json> salesDocument(const SandboxServer& server, const std::string& language, const std::string& name) {
    // A file that cannot be read gives nullopt. The parser's result is passed on as it is, which
    // is why callers also test for an object or an array before using it.
    auto bytes = platform::AtomicFile::read(server.fixturesDir() / "salescontent" / language / (name + ".json"));
    if (!bytes) {
        return std::nullopt;
    }
    return veltro::JSONParser::parse(*bytes);
}

// Splits at commas and keeps empty pieces: "a,,b" gives "a", "" and "b", and "a," gives "a" and
// "". Only a wholly empty list gives no ids at all.
std::vector<std::string> idsOf(const std::string& list) {
    std::vector<std::string> ids;
    if (list.empty()) {
        return ids;
    }
    std::size_t start = 0;
    while (true) {
        const auto comma = list.find(',', start);
        ids.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) {
            return ids;
        }
        start = comma + 1;
    }
}

SandboxResponse unknownId(const std::string& id) {
    return RouteAnswers::error(404, "404_NOT_FOUND", "No content has this id: " + id);
}

// {"data": [entry of each id]} from a document of id -> entry; plans wrap
// each entry in one more array.
SandboxResponse entriesById(const SandboxServer& server, const std::string& language, const std::string& name,
                            const std::string& list, bool wrapped) {
    const auto document = salesDocument(server, language, name);
    if (!document || !document->is_object()) {
        return RouteAnswers::notFound();
    }
    json data = json::array();
    for (const auto& id : idsOf(list)) {
        // The test has to come before the lookup: operator[] on a const json adds no missing key
        // but requires that the key exists.
        if (!document->contains(id)) {
            return unknownId(id);
        }
        // For the ids "p1,p2" the wrapped form is [[entry1],[entry2]] and the plain form
        // [entry1,entry2]. An id given twice gives its entry twice.
        data.push_back(wrapped ? json::array({(*document)[id]}) : (*document)[id]);
    }
    return RouteAnswers::json({{"data", data}});
}

// A group holds an item when one of its products lists that ensemble id among its colours. Missing
// lists read as empty, but groups and products have to be objects, because value() throws on other
// JSON types.
bool groupHolds(const json& group, const std::string& itemId) {
    for (const auto& product : group.value("deviceDetails", json::array())) {
        for (const auto& item : product.value("skuColorData", json::array())) {
            if (item.is_object() && item.value("ensembleId", std::string()) == itemId) {
                return true;
            }
        }
    }
    return false;
}

// The groups of the catalogue that hold any of the items. With
// "?filter=a,b", every item keeps only those properties (and its ensemble id).
SandboxResponse devices(const SandboxServer& server, const RouteCall& call, const std::string& language) {
    const auto catalogue = salesDocument(server, language, "devices");
    if (!catalogue || !catalogue->is_array()) {
        return RouteAnswers::notFound();
    }
    std::vector<std::string> filters;
    const std::string query = call.request.rawQuery().value_or("");
    // The filter counts only when the query begins with it: "filter=a,b" keeps a and b, while
    // "x=1&filter=a" leaves the items whole. The 7 below is the length of "filter=".
    if (query.rfind("filter=", 0) == 0) {
        filters = idsOf(query.substr(7));
    }
    json groups = json::array();
    for (const auto& id : idsOf(call.parameters.at("ids"))) {
        const auto group = std::find_if(catalogue->begin(), catalogue->end(),
                                        [&id](const json& candidate) { return groupHolds(candidate, id); });
        if (group == catalogue->end()) {
            return unknownId(id);
        }
        // Two ids from one group, such as two colours of a device, yield the group once. The
        // groups stand in the order in which the ids first reached them.
        if (std::find(groups.begin(), groups.end(), *group) == groups.end()) {
            groups.push_back(*group);
        }
    }
    // Works on the copies in groups, so the catalogue stays as read. Each copied group is known to
    // have deviceDetails, since groupHolds found an item in it.
    if (!filters.empty()) {
        for (auto& group : groups) {
            for (auto& product : group["deviceDetails"]) {
                for (auto& item : product["skuColorData"]) {
                    json kept = {{"ensembleId", item["ensembleId"]}};
                    for (const auto& key : filters) {
                        // A property the item lacks is left out, not sent as null: the filter
                        // "a,b" on an item with only a gives its ensembleId and a.
                        if (item.contains(key)) kept[key] = item[key];
                    }
                    item = kept;
                }
            }
        }
    }
    return RouteAnswers::json({{"devices", groups}});
}

// The catalogue group holding the item, as the device-details document.
SandboxResponse deviceDetails(const SandboxServer& server, const std::string& language, const std::string& id) {
    // An unreadable catalogue, or one that is not an array, skips the search and gets the same
    // answer as an id that is in no group.
    const auto catalogue = salesDocument(server, language, "devices");
    if (catalogue && catalogue->is_array()) {
        for (const auto& group : *catalogue) {
            if (groupHolds(group, id)) {
                return RouteAnswers::json(group);
            }
        }
    }
    return unknownId(id);
}

// A missing document, one that is not an object and an unknown id share one 404 that names the id.
// The optional is tested first because the later tests dereference it.
SandboxResponse equipmentProtection(const SandboxServer& server, const std::string& language, const std::string& id) {
    const auto document = salesDocument(server, language, "equipment-protection");
    if (!document || !document->is_object() || !document->contains(id)) {
        return unknownId(id);
    }
    return RouteAnswers::json((*document)[id]);
}

} // namespace

void installSalesContentRoutes(SandboxServer& server) {
    // The handlers copy this pointer and run after this function has returned, so the server has
    // to outlive its routes. The language is captured by value because it changes with each turn
    // of the loop.
    const SandboxServer* s = &server;
    for (const std::string language : {"en", "es"}) {
        const std::string prefix = language == "es" ? "/es" : "";
        auto route = [&server](std::string path, RouteHandler handler) {
            server.addRoute({"GET", std::move(path), ServerKind::Content, false, "", std::move(handler)});
        };
        route(prefix + "/etc/plans.get.ensembleId.{ids}.json", [s, language](const RouteCall& call) {
            return entriesById(*s, language, "plans", call.parameters.at("ids"), true);
        });
        route(prefix + "/etc/services.get.ensembleId.{ids}.json", [s, language](const RouteCall& call) {
            return entriesById(*s, language, "services", call.parameters.at("ids"), false);
        });
        route(prefix + "/etc/devices.getDeviceDetails.ensembleId.{id}.json", [s, language](const RouteCall& call) {
            return deviceDetails(*s, language, call.parameters.at("id"));
        });
        route(prefix + "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.{ids}.json",
              [s, language](const RouteCall& call) { return devices(*s, call, language); });
        // The "en_us" segment belongs to the path in both languages: the Spanish route puts "/es"
        // in front of it and still reads the "es" fixtures.
        route(prefix + "/content/app/veltro/en_us/veltroComplete/_jcr_content.getVeltroComplete.{id}.json",
              [s, language](const RouteCall& call) {
                  return equipmentProtection(*s, language, call.parameters.at("id"));
              });
    }
}

} // namespace sandbox
