/*
 * Lists the devices that can be reserved, lists an account's reservations, and makes, changes or
 * cancels one of them. The handlers check the form of the query or body, then whether the token
 * may act for the account in "ban". The writing handler works on a copy of the account's document
 * and puts it back as its last step, so a refusal on the way leaves the stored reservations as
 * they were. The device lists come from a fixture and are only read.
 */
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The device reservation programme: reservable devices per flow and device
// type (lumora/devices.json), the reservations of each account (the account
// document "lumora-reservations", kept for the run), and reserve, change and
// cancel, which answer with the sales error body when they refuse.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kReservationsDocument = "lumora-reservations";
constexpr const char* kPath = "/api/digital/mobile/v1/lumora";

// The "lumora/" prefix matters: fixtureObject() moves the dates of files under it along with the
// account documents.
json reservableDevices(const SandboxServer& server) { return RouteAnswers::fixtureObject(server, "lumora/devices.json"); }

// The comparison is exact and minds letter case: "phones" is not "PHONES", and an empty value
// fails unless the list names it.
bool known(const std::string& value, std::initializer_list<const char*> allowed) {
    for (const char* candidate : allowed) {
        if (value == candidate) return true;
    }
    return false;
}

// The device type of the list of the flow that holds the item, or nothing.
std::optional<std::string> reservableDeviceType(const json& reservableDevices, const std::string& flow, const std::string& itemId) {
    const auto lists = reservableDevices.find(flow);
    if (lists == reservableDevices.end() || !lists->is_object()) return std::nullopt;
    // Json objects are walked in key order, so an item listed under two types gets the type that
    // sorts first. The value() calls throw on anything but an object, so lists, groups, products
    // and items in the fixture must all be objects.
    for (const auto& [type, list] : lists->items()) {
        for (const auto& group : list.value("devices", json::array())) {
            for (const auto& product : group.value("products", json::array())) {
                for (const auto& item : product.value("items", json::array())) {
                    if (item.value("itemId", std::string()) == itemId) return type;
                }
            }
        }
    }
    return std::nullopt;
}

// Returns a copy, or an empty list for an account that has no such document yet. Changes to it
// count only once they are put back.
json reservationsOf(SandboxServer& server, const std::string& accountId) {
    auto document = server.documents().get(accountId, kReservationsDocument);
    return document && document->is_object() ? *document : json{{"reservations", json::array()}};
}

SandboxResponse devicesAnswer(SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    auto value = [&query](const char* name) {
        auto it = query.find(name);
        return it == query.end() ? std::string() : it->second;
    };
    const std::string flow = value("flow");
    const std::string type = value("deviceType");
    // The flow and type are judged before the account, so a misspelt one is answered with 400
    // whichever account is asked for.
    if (!known(flow, {"UPGRADE", "GROSS_ADD"}) || !known(type, {"PHONES", "TABLETS", "WEARABLES", "HOTSPOTS", "other"})) {
        return RouteAnswers::badRequest();
    }
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, value("ban"))) {
        return *refused;
    }
    const json all = reservableDevices(server);
    if (all.contains(flow) && all[flow].contains(type)) {
        return RouteAnswers::json(all[flow][type]);
    }
    // A flow or type that is valid but absent from the fixture is an empty list, not an error.
    return RouteAnswers::json({{"devices", json::array()}});
}

SandboxResponse reservations(SandboxServer& server, const RouteCall& call) {
    const auto query = RouteAnswers::query(call.request);
    const std::string ban = query.count("ban") ? query.at("ban") : std::string();
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, ban)) {
        return *refused;
    }
    return RouteAnswers::json(reservationsOf(server, ban));
}

bool hasLine(SandboxServer& server, const std::string& accountId, const std::string& line) {
    auto lines = server.documents().get(accountId, "subscriptions");
    if (!lines || !lines->is_array()) return false;
    for (const auto& entry : *lines) {
        if (entry.is_object() && entry.value("id", std::string()) == line) return true;
    }
    return false;
}

