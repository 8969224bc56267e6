#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace hostile_requests_tests {

using sandboxtest::errorCode;

// Ids a client never sends, as they stand in a request path: bytes that are
// not UTF-8, NUL, a very long id, path-like and JSON-like text.
const std::vector<std::pair<const char*, std::string>> kHostileIds = {
    {"lone byte 0xFF", "%FF"},
    {"broken two-byte sequence", "%C3%28"},
    {"encoded surrogate", "%ED%A0%80"},
    {"past U+10FFFF", "%F4%90%80%80"},
    {"overlong slash", "%C0%AF"},
    {"NUL inside", "ab%00cd"},
    {"long id", std::string(3000, '7')},
    {"path out of the folder", "..%2F..%2Faccounts.json"},
    {"JSON-like text", "%22%7D%5C%7B"},
};

// The query items the routes read.
const char* const kQueryNames[] = {
    "AT", "LocationQoS", "ST", "actorChannel", "actorId", "address", "ban", "contractId", "defaultSKUPrice",
    "deviceIds", "deviceType", "documentId", "filter", "flow", "hcOfferID", "isUsgBan", "latitude",
    "leaseSequenceNumber", "loanNumber", "longitude", "messageText", "messageType", "promoCode", "realTimeInd",
    "sequenceNumber", "storeId", "subscriberId", "tab", "timestamp", "tradeInESN", "tradeInProductId", "type",
    "zipCode", "accountId", "subscriptionId"};

// The route's template with every "{name}" given `value`; with `ownAccount`,
// "{accountId}" is the session's account, so the request gets past the
// account check to the other ids (likewise the query's account items).
std::string filledIn(const std::string& pathTemplate, const std::string& value, const std::string* ownAccount) {
    static const std::regex parameter(R"(\{([A-Za-z]+)\})");
    std::string out;
    auto last = pathTemplate.cbegin();
    for (std::sregex_iterator it(pathTemplate.begin(), pathTemplate.end(), parameter), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        out += ownAccount && (*it)[1] == "accountId" ? *ownAccount : value;
        last = (*it)[0].second;
    }
    out.append(last, pathTemplate.cend());
    return out;
}

std::string hostileQuery(const std::string& value, const std::string* ownAccount) {
    std::string query;
    for (const std::string name : kQueryNames) {
        const bool account = name == "accountId" || name == "ban";
        query += (query.empty() ? "?" : "&") + name + "=" + (ownAccount && account ? *ownAccount : value);
    }
    return query;
}

class SandboxHostileRequests : public sandboxtest::AccountRoutesFixture {
protected:
    // Whether a plain request still gets its normal answer.
    bool stillServes() {
        auto res = get("/content/app/i18n/veltro/ios/config/en_us.json");
        return res && res->status == 200;
    }
};

// Every route, given each hostile id in every path parameter and every query
// item it reads, answers: none throws, a JSON answer is valid JSON (an echoed
// id has its stray bytes replaced), and the Sandbox goes on serving.
TEST_F(SandboxHostileRequests, EveryRouteAnswersHostileIdsAndKeepsServing) {
    const std::string ownAccount = "100000001";
    const auto routes = server().routes();
    bool sawDeviceDetails = false;
    for (const auto& route : routes) {
        const bool hasParameters = route.pathTemplate.find('{') != std::string::npos;
        sawDeviceDetails = sawDeviceDetails || route.pathTemplate == "/etc/devices.getDeviceDetails.ensembleId.{id}.json";
        for (const auto& [name, value] : kHostileIds) {
            for (const std::string* account : {static_cast<const std::string*>(nullptr), &ownAccount}) {
                const std::string target =
                    filledIn(route.pathTemplate, value, account) + hostileQuery(value, account);
                SCOPED_TRACE(route.method + " " + route.pathTemplate + " with " + name);
                auto res = send(route.method, target, "{}");
                ASSERT_TRUE(res) << "no answer";
                EXPECT_LT(res->status, 500) << res->body;
                if (res->get_header_value("Content-Type").rfind("application/json", 0) == 0 && !res->body.empty()) {
                    EXPECT_FALSE(nlohmann::json::parse(res->body, nullptr, false).is_discarded()) << res->body;
                }
            }
            if (!hasParameters) break;  // the query alone: once is enough
        }
    }
    EXPECT_TRUE(sawDeviceDetails);
    EXPECT_TRUE(stillServes());
}

TEST_F(SandboxHostileRequests, AnEchoedIdThatIsNotUtf8IsAnsweredWithItsBytesReplaced) {
    auto res = get("/etc/devices.getDeviceDetails.ensembleId.%FF.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 404);
    const auto body = nlohmann::json::parse(res->body, nullptr, false);
    ASSERT_FALSE(body.is_discarded()) << res->body;
    EXPECT_EQ(body["errors"][0]["message"], "No content has this id: \xef\xbf\xbd");
    EXPECT_TRUE(stillServes());
}

// A route that throws anyway answers 500 with the gateway's error envelope,
// over HTTP and when asked in process, and the next request is served.
TEST_F(SandboxHostileRequests, ARouteThatThrowsAnswers500AndTheServerGoesOn) {
    const std::pair<std::string, std::function<void()>> failures[] = {
        {"/standard-exception", [] { throw std::runtime_error("route failed"); }},
        {"/anything-else", [] { throw 42; }},
    };
    for (const auto& [path, fail] : failures) {
        SCOPED_TRACE(path);
        server().addRoute({"GET", path + "/{id}", sandbox::ServerKind::Content, false, "",
                           [fail = fail](const sandbox::RouteCall&) -> sandbox::SandboxResponse {
                               fail();
                               return {};
                           }});
        auto res = get(path + "/1");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 500);
        EXPECT_EQ(errorCode(res->body), "500_INTERNAL_SERVER_ERROR");
        const auto inProcess = server().handle({"GET", path + "/2", {}, ""});
        EXPECT_EQ(inProcess.status, 500);
        EXPECT_EQ(errorCode(inProcess.body), "500_INTERNAL_SERVER_ERROR");
        EXPECT_TRUE(stillServes());
    }
}

// A request line longer than 8 KB ("GET ", the target, " HTTP/1.1" and the
// line's end) is answered 414 URI Too Long, over HTTP as when asked in
// process; one at the limit is served, and so is the next request.
TEST_F(SandboxHostileRequests, ARequestLineBeyondEightKilobytesIsAnswered414) {
    const std::string prefix = "/rsrc/veltro/sellabledevices/v1/devices.getMultiDeviceDetails.ensembleId.";
    const auto target = [&](std::size_t lineLength) {
        const std::size_t around = std::string("GET ").size() + prefix.size() + std::string(".json HTTP/1.1\r\n").size();
        return prefix + std::string(lineLength - around, 'A') + ".json";
    };
    const std::pair<std::size_t, int> cases[] = {{8192, 404}, {8193, 414}, {20000, 414}};
    for (const auto& [lineLength, status] : cases) {
        SCOPED_TRACE(lineLength);
        auto res = get(target(lineLength));
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, status);
        EXPECT_EQ(server().handle({"GET", target(lineLength), {}, ""}).status, status);
        EXPECT_TRUE(stillServes());
    }
}

} // namespace hostile_requests_tests