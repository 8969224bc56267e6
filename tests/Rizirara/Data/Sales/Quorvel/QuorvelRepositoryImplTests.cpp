/*
 * Calls the Quorvel interactor against scripted network answers and checks the links, bodies,
 * errors and cache entries that result. The calls read account, line, flow and device type from
 * shared state, which the fixture sets before a test and the tests then change to steer the
 * outcome. A call goes through run(), which drains the loop and hands back what the callbacks
 * received. The request count and the status block count tell a download from a read served by the
 * cache.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace quorvel_repository_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;
using DeviceType = ShoppingEntity::DeviceType;

constexpr const char* kAccount = "100000001";
constexpr const char* kLine = "SUB-1";

const char* kDevices =
    R"({"devices":[{"groupId":"G1","defaultProductId":"P1","products":[{"productId":"P1","defaultItemId":"ITEM-1",)"
    R"("items":[{"itemId":"ITEM-1","inventoryStatus":"IN_STOCK","contractPricings":[]}]}]}]})";

// Builds a reservation list with one entry, uid 41 for ITEM-1, in which just the status and the
// line vary. The status is written as given, so a spelling the decoder does not know can be passed
// in on purpose.
std::string reservations(const std::string& status, const std::string& line = kLine) {
    return json{{"reservations", json::array({{{"uid", 41}, {"subscriberId", line}, {"itemId", "ITEM-1"},
                                                {"deviceType", "PHONES"}, {"flow", "UPGRADE"},
                                                {"status", status}}})}}
        .dump();
}

class QuorvelTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // A list stored on disk by an earlier test would answer without a request and upset the
        // request counts, so the disk cache is emptied first.
        veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)->clean();
        use(kAccount, kLine);
        ShoppingEntity::shared()->clear();
        ShoppingEntity::startShopping(ShoppingEntity::Flow::upgrade);
        ShoppingEntity::shared()->setDeviceType(DeviceType::phones);
    }
    void TearDown() override {
        ShoppingEntity::shared()->clear();
        DomainTest::TearDown();
    }

    static void use(const std::string& account, const std::string& line) { useAccountAndLine(account, line); }

    std::string devicesURL(const std::string& flow, const std::string& type, const std::string& account) const {
        return gateway("/api/digital/mobile/v1/lumora/devices?flow=" + flow + "&deviceType=" + type + "&ban=" + account);
    }
    std::string reservationsURL(const std::string& account = kAccount) const {
        return gateway("/api/digital/mobile/v1/lumora/reservations?ban=" + account);
    }
    std::string reserveURL(const std::string& flow) const {
        return gateway("/api/digital/mobile/v1/lumora/reserve?flow=" + flow);
    }

    // Success and failure both raise calls, so calls == 1 shows that exactly one of the two
    // arrived, and arrived once. On failure value keeps its default, which is false for bool and
    // null for a pointer.
    template <typename Value>
    struct Result {
        int calls = 0;
        Value value{};
        std::shared_ptr<ErrorEntity> error;
    };

    // Turns a callback call into a plain result. Both callbacks share ownership of the result, so
    // one that fires after this method has returned still writes to live memory, though the
    // returned copy no longer shows it. The loop is drained before the copy is taken; without that
    // a network answer would be missing from it.
    template <typename Value, typename Call>
    Result<Value> run(Call call) {
        auto result = std::make_shared<Result<Value>>();
        call([result](Value value) { ++result->calls; result->value = std::move(value); },
             [result](std::shared_ptr<ErrorEntity> error) { ++result->calls; result->error = std::move(error); });
        loop->runUntilIdle();
        return *result;
    }

    Result<std::shared_ptr<DeviceListEntity>> devices() {
        return run<std::shared_ptr<DeviceListEntity>>(
            [&](auto ok, auto fail) { QuorvelInteractor().getLumoraDevices(ok, fail, countingStatusBlock()); });
    }
    Result<std::shared_ptr<LumoraReservationsEntity>> list() {
        return run<std::shared_ptr<LumoraReservationsEntity>>(
            [&](auto ok, auto fail) { QuorvelInteractor().getLumoraReservations(ok, fail, countingStatusBlock()); });
    }
    // Success gives true.
    template <typename Call>
    Result<bool> write(Call call) {
        // The success callback of a write takes no argument, so it is wrapped to deliver true; a
        // failed write leaves the value at false.
        return run<bool>([&](auto ok, auto fail) { call([ok] { ok(true); }, fail); });
    }
    Result<bool> reserve(const std::string& item, const std::string& info) {
        return write([&](auto ok, auto fail) {
            QuorvelInteractor().postLumoraReservations(item, info, ok, fail, countingStatusBlock());
        });
    }
};

TEST_F(QuorvelTest, DevicesNeedTheSessionsFlowAndDeviceType) {
    auto session = ShoppingEntity::shared();
    struct Case {
        std::optional<ShoppingEntity::Flow> flow;
        std::optional<DeviceType> type;
    };
    // The three cases are a flow without a type, a type without a flow, and neither, so each value
    // is shown to be required by itself.
    for (const Case& c : {Case{ShoppingEntity::Flow::upgrade, std::nullopt}, Case{std::nullopt, DeviceType::phones},
                          Case{std::nullopt, std::nullopt}}) {
        session->flow = c.flow;
        session->setDeviceType(c.type);
        auto result = devices();
        EXPECT_EQ(result.calls, 1);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_INTERNAL);
        // The same 999 comes back further down for an unreadable answer of status 200, so it is
        // not a status taken from the server.
        EXPECT_EQ(result.error->statusCode, 999);
        EXPECT_FALSE(result.error->code);
    }
    EXPECT_EQ(fake->requestCount(), 0u);
    // The refusal comes before the status block is run, so a caller's progress display is not
    // started for a call that sends nothing.
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(QuorvelTest, DevicesAreKeyedByFlowAndTypeOnlyAndKeptForTheSalesLifetime) {
    fake->script(devicesURL("UPGRADE", "PHONES", kAccount), Answer::respond(200, kDevices));
    auto first = devices();
    ASSERT_TRUE(first.value && first.value->devices);
    EXPECT_EQ(first.value->devices->at(0).groupID, "G1");
    EXPECT_EQ(fake->lastRequest()->method, "GET");

    // Another account gets the same list from the cache, at once.
    use("100000002", "SUB-9");
    // The link carries the account but the cache key does not: flow and type alone make it, here
    // UPGRADEPHONES. No phones answer is scripted for account 100000002, and the request count
    // stays at 1.
    EXPECT_TRUE(devices().value);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // Another device type is a list of its own.
    ShoppingEntity::shared()->setDeviceType(DeviceType::watch);
    // The watch type travels as WEARABLES in the link. The empty device list is a valid answer and
    // is told apart from the phones list by its size.
    fake->script(devicesURL("UPGRADE", "WEARABLES", "100000002"), Answer::respond(200, R"({"devices":[]})"));
    EXPECT_TRUE(devices().value->devices->empty());
    EXPECT_EQ(fake->requestCount(), 2u);

    // The sales gateway lifetime (300 s here), not the plain gateway one (600 s).
    loop->advance(301);
    EXPECT_TRUE(devices().value);
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(QuorvelTest, UndecodableAnswersAndGatewayErrors) {
    captureDebugLog();
    // The two bodies are handed out in turn, one for each request. The decoder is strict about
    // case: "reserved" is refused and "Reserved" is read.
    fake->script(reservationsURL(), {Answer::respond(200, reservations("reserved")),
                                     Answer::respond(200, reservations("Reserved"))});
    auto bad = list();
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(bad.error->statusCode, 999);
    // The reservation reads tell an unreadable answer by their error alone.
    EXPECT_EQ(joinedLog().find("Could not create entity"), std::string::npos) << joinedLog();
    // The unreadable body was not stored, which is why the next call goes out again and receives
    // the second scripted answer instead of failing on the first one once more.
    EXPECT_FALSE(GatewayCache::load(CacheNames::lumoraReservations, kAccount));
    ASSERT_TRUE(list().value);
    EXPECT_TRUE(GatewayCache::load(CacheNames::lumoraReservations, kAccount));

    // A sales error body is read as the sales services write it.
    fake->script(devicesURL("UPGRADE", "PHONES", kAccount),
                 Answer::respond(400, R"({"error":{"errors":[{"code":"QV_CLOSED","message":"Closed"}]}})"));
    auto failed = devices();
    ASSERT_TRUE(failed.error);
    // Code and message are dug out of the entry nested under error.errors, while the status is the
    // one of the HTTP answer.
    EXPECT_EQ(failed.error->code, "QV_CLOSED");
    EXPECT_EQ(failed.error->message, "Closed");
    EXPECT_EQ(failed.error->statusCode, 400);
    EXPECT_EQ(failed.error->errorConstant, ErrorConstants::error_EXTERNAL);
}

TEST_F(QuorvelTest, TheThreeWritesShareOneBodyAndDifferByMethodAndFlow) {
    // The prefix covers the reserve link with whatever flow is in its query. The body is not JSON
    // on purpose: a write is judged by its status alone, so trying to decode the answer would make
    // these calls fail.
    fake->scriptPrefix(gateway("/api/digital/mobile/v1/lumora/reserve"), Answer::respond(200, "not json"));
    EXPECT_TRUE(reserve("ITEM-1", "Phone+128GB+Blue").value);
    EXPECT_TRUE(write([](auto ok, auto fail) {
                    QuorvelInteractor().putLumoraReservations(41, "ITEM-2", "Phone+256GB+Red", ok, fail, nullptr);
                }).value);
    // Cancel takes its flow from the caller, also when the session has none.
    ShoppingEntity::shared()->clear();
    SubscriberRepositoryImpl().setCurrentSubscriberId("");
    EXPECT_TRUE(write([](auto ok, auto fail) {
                    QuorvelInteractor().deleteLumoraReservations(ShoppingEntity::Flow::grossAdd, 42, "ITEM-3", "++",
                                                                 ok, fail, nullptr);
                }).value);

    auto sent = fake->requests();
    // The loop below indexes the expected table by request number, so the count has to match
    // before it starts.
    ASSERT_EQ(sent.size(), 3u);
    // The writes go to one path and carry their flow in the query. PUT and DELETE name an existing
    // reservation by its uid, which POST has no use for and must leave out, since the bodies are
    // compared whole.
    struct Expected {
        const char* method;
        const char* flow;
        json body;
    };
    const Expected expected[] = {
        {"POST", "UPGRADE",
         {{"ban", kAccount}, {"itemId", "ITEM-1"}, {"subscriberId", kLine}, {"deviceInfo", "Phone+128GB+Blue"}}},
        {"PUT", "UPGRADE",
         {{"ban", kAccount}, {"itemId", "ITEM-2"}, {"subscriberId", kLine}, {"uid", 41},
          {"deviceInfo", "Phone+256GB+Red"}}},
        {"DELETE", "GROSS_ADD",
         {{"ban", kAccount}, {"itemId", "ITEM-3"}, {"subscriberId", ""}, {"uid", 42}, {"deviceInfo", "++"}}},
    };
    for (std::size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].method, expected[i].method);
        EXPECT_EQ(sent[i].url, reserveURL(expected[i].flow));
        ASSERT_TRUE(sent[i].body);
        // Both sides are compared as parsed JSON, so key order and spacing do not matter, while
        // the plus signs of the device text have to arrive unchanged.
        EXPECT_EQ(json::parse(*sent[i].body), expected[i].body) << *sent[i].body;
        EXPECT_EQ(SentRequests::header(sent[i], "Content-Type"), "application/json");
    }
}

TEST_F(QuorvelTest, WritesThatCannotBeMadeFailBeforeSending) {
    // An ASSERT inside a lambda leaves just the lambda. That is enough to guard the two lines that
    // read the error, but the test itself goes on with the next write.
    auto expectInternal = [&](const Result<bool>& result) {
        EXPECT_EQ(result.calls, 1);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_INTERNAL);
    };
    // The byte C3 opens a two-byte UTF-8 sequence and nothing follows it, so the text is not valid
    // UTF-8 and cannot be put into a JSON body.
    expectInternal(reserve("ITEM-1", "bad \xC3"));
    // From here on the text is good and the missing flow is what stops the write. Delete is not
    // tried, because it takes its flow as an argument and works without one in the session.
    ShoppingEntity::shared()->flow.reset();
    expectInternal(reserve("ITEM-1", "ok"));
    expectInternal(write([](auto ok, auto fail) {
        // This block runs its work at once and counts nothing, so the zero checked below speaks
        // for the two reserve calls.
        QuorvelInteractor().putLumoraReservations(41, "ITEM-1", "ok", ok, fail, [](auto work) { work(); });
    }));
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(QuorvelTest, ASuccessfulWriteDropsTheReservationsAndTheCallsToAction) {
    fake->script(reservationsURL(), Answer::respond(200, reservations("Reserved")));
    fake->script(devicesURL("UPGRADE", "PHONES", kAccount), Answer::respond(200, kDevices));
    ASSERT_TRUE(list().value);
    ASSERT_TRUE(devices().value);
    // Two entries are planted for the line without a download: the calls to action, which a
    // successful write has to drop, and the services, which it has to leave alone.
    GatewayCache::saveBody(CacheNames::CTA, "SUB-1", R"({"cta":[]})");
    GatewayCache::saveBody(CacheNames::allServices, "SUB-1", R"({})");

    // A refused reservation leaves every entry.
    fake->script(reserveURL("UPGRADE"), Answer::respond(409, R"({"code":"QV_LIMIT","message":"One per line"})"));
    auto refused = reserve("ITEM-1", "info");
    ASSERT_TRUE(refused.error);
    // This error body is flat, without the error.errors nesting of the refused device list in the
    // earlier test, and its code is read all the same.
    EXPECT_EQ(refused.error->code, "QV_LIMIT");
    EXPECT_TRUE(GatewayCache::load(CacheNames::lumoraReservations, kAccount));
    EXPECT_TRUE(GatewayCache::load(CacheNames::CTA, "SUB-1"));

    // Scripting the same link again replaces the 409. A 201 with no body counts as success, in
    // line with writes being judged by status.
    fake->script(reserveURL("UPGRADE"), Answer::respond(201, ""));
    EXPECT_TRUE(reserve("ITEM-1", "info").value);
    EXPECT_FALSE(GatewayCache::load(CacheNames::lumoraReservations, kAccount));
    EXPECT_FALSE(GatewayCache::load(CacheNames::CTA, "SUB-1"));
    EXPECT_TRUE(GatewayCache::load(CacheNames::allServices, "SUB-1"));
    // The device list is kept under flow and type, not under account or line, and a reservation
    // does not drop it.
    EXPECT_TRUE(GatewayCache::load(CacheNames::lumoraLookupDevices, "UPGRADEPHONES"));

    // Earlier calls have already run the status block, so the growth is measured rather than the
    // total. One more run means the list was downloaded again and not taken from the cache.
    const int before = statusBlockCalls;
    ASSERT_TRUE(list().value);
    EXPECT_EQ(statusBlockCalls, before + 1);
}

TEST_F(QuorvelTest, OnlyReservedCountsForTheQuestions) {
    struct Case {
        std::string body;
        bool line;
        bool account;
    };
    json noLine = json::parse(reservations("Reserved"));
    noLine["reservations"][0].erase("subscriberId");
    // The two flags are the expected answers for the line SUB-1 and for the account. A reserved
    // entry without a line, or for SUB-2, counts for the account alone; "sub-1" does too, because
    // line ids are compared with their case. InProgress and Confirmed count for neither.
    const Case cases[] = {
        {R"({"reservations":[]})", false, false},
        {reservations("Reserved"), true, true},
        {reservations("InProgress"), false, false},
        {reservations("Confirmed"), false, false},
        {noLine.dump(), false, true},
        {reservations("Reserved", "sub-1"), false, true},
        {reservations("Reserved", "SUB-2"), false, true},
    };
    for (const auto& c : cases) {
        // The list stored by the previous case would otherwise answer this one, and its new body
        // would never be fetched.
        GatewayCache::clear(CacheNames::lumoraReservations, kAccount);
        fake->script(reservationsURL(), Answer::respond(200, c.body));
        auto line = run<bool>([&](auto ok, auto fail) {
            QuorvelInteractor().subscriberHasReservations(kLine, ok, fail, countingStatusBlock());
        });
        // The second question is answered from the cached list.
        const std::size_t requests = fake->requestCount();
        auto account = run<bool>([&](auto ok, auto fail) {
            QuorvelInteractor().accountHasReservations(ok, fail, countingStatusBlock());
        });
        EXPECT_EQ(fake->requestCount(), requests);
        EXPECT_EQ(line.value, c.line) << c.body;
        EXPECT_EQ(account.value, c.account) << c.body;
    }

    GatewayCache::clear(CacheNames::lumoraReservations, kAccount);
    fake->script(reservationsURL(), Answer::respond(500, R"({"code":"500","message":"Down"})"));
    auto failed = run<bool>([&](auto ok, auto fail) {
        QuorvelInteractor().accountHasReservations(ok, fail, countingStatusBlock());
    });
    // A list that cannot be loaded ends in one failure with the server's message; it is not turned
    // into the answer false, which would read as no reservations.
    EXPECT_EQ(failed.calls, 1);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->message, "Down");
}

} // namespace quorvel_repository_impl_tests
} // namespace rizirara::testing
