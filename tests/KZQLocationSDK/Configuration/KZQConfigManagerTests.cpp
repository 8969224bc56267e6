#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include <nlohmann/json.hpp>

#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NotificationCenter.hpp"
#include "tests/support/NestedJSON.hpp"

namespace kzqtest {
namespace kzq_config_manager_tests {

using namespace kzq;
using nlohmann::json;


json goodDocument() {
    return {{"locationDataConfig", json::object()},
            {"deviceAndUserDataConfig", json::object()},
            {"locationCollectionEndpoint", "https://collect.veltro.example/location"},
            {"locationCollectDataInterval", "120"},
            {"userDataCollectionEndpoint", "https://collect.veltro.example/device"},
            {"userActivitiesCollectionEndpoint", "https://collect.veltro.example/activities"}};
}

// The good document with one more member that nests arrays deeply.
std::string deepDocument() {
    std::string text = goodDocument().dump();
    text.pop_back();
    return text + R"(,"extra":)" + testsupport::nestedArrays(testsupport::kStackBreakingDepth) + "}";
}

class KZQConfigManagerTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        store = freshDefaults("kzq-config");
        platform::UserDefaults::standard()->setString("baseURL", kBase);
    }

    std::shared_ptr<KZQConfigManager> makeManager() {
        auto manager = KZQConfigManager::make(store, nullptr, KZQEndpointPolicy({"collect.veltro.example"}));
        manager->addObserver([this](bool success) { outcomes.push_back(success); });
        return manager;
    }

    struct Result {
        int calls = 0;
        bool success = false;
        std::optional<std::string> error;
    };
    KZQConfigManager::Completion recordInto(Result& result) {
        return [&result](bool success, std::optional<std::string> error) {
            ++result.calls;
            result.success = success;
            result.error = std::move(error);
        };
    }

    std::shared_ptr<platform::UserDefaults> store;
    std::vector<bool> outcomes;
};

TEST_F(KZQConfigManagerTest, DownloadAppliesSavesAndAnnouncesTheDocument) {
    transport->script(kDocumentURL, Answer::respond(200, goodDocument().dump()));
    auto manager = makeManager();
    EXPECT_EQ(manager->configForDataType(KZQDataType::locationData), nullptr) << "nothing before a first document";
    std::vector<std::shared_ptr<const void>> posted;
    auto center = platform::NotificationCenter::defaultCenter();
    auto token = center->addObserver(KZQConfigManagerSuccessNotification,
                                     [&](const platform::Notification& n) { posted.push_back(n.object); });
    Result result;
    manager->getConfigWithCompletion(recordInto(result));
    loop->runUntilIdle();
    center->removeObserver(token);

    ASSERT_EQ(result.calls, 1);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(posted, std::vector<std::shared_ptr<const void>>{manager}) << "announced with the manager as object";
    auto location = manager->configForDataType(KZQDataType::locationData);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->collectDataInterval(), 120);
    EXPECT_EQ(location->collectionEndpoint(), "https://collect.veltro.example/location");
    EXPECT_NE(manager->configForDataType(KZQDataType::deviceAndUser), nullptr);
    EXPECT_EQ(manager->configForDataType(KZQDataType::userActivities), nullptr)
        << "a type whose section is missing is not collected";
    EXPECT_TRUE(store->stringForKey(KZQConfigManagerLastConfigUserDefaultsKey).has_value());

    auto request = transport->lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_EQ(request->timeoutSeconds, KZQConfigManager::kDefaultRequestTimeout);
}

TEST_F(KZQConfigManagerTest, TypesWithoutAnAllowedEndpointStayDisabled) {
    struct Case {
        const char* name;
        json endpoint;
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"plain http", "http://collect.veltro.example/location"},
        {"host not listed", "https://collect.evil.example/location"},
        {"listed name inside another host", "https://collect.veltro.example.evil.example/x"},
        {"not a string", 42},
    };
    for (const auto& c : cases) {
        json document = goodDocument();
        if (c.endpoint.is_null()) {
            document.erase("locationCollectionEndpoint");
        } else {
            document["locationCollectionEndpoint"] = c.endpoint;
        }
        transport->script(kDocumentURL, Answer::respond(200, document.dump()));
        auto manager = makeManager();
        LogWatch watch;
        manager->getConfigWithCompletion(nullptr);
        loop->runUntilIdle();
        EXPECT_EQ(manager->configForDataType(KZQDataType::locationData), nullptr) << c.name;
        EXPECT_NE(manager->configForDataType(KZQDataType::deviceAndUser), nullptr) << c.name;
        EXPECT_EQ(watch.count("locationData:", KZQLLogLevelWarn), 1) << c.name;
    }
}