// POST reserves, PUT changes and DELETE cancels the reservation named by "uid".
SandboxResponse reserve(SandboxServer& server, const RouteCall& call) {
    // One lock for all accounts, held from here to the put() at the end. Without it two POSTs
    // could pick the same uid or both reserve for one line.
    static std::mutex writes;
    std::lock_guard lock(writes);
    const auto query = RouteAnswers::query(call.request);
    const std::string flow = query.count("flow") ? query.at("flow") : std::string();
    const auto body = RouteAnswers::jsonObject(call.request.body);
    // Dereferences body, so it may be called only once body is known to hold an object. The
    // condition below tests !body before its first text() call for that reason.
    auto text = [&body](const char* key) -> std::optional<std::string> {
        auto it = body->find(key);
        if (it == body->end() || !it->is_string()) return std::nullopt;
        return it->get<std::string>();
    };
    if (!known(flow, {"UPGRADE", "GROSS_ADD"}) || !body || !text("ban") || !text("itemId") || !text("deviceInfo") ||
        (body->contains("subscriberId") && !text("subscriberId")) ||
        (body->contains("uid") && !(*body)["uid"].is_number_integer())) {
        return RouteAnswers::badRequest();
    }
    const std::string ban = *text("ban");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, ban)) {
        return *refused;
    }
    const std::string method = call.request.method;
    const std::optional<long long> uid =
        body->contains("uid") ? std::optional<long long>((*body)["uid"].get<long long>()) : std::nullopt;
    // A new reservation must not name a uid, and a change or cancellation must. POST with a uid
    // compares true with true and PUT without one compares false with false, and both give 400.
    if ((method == "POST") == uid.has_value()) {
        return RouteAnswers::badRequest();
    }
    const auto type = reservableDeviceType(reservableDevices(server), flow, *text("itemId"));
    // A cancellation goes through even when the item has left the device lists. The type is
    // therefore read only in the POST and PUT branches below, where it is known to be set.
    if (!type && method != "DELETE") {
        return RouteAnswers::salesError(404, "QV_ITEM_UNKNOWN", "The device cannot be reserved.");
    }
    const std::string line = text("subscriberId").value_or("");
    json list = reservationsOf(server, ban);
    // A reference into list, so the changes made through it are what put() stores.
    json& all = list["reservations"];
    json answer = {{"itemId", *text("itemId")}, {"deviceInfo", *text("deviceInfo")}};

    if (method == "POST") {
        // An upgrade needs a line already on the account, so one without "subscriberId" looks for
        // an empty id. GROSS_ADD skips this check.
        if (flow == "UPGRADE" && !hasLine(server, ban, line)) {
            return RouteAnswers::salesError(422, "QV_LINE_UNKNOWN", "The line is not on the account.");
        }
        // The new uid is one above the highest in the list, and at least 7001: an empty list gives
        // 7001, and 7001 with 7003 gives 7004, the gap left unfilled.
        long long next = 7001;
        for (const auto& entry : all) {
            next = std::max(next, entry.value("uid", 0LL) + 1);
            // A line holds one reservation at a time, whichever flow made it. Reservations without
            // a line do not block each other.
            if (!line.empty() && entry.value("subscriberId", std::string()) == line &&
                entry.value("status", std::string()) == "Reserved") {
                return RouteAnswers::salesError(409, "QV_LINE_RESERVED", "The line already holds a reservation.");
            }
        }
        json entry = {{"uid", next}, {"itemId", *text("itemId")}, {"deviceType", *type}, {"flow", flow},
                      {"status", "Reserved"}, {"deviceInfo", *text("deviceInfo")}};
        if (!line.empty()) entry["subscriberId"] = line;
        all.push_back(entry);
        answer["uid"] = next;
    } else {
        auto found = all.end();
        for (auto it = all.begin(); it != all.end(); ++it) {
            if (it->value("uid", -1LL) == *uid) found = it;
        }
        if (found == all.end()) {
            return RouteAnswers::salesError(404, "QV_RESERVATION_UNKNOWN", "There is no such reservation.");
        }
        // The flow in the query must match the stored one for a cancellation as well as for a
        // change.
        if (found->value("flow", std::string()) != flow) {
            return RouteAnswers::salesError(409, "QV_FLOW_MISMATCH", "The reservation belongs to another flow.");
        }
        // A change replaces the device only: uid, flow, status and line stay as they were
        // reserved.
        if (method == "PUT") {
            (*found)["itemId"] = *text("itemId");
            (*found)["deviceType"] = *type;
            (*found)["deviceInfo"] = *text("deviceInfo");
        } else {
            all.erase(found);
        }
        // Taken from the request, because erase() has made found invalid by now.
        answer["uid"] = *uid;
    }
    server.documents().put(ban, kReservationsDocument, list);
    return RouteAnswers::json(answer);
}

} // namespace

void installReservationsRoutes(SandboxServer& server) {
    // The handlers keep this pointer, so the server must outlive its routes.
    SandboxServer* s = &server;
    const std::string base = kPath;
    server.addRoute({"GET", base + "/devices", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return devicesAnswer(*s, call); }});
    server.addRoute({"GET", base + "/reservations", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return reservations(*s, call); }});
    // The three methods share one handler, which tells them apart by the method of the request.
    for (const char* method : {"POST", "PUT", "DELETE"}) {
        server.addRoute({method, base + "/reserve", ServerKind::Gateway, true, "",
                         [s](const RouteCall& call) { return reserve(*s, call); }});
    }
}

} // namespace sandbox
