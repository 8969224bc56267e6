#include <gtest/gtest.h>

#include "tests/Sandbox/SandboxServerFixture.hpp"
#include "tests/support/NestedJSON.hpp"

namespace collection_routes_tests {

using nlohmann::json;

constexpr const char* kDocument = "/content/app/i18n/veltro/any/ios-prod/en_us.json";

json envelope(const std::vector<std::string>& subscribers, const std::string& type = "locationData") {
    json events = json::array();
    for (const auto& subscriber : subscribers) {
        events.push_back({{"coreData", {{"appSubscriberId", subscriber}, {"dataType", type}}},
                          {type, {{"lastCaptureUtcOffset", "0"}}}});
    }
    return {{"producerName", "LocationSDK"}, {"producerEvents", events}};
}

class SandboxCollectionRoutes : public sandboxtest::SandboxServerFixture {
protected:
    void SetUp() override {
        SandboxServerFixture::SetUp();
        options.fixturesDir = sandbox::SandboxOptions::defaultFixturesDir();
        options.keys.reset();
    }
};

TEST_F(SandboxCollectionRoutes, TheConfigurationNamesThisServersEndpoints) {
    auto res = get(kDocument);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    auto document = json::parse(res->body);
    const std::string origin = server().baseUrl();
    for (const char* section : {"locationDataConfig", "deviceAndUserDataConfig", "userActivitiesDataConfig"}) {
        EXPECT_TRUE(document[section].is_object()) << section;
    }
    EXPECT_EQ(document["locationCollectionEndpoint"], origin + "/collect/locationData");
    EXPECT_EQ(document["userDataCollectionEndpoint"], origin + "/collect/deviceAndUser");
    EXPECT_EQ(document["userActivitiesCollectionEndpoint"], origin + "/collect/userActivities");
    EXPECT_EQ(document["locationCollectDataInterval"], "60");
}

TEST_F(SandboxCollectionRoutes, EveryAcceptedUploadIsRecordedWithItsSubscribers) {
    auto res = post("/collect/locationData", envelope({"sub-A", "sub-A"}).dump());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    res = post("/collect/userActivities", envelope({"sub-B"}, "userActivities").dump());
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);

    auto batches = server().collectionBatches().all();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].dataType, "locationData");
    EXPECT_EQ(batches[0].subscriberIds, (std::vector<std::string>{"sub-A", "sub-A"}));
    EXPECT_EQ(batches[1].subscriberIds, std::vector<std::string>{"sub-B"});
    EXPECT_EQ(server().collectionBatches().ofType("userActivities").size(), 1u);
    auto listed = get("/__sandbox/collection-batches");
    ASSERT_TRUE(listed);
    EXPECT_EQ(json::parse(listed->body),
              json::parse(R"([{"dataType": "locationData", "subscriberIds": ["sub-A", "sub-A"]},
                              {"dataType": "userActivities", "subscriberIds": ["sub-B"]}])"));

    server().reset();
    EXPECT_EQ(server().collectionBatches().count(), 0u);
}

TEST_F(SandboxCollectionRoutes, MalformedUploadsAreRefusedAndNotRecorded) {
    struct Case {
        const char* target;
        std::string body;
        int status;
    };
    // An envelope of the right shape whose event carries deeply nested arrays;
    // no token is needed to send it.
    const std::string deep = R"({"producerEvents":[{"coreData":{},"locationData":)" +
                             testsupport::nestedArrays(testsupport::kStackBreakingDepth) + "}]}";
    const Case cases[] = {
        {"/collect/locationData", deep, 400},
        {"/collect/locationData", "not json", 400},
        {"/collect/locationData", json::array().dump(), 400},
        {"/collect/locationData", json({{"producerEvents", "none"}}).dump(), 400},
        {"/collect/locationData", envelope({"sub-A"}, "deviceAndUser").dump(), 400},
        {"/collect/somethingElse", envelope({"sub-A"}).dump(), 404},
    };
    for (const auto& c : cases) {
        auto res = post(c.target, c.body);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << c.body.substr(0, 80);
    }
    EXPECT_EQ(server().collectionBatches().count(), 0u);
    auto still = post("/collect/locationData", envelope({"sub-A"}).dump());
    ASSERT_TRUE(still) << "the server still answers";
    EXPECT_EQ(still->status, 200);
}

TEST_F(SandboxCollectionRoutes, FaultsFailHoldOrAnswerAnErrorPage) {
    server().addFault({"POST", "/collect/{dataType}", 500, std::nullopt, false, 0, 1});
    auto failed = post("/collect/locationData", envelope({"sub-A"}).dump());
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->status, 500);

    server().addFault({"GET", kDocument, 503, std::string("<html><body>Down</body></html>"), false, 0, 1});
    auto page = get(kDocument);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 503);
    EXPECT_EQ(page->body, "<html><body>Down</body></html>");

    server().addFault({"POST", "/collect/locationData", std::nullopt, std::nullopt, false, 150, 1});
    auto held = server().handle({"POST", "/collect/locationData", {}, envelope({"sub-A"}).dump()});
    EXPECT_EQ(held.delayMs, 150);
    EXPECT_EQ(held.status, 200);
    EXPECT_EQ(server().collectionBatches().count(), 1u) << "only the upload that was answered with 200";
}

} // namespace collection_routes_tests