TEST_F(KZQConfigManagerTest, FailedDownloadsDisableEveryTypeAndForgetTheSavedDocument) {
    struct Case {
        const char* name;
        Answer answer;
    };
    const Case cases[] = {
        {"error status with a JSON body", Answer::respond(500, goodDocument().dump())},
        {"error page", Answer::respond(503, "<html><body>Service Unavailable</body></html>")},
        {"page that is not JSON", Answer::respond(200, "<html></html>")},
        {"JSON that is not an object", Answer::respond(200, "[1, 2]")},
        {"a document nested too deeply", Answer::respond(200, deepDocument())},
        {"no connection", Answer::failure(platform::HttpError::notConnectedToInternet, "offline")},
    };
    for (const auto& c : cases) {
        transport->script(kDocumentURL, Answer::respond(200, goodDocument().dump()));
        auto manager = makeManager();
        manager->getConfigWithCompletion(nullptr);
        loop->runUntilIdle();
        ASSERT_NE(manager->configForDataType(KZQDataType::locationData), nullptr);
        outcomes.clear();

        transport->script(kDocumentURL, c.answer);
        Result result;
        manager->getConfigWithCompletion(recordInto(result));
        loop->runUntilIdle();
        EXPECT_EQ(result.calls, 1) << c.name;
        EXPECT_FALSE(result.success) << c.name;
        EXPECT_EQ(outcomes, std::vector<bool>{false}) << c.name;
        for (auto type : allowedDataTypes()) {
            EXPECT_EQ(manager->configForDataType(type), nullptr) << c.name;
        }
        EXPECT_FALSE(store->object(KZQConfigManagerLastConfigUserDefaultsKey)) << c.name;
        EXPECT_FALSE(manager->requestInProgress()) << c.name;
    }
}

TEST_F(KZQConfigManagerTest, ASecondRequestWhileOneIsUnderWayIsRefused) {
    transport->script(kDocumentURL, Answer::hold(Answer::respond(200, goodDocument().dump())));
    auto manager = makeManager();
    Result first;
    Result second;
    LogWatch watch;
    manager->getConfigWithCompletion(recordInto(first));
    manager->getConfigWithCompletion(recordInto(second));
    loop->runUntilIdle();
    EXPECT_EQ(transport->requestCount(), 1u);
    EXPECT_EQ(watch.count("Config request is in progress. Ignoring another config request attempt.",
                          KZQLLogLevelInfo),
              1);
    transport->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(first.calls, 1);
    EXPECT_EQ(second.calls, 0);
}

TEST_F(KZQConfigManagerTest, AHungRequestTimesOutAndNeverBlocksTheNextRefresh) {
    transport->script(kDocumentURL, Answer::hold(Answer::respond(200, goodDocument().dump())));
    auto manager = makeManager();
    Result hung;
    manager->getConfigWithCompletion(recordInto(hung));
    loop->runUntilIdle();
    const auto task = transport->heldTasks().at(0);
    loop->advance(KZQConfigManager::kDefaultRequestTimeout + 1.5);
    EXPECT_EQ(hung.calls, 1);
    EXPECT_FALSE(hung.success);
    EXPECT_FALSE(manager->requestInProgress());
    EXPECT_EQ(transport->cancelledTasks(), std::vector<platform::HttpTaskId>{task});

    // The next refresh goes out and is applied.
    transport->script(kDocumentURL, Answer::respond(200, goodDocument().dump()));
    Result next;
    manager->getConfigWithCompletion(recordInto(next));
    loop->runUntilIdle();
    EXPECT_EQ(transport->requestCount(), 2u);
    EXPECT_TRUE(next.success);
    EXPECT_NE(manager->configForDataType(KZQDataType::locationData), nullptr);
}

TEST_F(KZQConfigManagerTest, WithoutABaseURLTheDownloadFailsWithoutARequest) {
    platform::UserDefaults::standard()->removeObject("baseURL");
    auto manager = makeManager();
    Result result;
    manager->getConfigWithCompletion(recordInto(result));
    loop->runUntilIdle();
    EXPECT_EQ(result.calls, 1);
    EXPECT_FALSE(result.success);
    EXPECT_EQ(transport->requestCount(), 0u);
}

TEST_F(KZQConfigManagerTest, ASavedDocumentIsAppliedAtCreationAndTheOlderKeyRemoved) {
    store->setString(KZQConfigManagerLastConfigUserDefaultsKey, goodDocument().dump());
    store->setString("KZQConfigManagerLastConfig", "old form");
    auto manager = makeManager();
    auto location = manager->configForDataType(KZQDataType::locationData);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->collectDataInterval(), 120);
    EXPECT_FALSE(store->object("KZQConfigManagerLastConfig"));
    EXPECT_FALSE(manager->currentConfig()) << "the current document stays unset until a download";
}

TEST_F(KZQConfigManagerTest, ASavedDocumentNestedTooDeeplyIsDroppedNotApplied) {
    store->setString(KZQConfigManagerLastConfigUserDefaultsKey, deepDocument());
    auto manager = makeManager();
    for (auto type : allowedDataTypes()) {
        EXPECT_EQ(manager->configForDataType(type), nullptr);
    }
    EXPECT_FALSE(store->object(KZQConfigManagerLastConfigUserDefaultsKey));
}

} // namespace kzq_config_manager_tests
} // namespace kzqtest
