/*
 * Checks the configuration repository and ConfigManager with scripted HTTP answers, so that a test
 * decides when a request is answered, and whether the device is online. A read goes from the disk
 * cache to the status block, then to the request, and its answer is stored for the language it was
 * asked in. Tests run the loop themselves, because the moment at which something happens, before
 * or after a language change or a held answer, is what they check.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "VeltroCommon/Data/Configuration/ConfigurationRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace configuration_repository_tests {

// Answers are scripted by full address. The two languages have different hosts here, so the
// address of a request also shows which base link was chosen.
const std::string kEnglishConfig = "https://aem.example/content/app/i18n/veltro/ios/config/en_us.json";
const std::string kSpanishConfig = "https://es-aem.example/es/content/app/i18n/veltro/ios/config/es_us.json";

// The repository over the real pipeline with a scripted transport.
class ConfigurationRepositoryTest : public testing::EndPointTestEnvironment {
protected:
    // Filled by callbacks through a shared pointer, so a test can look at it at any moment, before
    // an answer as well as after.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        nlohmann::json document;
        std::shared_ptr<ErrorEntity> error;
        int calls() const { return successes + failures; }
    };

    void SetUp() override {
        EndPointTestEnvironment::SetUp();
        loop = platform::TestRunLoop::install();
        VeltroCommon::shared()->setDefaultsGroup("group.config.test");
        // Kept as a member, so that a test can switch the connection off after the shared instance
        // has been set.
        reachability = std::make_shared<platform::FakeReachability>();
        platform::Reachability::setShared(reachability);
        transport = std::make_shared<platform::FakeTransport>();
        platform::HttpTransport::setShared(transport);
        loadBilingualEnvironment();
        setLanguages({"en-US"});
    }

    void TearDown() override {
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
        ConfigManager::clearConfigurationDict();
        EndPointTestEnvironment::TearDown();
    }

    // Starts a read and returns at once without running the loop; the caller decides how far the
    // work goes. A null block is allowed.
    std::shared_ptr<Outcome> getConfigData(ConfigurationRepository::StatusBlock showStatusBlock) {
        auto outcome = std::make_shared<Outcome>();
        ConfigurationRepositoryImpl().getConfigData(
            [outcome](const nlohmann::json& document) {
                ++outcome->successes;
                outcome->document = document;
            },
            [outcome](std::shared_ptr<ErrorEntity> error) {
                ++outcome->failures;
                outcome->error = std::move(error);
            },
            std::move(showStatusBlock));
        return outcome;
    }

    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::FakeReachability> reachability;
    std::shared_ptr<platform::FakeTransport> transport;
};

TEST_F(ConfigurationRepositoryTest, TheStatusBlockDecidesWhetherAndWhenTheSingleRequestIsMade) {
    const nlohmann::json document = {{"version_num", "2.0"}};
    transport->script(kEnglishConfig, platform::FakeTransport::Answer::respond(200, document.dump()));
    // Receives the work of the last case, so that the loop can be run once while the request is
    // still being put off.
    std::function<void()> held;
    struct Case {
        const char* name;
        ConfigurationRepository::StatusBlock block;
        std::size_t requests;
        int calls;
    };
    // Dropping the work means no request and no callback, not even a failure. Running it twice
    // still sends one request, and having no block sends it directly.
    const std::vector<Case> cases{
        {"never runs the work", [](std::function<void()>) {}, 0, 0},
        {"runs the work twice", [](std::function<void()> work) { work(); work(); }, 1, 1},
        {"no status block", nullptr, 1, 1},
        {"runs the work later", [&held](std::function<void()> work) { held = std::move(work); }, 1, 1},
    };
    for (const auto& c : cases) {
        // The answer of an earlier case would otherwise come from the disk cache, and this case
        // would send no request at all.
        CacheManager().getCacheSystem(CacheSystem::disk)->clean();
        transport->clearRequests();
        auto outcome = getConfigData(c.block);
        loop->runUntilIdle();
        // Set in the case that runs its work later. The loop has been idle once by now, so a
        // request sent without waiting for the work would show in the count.
        if (held) {
            EXPECT_EQ(transport->requestCount(), 0u) << c.name;
            // Empties held before the work runs, so that a case added after this one would not
            // enter the branch with old work.
            std::exchange(held, nullptr)();
            loop->runUntilIdle();
        }
        EXPECT_EQ(transport->requestCount(), c.requests) << c.name;
        EXPECT_EQ(outcome->calls(), c.calls) << c.name;
        EXPECT_EQ(outcome->failures, 0) << c.name;
        if (c.calls > 0) {
            EXPECT_EQ(outcome->document, document) << c.name;
        }
    }
}

TEST_F(ConfigurationRepositoryTest, AnAnswerIsStoredUnderTheLanguageItWasRequestedIn) {
    const nlohmann::json english = {{"shop_url", "https://shop.example/en"}};
    using Answer = platform::FakeTransport::Answer;
    // The answer is wrapped in a hold: the request is sent, but its response waits for releaseAll.
    transport->script(kEnglishConfig, Answer::hold(Answer::respond(200, english.dump())));
    transport->script(kSpanishConfig, Answer::respond(200, R"({"shop_url":"es"})"));

    auto outcome = getConfigData(nullptr);
    // Lets the request leave in English; without this, the language change below could come before
    // the address is chosen.
    loop->runUntilIdle();
    setLanguages({"es-US"});  // the device language changes while the request runs
    transport->releaseAll();
    loop->runUntilIdle();
    // The caller still gets the document it asked for, although the device is Spanish by the time
    // it arrives.
    EXPECT_EQ(outcome->document, english);

    // The Spanish device does not get the English document from the cache.
    auto spanish = getConfigData(nullptr);
    loop->runUntilIdle();
    // Stops the test if the second request is missing, because the next line reads the element at
    // index 1.
    ASSERT_EQ(transport->requestCount(), 2u);
    EXPECT_EQ(transport->requests()[1].url, kSpanishConfig);
    EXPECT_EQ(spanish->document, nlohmann::json({{"shop_url", "es"}}));

    // Back in English, the English answer comes from the cache.
    setLanguages({"en-US"});
    // The block fails the test if it is called and never runs the work, so an answer can come from
    // the cache alone.
    auto englishAgain = getConfigData([](std::function<void()>) { ADD_FAILURE() << "a request was needed"; });
    loop->runUntilIdle();
    EXPECT_EQ(transport->requestCount(), 2u);
    EXPECT_EQ(englishAgain->document, english);
    // Both entries exist side by side: had the late English answer been stored by the current
    // language, it would have landed under "es_us".
    EXPECT_EQ(ConfigurationRepositoryImpl().getCachedContent(CacheNames::configuration, "en_us"), english);
    EXPECT_EQ(ConfigurationRepositoryImpl().getCachedContent(CacheNames::configuration, "es_us"),
              nlohmann::json({{"shop_url", "es"}}));
}

TEST_F(ConfigurationRepositoryTest, WithoutConnectivityTheFailureComesAtOnceAndTheDocumentStays) {
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    const nlohmann::json previous = {{"version_num", "1.0"}};
    // Something to lose: a failed load that cleared or replaced the kept document would show in
    // the last check.
    ConfigManager::setConfigurationDict(previous);
    int statusCalls = 0;
    std::shared_ptr<ErrorEntity> error;
    int calls = 0;
    // The callbacks capture locals by reference, which holds because the loop is run to idle
    // before this test returns.
    ConfigManager().setConfigData([&] { ++calls; },
                                  [&](std::shared_ptr<ErrorEntity> e) {
                                      ++calls;
                                      error = std::move(e);
                                  },
                                  [&](std::function<void()> work) {
                                      ++statusCalls;
                                      work();
                                  });
    // Checked before the loop runs, so the failure must arrive inside the call itself. The status
    // block is still used once, even with no connection.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(statusCalls, 1);
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
    EXPECT_EQ(error->statusCode, 999);
    // Running the loop afterwards must bring neither a second callback nor a request that was
    // queued in spite of the failure.
    loop->runUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(transport->requestCount(), 0u);
    EXPECT_EQ(ConfigManager::configurationDict(), previous);
}

} // namespace configuration_repository_tests
} // namespace veltro
