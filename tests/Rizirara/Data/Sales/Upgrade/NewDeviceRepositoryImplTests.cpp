/*
 * Checks the new device reads against scripted answers: the URLs and headers they send, which
 * values separate their cache entries, and how failures and undecodable bodies reach the caller.
 * The factory methods bind the arguments of a read into a Call, and run() executes it, drains the
 * loop and returns the collected Outcome. The flow is taken from the shared ShoppingEntity and the
 * account and line from the fixture, so tests change them between runs. Whether the request count
 * grows tells a gateway read from a cached one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/NewDevice/NewDeviceInteractorImpl.hpp"
#include "tests/Rizirara/support/CurrentLine.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/Rizirara/support/SentRequests.hpp"

namespace rizirara::testing {
namespace new_device_repository_impl_tests {

using nlohmann::json;
using veltro::ErrorConstants;
using Flow = ShoppingEntity::Flow;
using DeviceType = ShoppingEntity::DeviceType;

constexpr const char* kAccount = "100000001";
constexpr const char* kLine = "SUB-1";

// One group with one product, reduced to the ids these tests need.
const std::string kTopDevices =
    json{{"topDevices", json::array({{{"groupId", "G1"}, {"defaultProductId", "P1"},
                                      {"products", json::array({{{"productId", "P1"}, {"defaultItemId", "I1"}}})}}})}}
        .dump();

// Two products; the group's default is the second.
const std::string kAllProducts =
    json{{"deviceDetails",
          json::array({{{"groupId", "G1"},
                        {"defaultProductId", "P256"},
                        {"products", json::array({{{"productId", "P128"}, {"items", json::array({{{"itemId", "I1"}}})}},
                                                  {{"productId", "P256"}, {"items", json::array({{{"itemId", "I2"}}})}}})}}})}}
        .dump();

// One group with one fully described item, shared by the item lookup and the device list.
json itemGroup() {
    // Both discounts are null and still have to decode. The contract id C24 is what a later test
    // looks for, to show that the nested pricing was read.
    const json pricing = {{"contractInfo", {{"contractId", "C24"}, {"tradeInRequired", false}}},
                          {"macDiscounts", nullptr},
                          {"nonMACDiscounts", nullptr},
                          {"todaysTotal", 0},
                          {"baseMonthlyPayment", 30.5},
                          {"finalMonthlyPayment", 25.5}};
    // The lists are spelled out with json::array because nlohmann turns a braced list made up of
    // string-keyed pairs into an object.
    return {{"groupId", "G1"},
            {"defaultProductId", "P1"},
            {"products", json::array({{{"productId", "P1"},
                                       {"defaultItemId", "I1"},
                                       {"items", json::array({{{"itemId", "I1"},
                                                               {"inventoryStatus", "IN_STOCK"},
                                                               {"contractPricings", json::array({pricing})}}})}}})}};
}
// The same group is wrapped under the two keys the reads expect: deviceDetails for an item lookup
// and devices for the device list. Both strings are built at start-up from itemGroup().
const std::string kItem = json{{"deviceDetails", json::array({itemGroup()})}}.dump();
const std::string kDevices = json{{"devices", json::array({itemGroup()})}}.dump();

class NewDeviceRepositoryTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        use(kAccount, kLine);
        // The session is shared by the whole process, so it is emptied before the upgrade flow
        // starts; clearing it afterwards would undo the start.
        ShoppingEntity::shared()->clear();
        ShoppingEntity::startShopping(Flow::upgrade);
    }
    // Leaves no flow or campaign behind for the next test in the same process.
    void TearDown() override {
        ShoppingEntity::shared()->clear();
        DomainTest::TearDown();
    }

    static void use(const std::string& account, const std::string& line) { useAccountAndLine(account, line); }

    // Counts callbacks instead of setting flags, so a callback that runs twice, or a success
    // together with a failure, becomes visible.
    struct Outcome {
        int successes = 0;
        // Holds whichever record type the read produced; a test casts it back to the type that
        // belongs to that read.
        std::shared_ptr<void> record;
        std::shared_ptr<ErrorEntity> error;
        int failures = 0;
    };

    // Runs one interactor call with a counting status block.
    using Call = std::function<void(NewDeviceInteractorImpl&, std::function<void(std::shared_ptr<void>)>,
                                    FailureBlock, ShowStatusBlock)>;
    // The callbacks share ownership of the outcome, so one kept beyond this call would still write
    // to live memory. The interactor is a local that stays alive until the loop is idle, and the
    // caller gets a copy of the outcome.
    Outcome run(const Call& call) {
        auto outcome = std::make_shared<Outcome>();
        NewDeviceInteractorImpl interactor;
        call(
            interactor,
            [outcome](std::shared_ptr<void> record) {
                ++outcome->successes;
                outcome->record = std::move(record);
            },
            [outcome](std::shared_ptr<ErrorEntity> error) {
                ++outcome->failures;
                outcome->error = std::move(error);
            },
            countingStatusBlock());
        loop->runUntilIdle();
        return *outcome;
    }

    // The factories capture their arguments by value because the Call runs only after the factory
    // has returned.
    static Call topDevices(std::string platform) {
        return [platform](auto& i, auto ok, auto fail, auto status) { i.getLookupDevices(platform, ok, fail, status); };
    }
    static Call allProducts(std::string item, bool portIn) {
        return [item, portIn](auto& i, auto ok, auto fail, auto status) {
            i.getAllLookupProducts(item, portIn, ok, fail, status);
        };
    }
    // Yields the group's default product alone, where allProducts yields the whole answer.
    static Call defaultProduct(std::string item) {
        return [item](auto& i, auto ok, auto fail, auto status) { i.getLookupProducts(item, true, ok, fail, status); };
    }
    static Call lookupItem(std::string item, std::string corp, bool portIn) {
        return [item, corp, portIn](auto& i, auto ok, auto fail, auto status) {
            i.getLookupItem(item, corp, portIn, ok, fail, status);
        };
    }
    static Call devices(DeviceType type, std::string filter) {
        return [type, filter](auto& i, auto ok, auto fail, auto status) { i.getDevices(type, filter, ok, fail, status); };
    }
};

TEST_F(NewDeviceRepositoryTest, WithoutAFlowEveryReadFailsAtOnce) {
    // SetUp has already started the upgrade flow. Once this campaign is set, all five reads are
    // expected to fail with an internal error.
    ShoppingEntity::setCampaign(ShoppingEntity::Campaign::preOrder);
    for (const auto& call : {topDevices("IOS"), allProducts("I1", true), defaultProduct("I1"),
                             lookupItem("I1", "", true), devices(DeviceType::phones, "all")}) {
        auto outcome = run(call);
        EXPECT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.successes, 0);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_INTERNAL);
    }
    // Checked once after the loop, so it covers all five reads together.
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(NewDeviceRepositoryTest, RequestsCarryTheFlowsParametersAndTheVersionHeader) {
    // Spells out the value of kAccount, so the two must be changed together.
    const std::string base = "/api/digital/lookup/accounts/100000001";
    struct Case {
        Flow flow;
        Call call;
        std::string url;
    };
    // URLs are compared as whole strings, so parameter order counts. For products and items, the
    // upgrade flow sends subscriberId and leaves the port-in argument out, while gross add sends
    // portInIntent and no subscriberId. Top devices carry the line in the path in both flows. An
    // empty corpId is still sent, as corpId= with nothing after it.
    const Case cases[] = {
        {Flow::upgrade, topDevices("IOS"),
         base + "/subscriptions/SUB-1/selecttopdevices?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=UPGRADE"
                "&platformType=IOS"},
        {Flow::grossAdd, topDevices("IOS"),
         base + "/subscriptions/SUB-1/selecttopdevices?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=GROSS_ADD"
                "&platformType=IOS"},
        {Flow::upgrade, allProducts("I1", false),
         base + "/devices/deviceitems/I1?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=UPGRADE&subscriberId=SUB-1"},
        {Flow::grossAdd, allProducts("I1", false),
         base + "/devices/deviceitems/I1?nonDefaultItems=true&defaultSKUPrice=NO_PRICING&flow=GROSS_ADD&portInIntent=false"},
        {Flow::upgrade, lookupItem("I1", "", true),
         base + "/devices/deviceitems/I1?nonDefaultItems=false&defaultSKUPrice=ALL_PRICING&flow=UPGRADE&promos=false"
                "&corpId=&subscriberId=SUB-1"},
        {Flow::grossAdd, lookupItem("I1", "CORP", true),
         base + "/devices/deviceitems/I1?nonDefaultItems=false&defaultSKUPrice=ALL_PRICING&flow=GROSS_ADD&promos=false"
                "&corpId=CORP&portInIntent=true"},
        {Flow::upgrade, devices(DeviceType::tablets, "apple"),
         base + "/devices?filter=apple&flow=UPGRADE&subscriberId=SUB-1&deviceType=TABLETS"},
        {Flow::grossAdd, devices(DeviceType::tablets, "apple"),
         base + "/devices?filter=apple&flow=GROSS_ADD&deviceType=TABLETS"},
        // Values cannot change the shape of the URL.
        {Flow::grossAdd, lookupItem("I/1?x", "a&corpId=b", true),
         base + "/devices/deviceitems/I%2F1%3Fx?nonDefaultItems=false&defaultSKUPrice=ALL_PRICING&flow=GROSS_ADD"
                "&promos=false&corpId=a%26corpId%3Db&portInIntent=true"},
        {Flow::grossAdd, devices(DeviceType::phones, "a&b=c"),
         base + "/devices?filter=a%26b%3Dc&flow=GROSS_ADD&deviceType=PHONES"},
    };
    for (const auto& c : cases) {
        ShoppingEntity::startShopping(c.flow);
        // The outcome is ignored, as only the request that was sent matters here.
        run(c.call);
        // Stops the test before back() is called on an empty list.
        ASSERT_GT(fake->requestCount(), 0u);
        const auto request = fake->requests().back();
        EXPECT_EQ(request.url, gateway(c.url));
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(SentRequests::header(request, "version"), "v2") << c.url;
        // A plain JSON read: neither signed nor carrying the bot sensor's reading.
        EXPECT_EQ(SentRequests::header(request, "Content-Type"), "application/json") << c.url;
        EXPECT_FALSE(SentRequests::header(request, "authorization")) << c.url;
        EXPECT_FALSE(SentRequests::header(request, "X-acf-sensor-data")) << c.url;
        EXPECT_FALSE(request.body && !request.body->empty()) << c.url;
    }
}

TEST_F(NewDeviceRepositoryTest, AnswersAreCachedPerAccountLineFlowAndPlatform) {
    // One answer for every path under the lookup prefix, so reads with different parameters differ
    // only in whether they are sent.
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kTopDevices));
    auto first = run(topDevices("IOS"));
    ASSERT_EQ(first.successes, 1);
    EXPECT_EQ(std::static_pointer_cast<SalesDevicesEntity>(first.record)->deviceList.at(0)->groupId, "G1");
    EXPECT_EQ(statusBlockCalls, 1);

    // The same read answers at once, without the status block.
    auto again = std::make_shared<int>(0);
    // The loop is not run between this call and the check of the counter, so the callback must
    // fire before getLookupDevices returns. The failure block is null because a kept answer has no
    // use for it.
    NewDeviceInteractorImpl().getLookupDevices(
        "IOS", [again](auto) { ++*again; }, nullptr, countingStatusBlock());
    EXPECT_EQ(*again, 1);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // From here one value changes at a time: the platform, then the flow, then the account. Each
    // adds one request, taking the count from 1 to 4.
    run(topDevices("ANDROID"));
    EXPECT_EQ(fake->requestCount(), 2u);
    ShoppingEntity::startShopping(Flow::grossAdd);
    run(topDevices("IOS"));
    EXPECT_EQ(fake->requestCount(), 3u);
    use("100000002", kLine);
    run(topDevices("IOS"));
    EXPECT_EQ(fake->requestCount(), 4u);
}

TEST_F(NewDeviceRepositoryTest, ProductsAreSharedAcrossFlowsButNotPortInIntents) {
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kAllProducts));
    EXPECT_EQ(run(allProducts("I1", true)).successes, 1);
    ShoppingEntity::startShopping(Flow::grossAdd);
    // The two flows build different URLs for this read, yet the second is answered from the entry
    // the first one kept, so the flow is not part of the key.
    EXPECT_EQ(run(allProducts("I1", true)).successes, 1);
    EXPECT_EQ(fake->requestCount(), 1u);
    // Only the port-in argument differs from the read above, and that is enough for a separate
    // entry.
    EXPECT_EQ(run(allProducts("I1", false)).successes, 1);
    EXPECT_EQ(fake->requestCount(), 2u);

    // The default product comes from the same entry, even when it is not the first.
    auto product = run(defaultProduct("I1"));
    ASSERT_EQ(product.successes, 1);
    // Taking the first product would give P128.
    EXPECT_EQ(std::static_pointer_cast<SalesProductEntity>(product.record)->productId, "P256");
    EXPECT_EQ(fake->requestCount(), 2u);
}

// Item 3 of line 12 and item 31 of line 2 are different reads, though their ids
// run together into the same text: neither is answered with the other's entry.
TEST_F(NewDeviceRepositoryTest, ReadsWhoseIdsRunTogetherAreKeptApart) {
    // The body pointers refer to strings at namespace scope, which outlive the cases.
    struct Case {
        const char* name;
        const char* body;
        std::function<Call(std::string)> read;
    };
    const std::vector<Case> cases = {
        {"all products", kAllProducts.c_str(), [](std::string item) { return allProducts(item, true); }},
        {"one item", kItem.c_str(), [](std::string item) { return lookupItem(item, "", true); }},
    };
    for (const auto& c : cases) {
        // Resets the recorded requests so that each case counts from zero.
        fake->clearRequests();
        fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, c.body));
        use(kAccount, "12");
        EXPECT_EQ(run(c.read("3")).successes, 1) << c.name;
        use(kAccount, "2");
        EXPECT_EQ(run(c.read("31")).successes, 1) << c.name;
        ASSERT_EQ(fake->requestCount(), 2u) << c.name;
        // The last request names item 31, so the second read asked for its own item.
        EXPECT_NE(fake->requests().back().url.find("/deviceitems/31?"), std::string::npos) << c.name;
    }
}

TEST_F(NewDeviceRepositoryTest, AGroupWithoutItsDefaultProductIsAParserError) {
    json body = json::parse(kAllProducts);
    // The body still decodes as JSON, but the group now names P512 while its products are P128 and
    // P256. The read must fail and not fall back to another product.
    body["deviceDetails"][0]["defaultProductId"] = "P512";
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, body.dump()));
    auto outcome = run(defaultProduct("I1"));
    EXPECT_EQ(outcome.successes, 0);
    ASSERT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER);
}

TEST_F(NewDeviceRepositoryTest, UndecodableAnswersFailAndAreNotKept) {
    captureDebugLog();
    // The flag tells whether the read writes the "Could not create entity" message; of the four,
    // the device list does not.
    struct Case {
        Call call;
        bool logs;
    };
    for (const Case& c : {Case{topDevices("IOS"), true}, Case{allProducts("I1", true), true},
                          Case{lookupItem("I1", "", true), true}, Case{devices(DeviceType::phones, "all"), false}}) {
        // Script and log are cleared on each pass, otherwise a message from an earlier read would
        // satisfy the log check of a later one.
        fake->clearScript();
        log.clear();
        // One body is wrong for every read: topDevices is absent, deviceDetails is empty, and
        // devices is an object instead of a list.
        fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, R"({"deviceDetails":[],"devices":{}})"));
        const auto before = fake->requestCount();
        auto outcome = run(c.call);
        ASSERT_EQ(outcome.failures, 1);
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER);
        // The gateway answered with status 200, so there is no error code of its own to pass on.
        EXPECT_FALSE(outcome.error->code);
        EXPECT_EQ(joinedLog().find("Could not create entity") != std::string::npos, c.logs) << joinedLog();
        run(c.call);
        // Both runs reach the gateway, which shows that the first bad answer was not kept.
        EXPECT_EQ(fake->requestCount(), before + 2);
    }
    // A good answer after a bad one is kept.
    fake->clearScript();
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kItem));
    auto item = run(lookupItem("I1", "", true));
    ASSERT_EQ(item.successes, 1);
    EXPECT_EQ(std::static_pointer_cast<SalesItemEntity>(item.record)->deviceDetails.product.item.contractPricings.at(0)
                  .contractInfo.contractID,
              "C24");
    const auto count = fake->requestCount();
    run(lookupItem("I1", "", true));
    run(lookupItem("I1", "", false));
    // The repeat with true is answered from the cache, and only the one with false sends a
    // request. The port-in argument separates entries even in the upgrade flow, whose item URL
    // does not carry it.
    EXPECT_EQ(fake->requestCount(), count + 1);
}

TEST_F(NewDeviceRepositoryTest, FailuresReadTheSalesErrorBody) {
    // The code and message sit in the first element of error.errors, and the error entity must
    // take its code from there.
    fake->scriptPrefix(gateway("/api/digital/lookup/"),
                       Answer::respond(400, R"({"error":{"errors":[{"code":"ITEM_NOT_FOUND","message":"No such item"}]}})"));
    auto outcome = run(devices(DeviceType::phones, "all"));
    ASSERT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.error->statusCode, 400);
    EXPECT_EQ(outcome.error->code, "ITEM_NOT_FOUND");
    fake->clearScript();
    fake->scriptPrefix(gateway("/api/digital/lookup/"), Answer::respond(200, kDevices));
    // The same read now succeeds, so the earlier failure was not kept as an answer.
    auto list = run(devices(DeviceType::phones, "all"));
    ASSERT_EQ(list.successes, 1);
    EXPECT_EQ(std::static_pointer_cast<DeviceListEntity>(list.record)->devices->at(0).groupID, "G1");
}

} // namespace new_device_repository_impl_tests
} // namespace rizirara::testing
