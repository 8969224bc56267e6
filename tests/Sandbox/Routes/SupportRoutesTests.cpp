/*
 * Drives the sandbox server over HTTP as account 100000001 and checks store search, favourite
 * stores, stock, appointments, callback requests, issue reports and the click collector. Most
 * requests go through the fixture's answer() with the status they should get, and the JSON it
 * returns is then compared. Callbacks, issue reports and click documents are also read back from
 * the server object, which shows whether a refused request left anything behind. Favourites and
 * kept reports build up during a test, so the order of its requests matters.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace support_routes_tests {

using nlohmann::json;

// The account is part of this path, so a request built from it stays within account 100000001 even
// when it names a line of another account. Checks of a foreign account write their path out in
// full.
constexpr const char* kStores = "/api/digital/mobile/v1/stores/accounts/100000001";

// Account 100000001's device session against the shipped store list: two
// Chicago stores (2101 Lakeview, 2102 Loop) and one in New York (3301).
class SupportRoutes : public AccountRoutesFixture {
protected:
    // Keeps the order of the answer, so a comparison with a list of ids checks the sorting as well
    // as the stores found. An answer without "storesInfo" gives an empty list, but the answer must
    // be a JSON object, since value() throws on anything else.
    std::vector<std::string> storeIds(const json& answer) {
        std::vector<std::string> ids;
        for (const auto& store : answer.value("storesInfo", json::array())) ids.push_back(store["storeId"]);
        return ids;
    }
    // Searches from the first line of the account, so a favourite in the answer is that line's.
    // The query is appended as it stands and callers must percent-encode it:
    // "5th%20ave%2C%20new%20york" asks for "5th ave, new york".
    json search(const std::string& query, int status = 200) {
        return answer("GET", std::string(kStores) + "/subscriptions/SUB-100000001-01/stores?" + query, status);
    }
};

TEST_F(SupportRoutes, StoresAreFoundByPositionZipOrAddress) {
    using Ids = std::vector<std::string>;
    // Nearest first, within reach of the position only.
    auto near = search("latitude=41.8800&longitude=-87.6300");
    // Five stores lie within reach of this point, sorted by distance and not by id. Store 3301 in
    // New York is too far away and is left out instead of coming last.
    EXPECT_EQ(storeIds(near), (Ids{"2102", "2104", "2103", "2101", "2105"}));
    // Distances are text with one decimal, so they are compared as strings.
    EXPECT_EQ(near["storesInfo"][0]["distance"], "0.2");
    // Appointments have a path of their own, tested further down, and a search answer leaves them
    // out.
    EXPECT_FALSE(near["storesInfo"][0].contains("appointments"));
    EXPECT_EQ(storeIds(search("latitude=40.75&longitude=-73.98")), (Ids{"3301"}));
    EXPECT_EQ(storeIds(search("zipCode=60657")), (Ids{"2101"}));
    EXPECT_EQ(storeIds(search("address=5th%20ave%2C%20new%20york")), (Ids{"3301"}));
    // Finding nothing is no error: the status is still 200, the default of search(), with no store
    // listed.
    EXPECT_EQ(storeIds(search("address=nowhere")), Ids{});
    // A place named whole (a neighbourhood, a ZIP code no store has) finds the stores near it, nearest first.
    auto lakeview = search("address=%20lakeview%20");
    // ASSERT ends the test here, because front() on an empty vector is undefined behaviour.
    ASSERT_FALSE(storeIds(lakeview).empty());
    // The encoded spaces around the name in the query do not hinder the match.
    EXPECT_EQ(storeIds(lakeview).front(), "2101");
    EXPECT_EQ(lakeview["storesInfo"][0]["distance"], "0.0");
    auto north = search("zipCode=60613");
    ASSERT_FALSE(storeIds(north).empty());
    EXPECT_EQ(storeIds(north).front(), "2101");
    EXPECT_EQ(north["storesInfo"][0]["distance"], "1.0");
    // "lake" is just the beginning of "lakeview", and unlike the full name above it finds nothing.
    EXPECT_EQ(storeIds(search("address=lake")), Ids{}) << "a place is named whole";
    // A latitude without its longitude is no position, and a search needs at least one criterion.
    // Both gaps are bad requests, unlike a complete search that finds nothing.
    search("latitude=41.88", 400);
    search("", 400);

    // Another account's line, or another account, is refused.
    answer("GET", std::string(kStores) + "/subscriptions/SUB-100000002-01/stores?zipCode=60657", 404);
    // The two refusals differ: a foreign line under the caller's own account is not found (404),
    // while a foreign account in the path is forbidden (403) even though the line does belong to
    // it.
    EXPECT_EQ(errorCodeOf(answer("GET",
                                 "/api/digital/mobile/v1/stores/accounts/100000002/subscriptions/SUB-100000002-01/"
                                 "stores?zipCode=60657",
                                 403)),
              "403_FORBIDDEN");
}

TEST_F(SupportRoutes, FavouriteStoreIsKeptPerLineForTheRun) {
    // Ends in "storeId=", so each request below appends just the store it chooses.
    const std::string favourite = std::string(kStores) + "/subscriptions/SUB-100000001-01/favorite-store?storeId=";
    // The line starts with the Loop as its favourite, the store as the list holds it.
    const auto first = search("zipCode=60657")["favoriteStoreInfo"];
    // The favourite comes as a list of one entry and does not depend on the search: ZIP code 60657
    // finds 2101, yet the favourite shown is 2102.
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["storeId"], "2102");
    EXPECT_EQ(first[0]["name"], "Veltro Loop");
    EXPECT_FALSE(first[0].contains("appointments"));
    answer("PUT", favourite + "2101", 200);
    EXPECT_EQ(search("zipCode=60657")["favoriteStoreInfo"][0]["storeId"], "2101");
    // The other line of the account is untouched by the PUT above. A line without a favourite has
    // no "favoriteStoreInfo" member at all, not an empty list.
    EXPECT_FALSE(answer("GET", std::string(kStores) + "/subscriptions/SUB-100000001-02/stores?zipCode=60657", 200)
                     .contains("favoriteStoreInfo"));
    EXPECT_EQ(errorCodeOf(answer("PUT", favourite + "9999", 404)), "STORE_NOT_FOUND");
    // "NOTSET" in place of a store id clears the favourite, where the unknown id 9999 was refused.
    // Afterwards the member is gone from the answer.
    answer("PUT", favourite + "NOTSET", 200);
    EXPECT_FALSE(search("zipCode=60657").contains("favoriteStoreInfo"));
}

// The stock of the cart's items, whose ids the cart joins with "|": the Loop
// (the line's favourite) holds none to pick up, Lakeview does.
TEST_F(SupportRoutes, StockOfTheCartsItemsNearAPlace) {
    // Asks for stock near the Loop on behalf of the first line. A raw "|" is not allowed in a URL,
    // so each one becomes "%7C": "A|B" is sent as "A%7CB". The search resumes at the replaced
    // place, where no bar is left, so the loop ends. The items are taken by value because they are
    // edited here.
    auto stock = [this](std::string items) {
        for (auto bar = items.find('|'); bar != std::string::npos; bar = items.find('|', bar)) items.replace(bar, 1, "%7C");
        return answer("GET", std::string(kStores) + "/stores?subscriberId=SUB-100000001-01&deviceIds=" + items +
                                 "&latitude=41.88&longitude=-87.63",
                      200);
    };
    struct Case {
        std::string items;
        std::vector<std::string> stores;     // nearest first
        std::vector<std::string> lakeview;   // Lakeview's items, in its list's order
        bool favourite;                      // the Loop comes as the favourite
    };
    // An unknown id beside a known one is ignored, and alone it finds no store. Lakeview answers
    // in the order of its own list: asked for TP12-256-BLK and then TP13-128-MID, it gives
    // TP13-128-MID first. The Loop is listed, and comes as the favourite, when it carries the item
    // even with none in stock. For the TW3 item it appears in neither place.
    const std::vector<Case> cases = {
        {"ITEM-TP13-256-MID", {"2102", "2101"}, {"ITEM-TP13-256-MID"}, true},
        {"ITEM-TP13-256-MID|ITEM-NONE", {"2102", "2101"}, {"ITEM-TP13-256-MID"}, true},
        {"ITEM-TP12-256-BLK|ITEM-TP13-128-MID", {"2102", "2101"}, {"ITEM-TP13-128-MID", "ITEM-TP12-256-BLK"}, true},
        {"ITEM-TW3-41-GRY", {"2101"}, {"ITEM-TW3-41-GRY"}, false},
        // Ids joined by commas are one id that no store holds.
        {"ITEM-TP13-256-MID,ITEM-TP13-128-MID", {}, {}, false},
        {"ITEM-NONE", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        auto found = stock(c.items);
        EXPECT_EQ(storeIds(found), c.stores);
        std::vector<std::string> lakeview;
        for (const auto& store : found["storesInfo"]) {
            EXPECT_FALSE(store.contains("appointments"));
            // The check above runs for each store found, so it has to stay before this continue.
            // The inventory is compared for Lakeview alone, since the Loop is checked through the
            // favourite below.
            if (store["storeId"] != "2101") continue;
            for (const auto& item : store["inventory"]) {
                lakeview.push_back(item["deviceId"]);
                // Lakeview's items must have stock and be open to pickup. The favourite's items
                // below must show the opposite on both counts.
                EXPECT_GT(item["availableQuantity"].get<int>(), 0);
                EXPECT_TRUE(item["isStoreEligibleForPIS"].get<bool>());
            }
        }
        EXPECT_EQ(lakeview, c.lakeview);
        // ASSERT, because the lines below index into the favourite whenever the case expects one.
        ASSERT_EQ(found.contains("favoriteStoreInfo"), c.favourite);
        if (!c.favourite) continue;
        const auto& loop = found["favoriteStoreInfo"][0];
        EXPECT_EQ(loop["storeId"], "2102");
        // A favourite that has run out is still shown, with quantity 0 and pickup switched off, so
        // the caller can tell "none left" from "not carried".
        for (const auto& item : loop["inventory"]) {
            EXPECT_EQ(item["availableQuantity"], 0);
            EXPECT_FALSE(item["isStoreEligibleForPIS"].get<bool>());
        }
    }
    // A stock request has to name its items: a place alone is refused, although the same ZIP code
    // is enough for a store search.
    answer("GET", std::string(kStores) + "/stores?subscriberId=SUB-100000001-01&zipCode=60657", 400);
}

// The checkout asks for stock by the buyer's ZIP code, which no store has:
// the stores near that place answer, as far as "within 50 miles" reaches,
// each with its distance, and the favourite with the distance it has there.
TEST_F(SupportRoutes, StockNearAZipCodeNoStoreHas) {
    // 60613 is the ZIP code that the store search above also resolves to a place with Lakeview
    // nearest, a mile away.
    const auto found = answer("GET", std::string(kStores) +
                                         "/stores?subscriberId=SUB-100000001-01&deviceIds=ITEM-TP13-256-MID&zipCode=60613",
                              200);
    // ASSERT on the exact list, because the distances below are read by index: 0 is Lakeview and 1
    // is the Loop. On failure the whole answer is printed.
    ASSERT_EQ(storeIds(found), (std::vector<std::string>{"2101", "2102"})) << found.dump();
    EXPECT_EQ(found["storesInfo"][0]["distance"], "1.0") << "Lakeview, a mile from Wrigleyville";
    ASSERT_TRUE(found.contains("favoriteStoreInfo"));
    EXPECT_EQ(found["favoriteStoreInfo"][0]["storeId"], "2102");
    // The Loop appears twice, as the second store and as the favourite. Its two distances are
    // compared with each other, so the check holds whatever the figure is.
    EXPECT_EQ(found["favoriteStoreInfo"][0]["distance"], found["storesInfo"][1]["distance"]);
    // The same item asked for from the other city: the reach cuts off the two Chicago stores that
    // answered before.
    const auto far = answer("GET", std::string(kStores) +
                                       "/stores?subscriberId=SUB-100000001-01&deviceIds=ITEM-TP13-256-MID&zipCode=10110",
                            200);
    EXPECT_EQ(storeIds(far), (std::vector<std::string>{"3301"})) << "Chicago's stores are out of reach of Midtown";
}

// Slots come in the run's future: written as of the account documents' day,
// they move by the days from that day to the run's day.
TEST_F(SupportRoutes, AppointmentsOfAStoreAreInTheRunsFuture) {
    const auto runDay = sandbox::FixtureDates::dayNumber(server().documents().dates().runDay());
    // The day number may be missing, and it is dereferenced in the lambda below, so the test stops
    // here without one.
    ASSERT_TRUE(runDay);
    auto slots = answer("GET", std::string(kStores) + "/stores/2101/appointments", 200);
    std::vector<std::string> seen;
    for (const auto& slot : slots) seen.push_back(slot["appointmentAvailable"]);
    // Builds the expected slot text from the run's day: on(1, "T09:30:00.000-0600") is half past
    // nine on the day after it. Just the date moves with the run, while the time of day and its
    // offset stay as written.
    const auto on = [&](int days, const char* time) { return sandbox::FixtureDates::dateText(*runDay + days) + time; };
    EXPECT_EQ(seen, (std::vector<std::string>{on(1, "T09:30:00.000-0600"), on(1, "T15:00:00.000-0600"),
                                              on(2, "T10:00:00.000-0600"), on(2, "T10:30:00.000-0600")}));
    // A store without slots answers 200 with an empty list and not an error.
    EXPECT_TRUE(answer("GET", std::string(kStores) + "/stores/3301/appointments", 200).empty());
    // The store is the one that answered above. The account in the path is what gets this refused.
    answer("GET", "/api/digital/mobile/v1/stores/accounts/100000002/stores/2101/appointments", 403);
}

TEST_F(SupportRoutes, CallbackIsForALineOfTheCallersAccount) {
    // A complete, valid request. The steps below change one member at a time, so each status can
    // be put down to that change.
    json request{{"clickToCallBack",
                  {{"callbackNumber", "5555550101"}, {"intent", "BILLING"}, {"sessionId", "s"}, {"banPtn", "5555550101"}}}};
    answer("POST", "/api/digital/v1/clicktoCallback/callback/5555550101", 200, request.dump());
    // Accepted requests are kept in the account's "callback-requests" document, and its size shows
    // whether a request was added.
    EXPECT_EQ(server().documents().get("100000001", "callback-requests")->size(), 1u);
    // The same number again while it waits for its call; another number of the line is taken.
    answer("POST", "/api/digital/v1/clicktoCallback/callback/5555550101", 409, request.dump());
    // The 409 depends on the number to call and not on the line: with 5555550199 the same line is
    // accepted again, and the count goes from 1 to 2.
    request["clickToCallBack"]["callbackNumber"] = "5555550199";
    answer("POST", "/api/digital/v1/clicktoCallback/callback/5555550101", 200, request.dump());
    EXPECT_EQ(server().documents().get("100000001", "callback-requests")->size(), 2u);
    // Here the number at the end of the path changes. It stands for the line, and a line that is
    // not the caller's is forbidden.
    answer("POST", "/api/digital/v1/clicktoCallback/callback/5555550500", 403, request.dump());
    // The reason is named by its code: its words, in either language, are no reason.
    request["clickToCallBack"]["callbackNumber"] = "5555550198";
    // 5555550198 has not been used so far, so a refusal here comes from the reason and cannot be
    // the 409 for a number already waiting.
    for (const char* words : {"Pregunta de factura", "Billing question"}) {
        request["clickToCallBack"]["intent"] = words;
        answer("POST", "/api/digital/v1/clicktoCallback/callback/5555550101", 400, request.dump());
    }
    // Still the two accepted requests: neither the forbidden line nor the two worded reasons added
    // one.
    EXPECT_EQ(server().documents().get("100000001", "callback-requests")->size(), 2u);
    // A missing reason is refused with the same status as an unknown one.
    request["clickToCallBack"].erase("intent");
    answer("POST", "/api/digital/v1/clicktoCallback/callback/5555550101", 400, request.dump());
}

// A report as the application sends it: a kind, where and when.
json issueReport(const std::string& type) {
    // Holds just the members a report must have, all valid, so a test that drops or alters one of
    // them knows what caused the refusal. Comments and an address are optional and are added by
    // the tests that need them.
    return json{{"type", type},
                {"geographicCoordinates", {{"latitude", 41.94}, {"longitude", -87.65}}},
                {"coordinatesFromGPS", true},
                {"reportedDateTime", "2026-03-14T09:30:00.000Z"}};
}

TEST_F(SupportRoutes, IssueReportsAreKeptAndRefusedPastTheLimit) {
    const std::string path = "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-02/issues";
    answer("POST", path, 200, issueReport("DATA").dump());
    // One report is already kept, so a limit of 1 is used up and the next report is refused.
    // Setting std::nullopt below lifts the limit again.
    sandbox::setIssueReportLimit(server(), 1);
    EXPECT_EQ(errorCodeOf(answer("POST", path, 400, issueReport("CALLS").dump())), "UNABLE_TO_POST_ISSUES");
    sandbox::setIssueReportLimit(server(), std::nullopt);
    // The optional members are accepted too, an empty comment included.
    auto withAddress = issueReport("NOSIGNAL");
    withAddress["comments"] = "";
    withAddress["address"] = {{"address1", "Clark St"}, {"city", "Chicago"}, {"state", "IL"}, {"zip", "60613"},
                              {"country", "US"}};
    answer("POST", path, 200, withAddress.dump());
    // An unreachable server gives no answer at all, and keeps nothing.
    sandbox::setIssueReportsUnreachable(server(), true);
    // Uses send() and not answer(), because there is no status to compare: an httplib result is
    // false when no response came.
    EXPECT_FALSE(send("POST", path, issueReport("VOICE").dump(), {}));
    // Has to be switched back before the next request, which expects a 403 and would otherwise get
    // no answer.
    sandbox::setIssueReportsUnreachable(server(), false);
    answer("POST", "/api/digital/sub/accounts/100000002/subscriptions/SUB-100000002-01/issues", 403,
           issueReport("DATA").dump());

    // Five reports were sent and two kept. The one over the limit, the one to the unreachable
    // server and the one for another account left no trace, so NOSIGNAL directly follows DATA.
    auto received = sandbox::issueReportsReceived(server(), "100000001");
    ASSERT_EQ(received.size(), 2u);
    // A kept entry holds the line from the path as "subscriberId" and the body as sent under
    // "report".
    EXPECT_EQ(received[0]["subscriberId"], "SUB-100000001-02");
    EXPECT_EQ(received[1]["report"]["type"], "NOSIGNAL");
}

TEST_F(SupportRoutes, ABodyThatIsNotAReportIsRefusedAndKeepsNothing) {
    const std::string path = "/api/digital/sub/accounts/100000001/subscriptions/SUB-100000001-02/issues";
    // Removes one top-level member from a valid report.
    auto without = [](const char* key) {
        auto report = issueReport("DATA");
        report.erase(key);
        return report.dump();
    };
    // Sets the value at a JSON pointer, which also reaches nested members such as the latitude. A
    // member the report lacks, such as "/comments", is created by the write.
    auto with = [](const json::json_pointer& at, json value) {
        auto report = issueReport("DATA");
        report[at] = std::move(value);
        return report.dump();
    };
    // Apart from the first three, each body is a valid report with one thing wrong. Types are
    // strict: "-87.65" is no longitude and "true" is no flag. Values are checked as well: a
    // latitude of 91.0 lies beyond the pole at 90, and a time needs its zone. Optional members may
    // be absent, but have to be well formed when they are sent.
    const std::pair<const char*, std::string> bodies[] = {
        {"not JSON", "not json"},
        {"an empty object", "{}"},
        {"a list", json::array({issueReport("DATA")}).dump()},
        {"no type", without("type")},
        {"no place", without("geographicCoordinates")},
        {"no GPS flag", without("coordinatesFromGPS")},
        {"no time", without("reportedDateTime")},
        {"a type that is a number", with("/type"_json_pointer, 3)},
        {"a latitude off the globe", with("/geographicCoordinates/latitude"_json_pointer, 91.0)},
        {"a longitude as text", with("/geographicCoordinates/longitude"_json_pointer, "-87.65")},
        {"a GPS flag as text", with("/coordinatesFromGPS"_json_pointer, "true")},
        {"a time without its zone", with("/reportedDateTime"_json_pointer, "2026-03-14T09:30:00.000")},
        {"a time that is a word", with("/reportedDateTime"_json_pointer, "yesterday")},
        {"comments that are a list", with("/comments"_json_pointer, json::array({"slow"}))},
        {"an address without its city",
         with("/address"_json_pointer, {{"address1", "Clark St"}, {"state", "IL"}, {"zip", "60613"}, {"country", "US"}})},
        {"an address that is text", with("/address"_json_pointer, "Clark St, Chicago")},
    };
    for (const auto& [what, body] : bodies) {
        answer("POST", path, 400, body);
        // Checked after each body and not once at the end, so a failure names the body that was
        // kept.
        EXPECT_TRUE(sandbox::issueReportsReceived(server(), "100000001").empty()) << what;
    }
}

// A click-report document as the application builds it, with one launch entry.
json clickDocument(const std::string& id) {
    // The id is what tells one document from another in the tests below.
    const json entry{{"id", id}, {"action", "start"}, {"reportType", "app"}};
    json document{{"make", "Apple"},       {"model", "x86_64"},   {"dizeToken", "5A0B"},  {"dizeToken2", "5555550101"},
                  {"iosuniqueid", "77C1"}, {"platform", "Linux"}, {"carrier", "Veltro"}, {"app", "qorvaxappio"},
                  {"version", "70201"},    {"dizeId", "qorvaxappio"}};
    // The entry ends up at /zones/0/report/apps/0, the path the refusal cases point into.
    // json::array is spelled out because nlohmann may read plain braces as an object.
    document["zones"] = json::array({json{{"report", json{{"apps", json::array({entry})}}}}});
    return document;
}

TEST_F(SupportRoutes, ClickCollectorKeepsEveryDocumentItAccepts) {
    // The collector listens at the root path and is called through the plain client, without the
    // headers of an account session.
    auto post = [&](const std::string& body) { return client().Post("/", body, "application/json"); };
    EXPECT_EQ(post(clickDocument("1").dump())->status, 200);
    auto promos = clickDocument("2");
    // Copies the list to "promos" before "apps" is erased. The result has promos alone, which
    // shows that either list is enough.
    promos["zones"][0]["report"]["promos"] = promos["zones"][0]["report"]["apps"];
    promos["zones"][0]["report"].erase("apps");
    EXPECT_EQ(post(promos.dump())->status, 200);
    // From here a POST to the root answers 503, and a document answered that way must not be kept.
    server().addFault({"POST", "/", 503});
    EXPECT_EQ(post(clickDocument("3").dump())->status, 503);
    auto received = sandbox::clickReportsReceived(server());
    // Three documents were posted and two kept, so index 1 is the one with promos.
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[1]["zones"][0]["report"]["promos"][0]["id"], "2");
}

TEST_F(SupportRoutes, ClickCollectorRefusesWhatIsNotAClickDocument) {
    auto with = [](const json::json_pointer& at, json value) {
        auto document = clickDocument("1");
        document[at] = std::move(value);
        return document.dump();
    };
    auto without = [](const char* key) {
        auto document = clickDocument("1");
        document.erase(key);
        return document.dump();
    };
    // Each row after the first breaks one thing in a valid document, going inwards from the top
    // level to a single entry. The version has to be text, so 70201 as a number is refused where
    // "70201" passes. Two empty lists are refused as well: a report needs at least one entry.
    const std::pair<const char*, std::string> bodies[] = {
        {"not JSON", "zones"},
        {"only the device", without("zones")},
        {"no application id", without("app")},
        {"a version as a number", with("/version"_json_pointer, 70201)},
        {"zones that are text", with("/zones"_json_pointer, "apps")},
        {"no zone", with("/zones"_json_pointer, json::array())},
        {"a zone without its report", with("/zones/0"_json_pointer, json::object())},
        {"a report without entries", with("/zones/0/report"_json_pointer, json::object())},
        {"empty lists", with("/zones/0/report"_json_pointer, {{"apps", json::array()}, {"promos", json::array()}})},
        {"apps that are an entry", with("/zones/0/report/apps"_json_pointer, {{"id", "1"}})},
        {"an entry that is text", with("/zones/0/report/apps/0"_json_pointer, "launcher")},
        {"an entry's id as a number", with("/zones/0/report/apps/0/id"_json_pointer, 1)},
    };
    for (const auto& [what, body] : bodies) {
        EXPECT_EQ(client().Post("/", body, "application/json")->status, 400) << what;
    }
    // One check after the loop covers all the bodies, since the collector has accepted nothing in
    // this test.
    EXPECT_TRUE(sandbox::clickReportsReceived(server()).empty());
}

} // namespace support_routes_tests
} // namespace sandboxtest
