#include "tests/KZQLocationSDK/KZQTestSupport.hpp"

#include "KZQLocationSDK/Configuration/KZQConfigManager.hpp"
#include "KZQLocationSDK/Configuration/KZQPrioritiesManager.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"

namespace kzqtest {
namespace kzq_priorities_manager_tests {

using namespace kzq;
using Schemes = std::vector<std::string>;

constexpr const char* kListURL = "https://content.veltro.example/priorities.txt";
constexpr const char* kFile = "# ranked applications\n\n  beta \ngamma\r\nalpha\ndelta\n";

class KZQPrioritiesManagerTest : public KZQTest {
protected:
    void SetUp() override {
        KZQTest::SetUp();
        schemes->setOwnSchemes({"alpha"});
        schemes->setQueryableSchemes({"beta", "gamma", "delta"});
        store = freshDefaults("kzq-priorities");
        config = KZQConfigManager::make(store, nullptr, KZQEndpointPolicy());
        config->setPrioritiesEndpoint(kListURL);
        manager = KZQPrioritiesManager::make(config, store);
    }

    struct Result {
        int calls = 0;
        std::optional<Schemes> schemes;
        std::optional<std::string> error;
    };
    void update(Result& result) {
        manager->updatePrioritiesListWithCompletion(
            [&result](std::optional<Schemes> list, std::optional<std::string> error) {
                ++result.calls;
                result.schemes = std::move(list);
                result.error = std::move(error);
            });
        loop->runUntilIdle();
    }

    std::shared_ptr<platform::UserDefaults> store;
    std::shared_ptr<KZQConfigManager> config;
    std::shared_ptr<KZQPrioritiesManager> manager;
};

TEST_F(KZQPrioritiesManagerTest, FileIsReadUpToThisApplicationsOwnScheme) {
    EXPECT_EQ(manager->parseHigherPrioritySchemesFromData(kFile), (Schemes{"beta", "gamma"}));

    schemes->setQueryableSchemes({"beta", "delta"});
    LogWatch watch;
    EXPECT_EQ(manager->parseHigherPrioritySchemesFromData(kFile), (Schemes{"beta"}));
    EXPECT_EQ(watch.count("please, add 'gamma' to your info.plist", KZQLLogLevelWarn), 1);
    EXPECT_EQ(watch.count("please, add", KZQLLogLevelWarn), 1);

    EXPECT_EQ(manager->parseHigherPrioritySchemesFromData("alpha\nbeta\n"), Schemes{});

    LogWatch undecodable;
    EXPECT_EQ(manager->parseHigherPrioritySchemesFromData("beta\ngam\xffma\n"), Schemes{}) << "not UTF-8 text";
    EXPECT_EQ(undecodable.count("please, add", KZQLLogLevelWarn), 0);
}

TEST_F(KZQPrioritiesManagerTest, DownloadedListIsSavedAndProbed) {
    transport->script(kListURL, Answer::respond(200, kFile));
    Result result;
    update(result);
    ASSERT_EQ(result.calls, 1);
    EXPECT_EQ(result.schemes, (Schemes{"beta", "gamma"}));
    EXPECT_FALSE(manager->areHigherPriorityAppsInstalled());

    schemes->setInstalledSchemes({"gamma"});
    EXPECT_TRUE(manager->areHigherPriorityAppsInstalled());
    EXPECT_EQ(schemes->probedURLs().back(), "gamma://probe");

    // The next process reads the saved list before any update.
    auto restarted = KZQPrioritiesManager::make(config, store);
    EXPECT_EQ(restarted->higherPriorityUrlSchemes(), (Schemes{"beta", "gamma"}));
    EXPECT_TRUE(restarted->areHigherPriorityAppsInstalled());
}

// The list is on the disk as soon as it is set or cleared, without waiting
// for the main queue's next turn: another reader of the file sees it at once.
TEST_F(KZQPrioritiesManagerTest, TheSavedListIsWrittenAtOnce) {
    const auto file = platform::AppContainer::root() / "kzq-priorities-at-once.plist";
    auto written = KZQPrioritiesManager::make(config, std::make_shared<platform::UserDefaults>(file));
    const auto onDisk = [&file] {
        return platform::UserDefaults(file).arrayForKey(KZQPrioritiesManager::kSavedSchemesKey).has_value();
    };
    written->setHigherPriorityUrlSchemes(Schemes{"beta"});
    EXPECT_TRUE(onDisk()) << "the list set";
    written->cleanPriorities("a test");
    EXPECT_FALSE(onDisk()) << "the list cleared";
}

TEST_F(KZQPrioritiesManagerTest, EveryFailedUpdateClearsTheList) {
    struct Case {
        const char* name;
        std::optional<Answer> answer;  // nothing: the link below is the endpoint
        const char* error;
        const char* link;  // the endpoint when there is no answer; nullptr: none
    };
    const Case cases[] = {
        {"no URL", std::nullopt, "priorities URL not present.", nullptr},
        {"a file on the device", std::nullopt, "priorities URL not present.", "file:///etc/hosts"},
        {"transport error", Answer::failure(platform::HttpError::timedOut, "timed out"), "timed out", nullptr},
        {"error page", Answer::respond(404, "<html>beta</html>"), "HTTP error", nullptr},
    };
    for (const auto& c : cases) {
        manager->setHigherPriorityUrlSchemes(Schemes{"beta"});
        config->setPrioritiesEndpoint(kListURL);
        if (c.answer) {
            transport->script(kListURL, *c.answer);
        } else {
            config->setPrioritiesEndpoint(c.link ? std::optional<std::string>(c.link) : std::nullopt);
        }
        Result result;
        update(result);
        EXPECT_EQ(result.calls, 1) << c.name;
        EXPECT_EQ(result.schemes, std::nullopt) << c.name;
        EXPECT_EQ(result.error, c.error) << c.name;
        EXPECT_EQ(manager->higherPriorityUrlSchemes(), std::nullopt) << c.name;
        EXPECT_FALSE(store->object(KZQPrioritiesManager::kSavedSchemesKey)) << c.name;
    }
}

} // namespace kzq_priorities_manager_tests
} // namespace kzqtest
