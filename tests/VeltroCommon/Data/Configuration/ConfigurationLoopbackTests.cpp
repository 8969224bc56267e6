/*
 * Loads configuration and string documents over real HTTP from a local server and checks what is
 * downloaded, cached and kept. A load first looks for a fresh stored copy; failing that, it hands
 * its work to the status block, sends a request, stores the answer and reports once. ConfigManager
 * also keeps the document for the process, while the repository by itself does not. Tests start a
 * load, drive the run loop until the answer arrives, then compare callback counts with the
 * requests the server saw, which tells a cached answer from a downloaded one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/CurlTransport.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "VeltroCommon/Data/Configuration/ConfigurationRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"
#include "tests/support/LoopbackServer.hpp"

namespace veltro {
namespace configuration_loopback_tests {

constexpr const char* kEnglishConfig = "/content/app/i18n/veltro/ios/config/en_us.json";
// The leading "/es" comes from the Spanish base link set in SetUp, and the rest is the document's
// own path. Routes and request counts compare the full path, so both parts matter.
constexpr const char* kSpanishConfig = "/es/content/app/i18n/veltro/ios/config/es_us.json";
constexpr const char* kEnglishStrings = "/content/app/i18n/veltro/ios/en_us.json";

// The configuration documents over the real pipeline and transport, from a
// content server on the loopback interface whose Spanish base link is "/es".
class ConfigurationLoopbackTest : public testing::EndPointTestEnvironment {
protected:
    // Counts the callbacks of one load. Successes and failures are counted apart so that a load
    // answering twice, or in both ways, is noticed.
    struct Outcome {
        int successes = 0;
        int failures = 0;
        int statusCalls = 0;
        nlohmann::json document;
        std::shared_ptr<ErrorEntity> error;
        int calls() const { return successes + failures; }
    };
    using OutcomePtr = std::shared_ptr<Outcome>;

    void SetUp() override {
        EndPointTestEnvironment::SetUp();
        // The loop must be in place before a load starts, since tests use it both to deliver
        // answers and to move the time by which stored copies expire.
        loop = platform::TestRunLoop::install();
        VeltroCommon::shared()->setIsQAMode(true);
        VeltroCommon::shared()->setIsDebugMode(true);
        // The disk cache lives in the shared container of the group.
        VeltroCommon::shared()->setDefaultsGroup("group.config.test");
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        platform::Console::setSink([this](std::string_view line) { logLines.emplace_back(line); });
        platform::Reachability::setShared(std::make_shared<platform::FakeReachability>());
        platform::HttpTransport::setShared(std::make_shared<platform::CurlTransport>());
        // One environment with two base links: the plain server address for English and the same
        // address with "/es" for Spanish.
        loadEnvironments({environment("content", "ST1", link("AEM", server.baseUrl(), server.url("/es")))});
        setLanguages({"en-US"});
    }

    // Undoes the process-wide settings made by SetUp and the tests, so that the next test does not
    // inherit a transport, a sink or a document. The base class comes last, in reverse of SetUp.
    void TearDown() override {
        server.stop();
        platform::Console::setSink(nullptr);
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
        ConfigManager::clearConfigurationDict();
        EndPointTestEnvironment::TearDown();
    }

    // Answers GET `path` with the status and body (the latest route wins).
    void serve(const std::string& path, int status, const std::string& body) {
        // Status and body are captured by value because the handler runs on later requests, after
        // the arguments of serve are gone.
        server.get(path, [status, body](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "application/json");
        });
    }

    // Starts ConfigManager::setConfigData with a status block that runs the work at once.
    OutcomePtr startSetConfigData() {
        // The outcome is shared with the callbacks because they may run long after this method
        // returns. The caller may therefore receive it still unanswered and pass it to finish.
        auto outcome = std::make_shared<Outcome>();
        ConfigManager().setConfigData(
            [outcome] { ++outcome->successes; },
            [outcome](std::shared_ptr<ErrorEntity> error) {
                ++outcome->failures;
                outcome->error = std::move(error);
            },
            [outcome](std::function<void()> work) {
                ++outcome->statusCalls;
                // Running the work inside the block lets the load go on before setConfigData
                // returns; a block that dropped it would leave the load unanswered.
                work();
            });
        return outcome;
    }

    // Starts a repository read (getConfigData or getData).
    template <typename Read>
    OutcomePtr startRead(Read read) {
        // Read is a pointer to a member function, so one helper covers both repository reads,
        // which take the same three callbacks.
        auto outcome = std::make_shared<Outcome>();
        // This repository is gone when the helper returns, usually before the download ends, so an
        // answer must not depend on the object still being there.
        ConfigurationRepositoryImpl repository;
        (repository.*read)(
            [outcome](const nlohmann::json& document) {
                ++outcome->successes;
                outcome->document = document;
            },
            [outcome](std::shared_ptr<ErrorEntity> error) {
                ++outcome->failures;
                outcome->error = std::move(error);
            },
            [outcome](std::function<void()> work) {
                ++outcome->statusCalls;
                work();
            });
        return outcome;
    }

    // Waits for the outcome, then lets anything queued behind it run.
    Outcome finish(const OutcomePtr& outcome) {
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a function
        // that returns an Outcome.
        EXPECT_TRUE(loop->runUntil([&] { return outcome->calls() > 0; }, 20)) << "no answer";
        // A second, late callback would be counted here, which gives checks of calls() == 1 their
        // meaning.
        loop->runUntilIdle();
        return *outcome;
    }

    // Counts by exact path, so the English, Spanish and strings documents can be told apart where
    // requestCount gives just the total.
    std::size_t requestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& request : server.requests()) {
            count += request.path == path ? 1 : 0;
        }
        return count;
    }

    bool logged(std::string_view part) {
        // Lets queued work finish first, so that lines it writes are part of the search.
        loop->runUntilIdle();
        for (const auto& line : logLines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // Each test has its own server, so request counts start at zero.
    testsupport::LoopbackServer server;
    std::shared_ptr<platform::TestRunLoop> loop;
    std::vector<std::string> logLines;
};

TEST_F(ConfigurationLoopbackTest, FirstLoadDownloadsAndCachesTheNextIsAnsweredFromTheCache) {
    const nlohmann::json document = {{"shop_url", " https://shop.example "}, {"quorvel_live", "true"}};
    serve(kEnglishConfig, 200, document.dump());

    auto first = finish(startSetConfigData());
    EXPECT_EQ(first.successes, 1);
    EXPECT_EQ(first.calls(), 1);
    EXPECT_EQ(first.statusCalls, 1);
    EXPECT_EQ(ConfigManager::configurationDict(), document);
    // The kept document still has the blanks around the address, as the comparison above shows;
    // they are trimmed when the value is read.
    EXPECT_EQ(ConfigManager().getStringValueForKey("shop_url"), "https://shop.example");
    EXPECT_TRUE(ConfigManager().getBoolValueForKey("quorvel_live"));
    // An assertion that stops the test, because lastRequest is dereferenced next.
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = *server.lastRequest();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.header("ApplicationId"), "DEVU");

    // Empties the kept document but not the disk cache, so the next load has to fill it again from
    // the stored copy.
    ConfigManager::clearConfigurationDict();
    auto second = startSetConfigData();
    // A fresh stored copy answers at once, with no request and no status block.
    EXPECT_EQ(second->successes, 1);
    EXPECT_EQ(second->statusCalls, 0);
    EXPECT_EQ(ConfigManager::configurationDict(), document);
    loop->runUntilIdle();
    // The answer was already there before the loop ran; this makes sure that running it brings no
    // second one.
    EXPECT_EQ(second->calls(), 1);
    EXPECT_EQ(server.requestCount(), 1u);

    // Past the content-server lifetime the document is downloaded again.
    loop->advance(1801);
    EXPECT_EQ(finish(startSetConfigData()).statusCalls, 1);
    EXPECT_EQ(server.requestCount(), 2u);
}

// The launch starts the download before its first screen asks: the screens
// that ask while it runs wait for its answer, each inside its own status
// block, and no second request is sent; its failure reaches them all, and
// the next load asks again.
TEST_F(ConfigurationLoopbackTest, LoadsAskedForWhileTheLaunchsDownloadRunsTakeItsAnswer) {
    const nlohmann::json document = {{"shop_url", "https://shop.example/launch"}};
    serve(kEnglishConfig, 200, document.dump());
    // Starts the download without callbacks. The loop is not run before the two loads below, so
    // both find it under way.
    ConfigManager::prefetchConfigData();
    auto first = startSetConfigData();
    auto second = startSetConfigData();
    EXPECT_EQ(first->statusCalls, 1);
    EXPECT_EQ(second->statusCalls, 1);
    EXPECT_EQ(first->calls(), 0) << "answered before the download came back";
    finish(first);
    // Both loads may be answered in the same run of the loop, in which case finish returns at once
    // for the second.
    EXPECT_EQ(finish(second).successes, 1);
    EXPECT_EQ(first->successes, 1);
    // Two answers for two loads: with one success each, neither load was answered twice or with a
    // failure.
    EXPECT_EQ(first->calls() + second->calls(), 2);
    EXPECT_EQ(ConfigManager::configurationDict(), document);
    EXPECT_EQ(requestsTo(kEnglishConfig), 1u);

    // A failed download: the waiting load gets its error, and a later one sends a request of its own.
    ConfigManager::clearConfigurationDict();
    // Clearing the kept document is not enough: a stored copy that was still fresh would answer
    // and the failing route would never be asked.
    loop->advance(1801);
    serve(kEnglishConfig, 500, R"({"error":"down"})");
    ConfigManager::prefetchConfigData();
    auto waiting = startSetConfigData();
    const auto failed = finish(waiting);
    EXPECT_EQ(failed.failures, 1);
    EXPECT_EQ(failed.successes, 0);
    EXPECT_TRUE(failed.error);
    // One request from the first part and one from the failed prefetch; the waiting load added
    // none.
    EXPECT_EQ(requestsTo(kEnglishConfig), 2u);
    const nlohmann::json later = {{"shop_url", "https://shop.example/later"}};
    serve(kEnglishConfig, 200, later.dump());
    // The failed download must no longer count as running, or this load would wait for an answer
    // that has already been given.
    EXPECT_EQ(finish(startSetConfigData()).successes, 1);
    EXPECT_EQ(requestsTo(kEnglishConfig), 3u);
    EXPECT_EQ(ConfigManager::configurationDict(), later);
}

TEST_F(ConfigurationLoopbackTest, EachLanguageHasItsOwnDocumentBaseLinkAndCacheEntry) {
    const nlohmann::json english = {{"shop_url", "https://shop.example/en"}, {"asl_value", "5"}};
    const nlohmann::json spanish = {{"shop_url", "https://shop.example/es"}};
    serve(kEnglishConfig, 200, english.dump());
    serve(kSpanishConfig, 200, spanish.dump());

    EXPECT_EQ(finish(startSetConfigData()).successes, 1);
    setLanguages({"es-MX", "en-US"});
    EXPECT_EQ(finish(startSetConfigData()).successes, 1);
    // The Spanish document replaces the English one as a whole.
    EXPECT_EQ(ConfigManager::configurationDict(), spanish);
    // Present in the English document alone, so any merging of the two would leave "5" here.
    EXPECT_EQ(ConfigManager().getStringValueForKey("asl_value"), "");
    EXPECT_EQ(requestsTo(kEnglishConfig), 1u);
    EXPECT_EQ(requestsTo(kSpanishConfig), 1u);

    // "en-GB" and a bare "es" share the entries stored under "en-US" and "es-MX": the region does
    // not choose the document. No status call means no request was needed.
    for (const auto& [languages, expected] : {std::pair{std::vector<std::string>{"en-GB"}, english},
                                              std::pair{std::vector<std::string>{"es"}, spanish}}) {
        setLanguages(languages);
        auto outcome = startSetConfigData();
        EXPECT_EQ(outcome->successes, 1) << languages[0];
        EXPECT_EQ(outcome->statusCalls, 0) << languages[0];
        EXPECT_EQ(ConfigManager::configurationDict(), expected) << languages[0];
    }
    EXPECT_EQ(server.requestCount(), 2u);

    ConfigurationRepositoryImpl repository;
    setLanguages({"en-US"});
    EXPECT_EQ(repository.getCachedContent(CacheNames::configuration, "en_us"), english);
    // No test step has loaded the dynamic strings, so their cache gives nothing although the same
    // language has a configuration entry.
    EXPECT_EQ(repository.getCachedContent(CacheNames::dynamicStrings, "en_us"), std::nullopt);
    setLanguages({"es-US"});
    EXPECT_EQ(repository.getCachedContent(CacheNames::configuration, "es_us"), spanish);
}

TEST_F(ConfigurationLoopbackTest, DynamicStringsAreASeparateDocumentAndCacheEntry) {
    const nlohmann::json config = {{"version_num", "9.0"}};
    const nlohmann::json strings = {{"greeting", "Hello"}};
    serve(kEnglishConfig, 200, config.dump());
    serve(kEnglishStrings, 200, strings.dump());

    // Both reads go through the same helper, yet each must return its own document; a shared cache
    // entry would hand the second read the first one's content.
    auto configOutcome = finish(startRead(&ConfigurationRepositoryImpl::getConfigData));
    auto stringsOutcome = finish(startRead(&ConfigurationRepositoryImpl::getData));
    EXPECT_EQ(configOutcome.document, config);
    EXPECT_EQ(stringsOutcome.document, strings);
    // The repository alone does not touch the kept configuration.
    EXPECT_TRUE(ConfigManager::configurationDict().empty());

    // Not passed to finish, because a stored copy answers before startRead returns.
    auto cached = startRead(&ConfigurationRepositoryImpl::getData);
    EXPECT_EQ(cached->document, strings);
    EXPECT_EQ(cached->statusCalls, 0);
    EXPECT_EQ(requestsTo(kEnglishConfig), 1u);
    EXPECT_EQ(requestsTo(kEnglishStrings), 1u);
}

TEST_F(ConfigurationLoopbackTest, AFailedLoadKeepsThePreviousDocumentAndCachesNothing) {
    const nlohmann::json previous = {{"shop_url", "https://shop.example"}};
    serve(kEnglishConfig, 200, previous.dump());
    ASSERT_EQ(finish(startSetConfigData()).successes, 1);
    loop->advance(1801);  // the stored copy expires

    struct Case {
        const char* name;
        int status;
        std::string body;
        ErrorConstants category;
        long long statusCode;
        std::optional<std::string> code;
        std::optional<std::string> message;
    };
    // With an error envelope, its code and message are passed on and statusCode is the HTTP
    // status, 503. Without one, statusCode is 999 even for a 500 or a 404, and both texts are
    // absent. A 200 whose body is not a JSON object is a parser error, including the valid JSON
    // array.
    const Case cases[] = {
        {"server error", 500, "Internal error", ErrorConstants::error_SYSTEM, 999, std::nullopt, std::nullopt},
        {"error envelope", 503, R"({"errors":[{"code":"AEM-1","message":"Down for maintenance"}]})",
         ErrorConstants::error_SYSTEM, 503, "AEM-1", "Down for maintenance"},
        {"not found", 404, "", ErrorConstants::error_SYSTEM, 999, std::nullopt, std::nullopt},
        {"malformed body", 200, "{\"shop_url\": ", ErrorConstants::error_PARSER, 999, std::nullopt, std::nullopt},
        {"array body", 200, R"(["shop_url"])", ErrorConstants::error_PARSER, 999, std::nullopt, std::nullopt},
        {"empty body", 200, "", ErrorConstants::error_PARSER, 999, std::nullopt, std::nullopt},
    };
    // Starts at 1 for the load above and grows by one per case, so the last of the six cases
    // expects 7.
    std::size_t requests = server.requestCount();
    for (const auto& c : cases) {
        // Replaces the route of the case before, as the latest one wins.
        serve(kEnglishConfig, c.status, c.body);
        auto outcome = finish(startSetConfigData());
        EXPECT_EQ(++requests, server.requestCount()) << c.name;  // nothing was cached
        EXPECT_EQ(outcome.failures, 1) << c.name;
        EXPECT_EQ(outcome.calls(), 1) << c.name;
        ASSERT_NE(outcome.error, nullptr) << c.name;
        EXPECT_EQ(outcome.error->errorConstant, c.category) << c.name;
        EXPECT_EQ(outcome.error->statusCode, c.statusCode) << c.name;
        EXPECT_EQ(outcome.error->code, c.code) << c.name;
        EXPECT_EQ(outcome.error->message, c.message) << c.name;
        // The document loaded before the failures stays in use, even though its stored copy has
        // expired and the cache now answers nothing.
        EXPECT_EQ(ConfigManager::configurationDict(), previous) << c.name;
        EXPECT_EQ(ConfigurationRepositoryImpl().getCachedContent(CacheNames::configuration, "en_us"), std::nullopt)
            << c.name;
    }
    // The lines of all the cases are searched together, so this asks for the text once and not per
    // case.
    EXPECT_TRUE(logged("Could not create entity"));
}

TEST_F(ConfigurationLoopbackTest, AnUnreachableServerFailsOnceAndKeepsTheDocument) {
    // Replaces the environment from SetUp with one whose port has no listener, so the connection
    // itself fails and there is no HTTP status to read.
    loadEnvironments({environment("closed", "ST1",
                                  link("AEM", "http://127.0.0.1:" + std::to_string(server.closedPort())))});
    const nlohmann::json previous = {{"version_num", "1.0"}};
    // Set directly, without a download, so it is kept for the process but has no stored copy that
    // could answer the load.
    ConfigManager::setConfigurationDict(previous);

    auto outcome = finish(startSetConfigData());
    EXPECT_EQ(outcome.failures, 1);
    EXPECT_EQ(outcome.calls(), 1);
    ASSERT_NE(outcome.error, nullptr);
    EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_SYSTEM);
    EXPECT_EQ(ConfigManager::configurationDict(), previous);
}

} // namespace configuration_loopback_tests
} // namespace veltro
