#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Platform/System/AppContainer.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Environment/DictionaryFromPlistBundles.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace environment_repository_tests {

using testing::LogCapture;

std::string link(const std::string& type, const std::string& base, const std::string& spanish = "") {
    std::string entry = "<dict><key>apiType</key><string>" + type + "</string><key>baseUrl</key><string>" + base +
                        "</string>";
    if (!spanish.empty()) {
        entry += "<key>spanishBaseUrl</key><string>" + spanish + "</string>";
    }
    return entry + "</dict>";
}

std::string environment(const std::string& id, const std::string& key, const std::string& links = "") {
    return "<dict><key>id</key><string>" + id + "</string><key>key</key><string>" + key +
           "</string><key>label</key><string>" + id + " label</string><key>apiList</key><array>" +
           (links.empty() ? link("Mule", "https://" + id + ".example/") : links) + "</array></dict>";
}

std::string list(const std::vector<std::string>& entries) {
    std::string body;
    for (const auto& e : entries) {
        body += e;
    }
    return "<plist version=\"1.0\"><dict><key>environments</key><array>" + body + "</array></dict></plist>";
}

// A resource folder of its own, so the lists below stand in for the bundled ones.
class EnvironmentRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The build settings come from the bundled resources, read before the
        // resource folder is redirected.
        ASSERT_FALSE(BuildSettings::current().appGroup().empty());
        resources = platform::AppContainer::root() / "test-resources";
        std::filesystem::create_directories(resources);
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    }
    void TearDown() override { unsetenv("VELTRO_RESOURCES"); }

    void writeResource(const std::string& name, const std::string& text) { std::ofstream(resources / name) << text; }

    std::shared_ptr<EnvironmentRepository> load(const std::string& text) {
        writeResource("Environments_test.plist", text);
        auto repository = std::make_shared<EnvironmentRepository>();
        repository->setEnvironments("Environments_test.plist");
        return repository;
    }

    static std::vector<std::string> ids(const EnvironmentRepository& repository) {
        std::vector<std::string> result;
        for (const auto& e : repository.environments()) {
            result.push_back(e->id());
        }
        return result;
    }

    static std::vector<std::string> sixEnvironments() {
        return {environment("prod", "PROD"), environment("dev1", "DEV1"), environment("dev2", "DEV2"),
                environment("st1", "ST1"),   environment("st2", "ST2"),   environment("rtb1", "RTB1")};
    }

    LogCapture log;
    std::filesystem::path resources;
};

TEST_F(EnvironmentRepositoryTest, ReadsEntriesInOrderAndDropsDefectiveOnes) {
    auto repository = load(list({
        environment("a", "ST1"),
        "<dict><key>key</key><string>ST1</string><key>label</key><string>x</string><key>apiList</key><array/></dict>",
        environment("badKey", "Prod"),
        environment("lowerKey", "prod"),
        "<dict><key>id</key><string>noList</string><key>key</key><string>ST1</string><key>label</key>"
        "<string>x</string><key>apiList</key><string>none</string></dict>",
        environment("b", "QAPROD"),
    }));
    EXPECT_EQ(ids(*repository), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(repository->environments()[1]->key, EnvironmentKey::qaprod);
    EXPECT_EQ(repository->environments()[1]->label, "b label");
    EXPECT_EQ(repository->environments()[1]->name(), "b label");
    EXPECT_TRUE(log.drain().empty());
}

TEST_F(EnvironmentRepositoryTest, DuplicateIdsResolveToTheFirstInListOrder) {
    auto repository =
        load(list({environment("twin", "ST1"), environment("other", "DEV1"), environment("twin", "PROD")}));
    ASSERT_EQ(repository->environments().size(), 3u);
    EXPECT_EQ(repository->environment("twin"), repository->environments()[0]);
    EXPECT_EQ(repository->environment("Twin"), nullptr) << "ids compare exactly";
    repository->setCurrentEnvironment("twin");
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->key, EnvironmentKey::st1);
    EXPECT_TRUE(*repository->environments()[0] == *repository->environments()[2]) << "equal by id";
    EXPECT_FALSE(*repository->environments()[0] == *repository->environments()[1]);
}

TEST_F(EnvironmentRepositoryTest, BaseLinks) {
    auto repository = load(list({environment(
        "e", "DEV1",
        link("Mule", "https://gw.example/api/") + link("AEM", "https://content.example", "https://es.example") +
            link("XRK", "https://push.example", "not a url") + link("Unknown", "https://x.example") +
            link("ZOP", "no url here") + link("mule", "https://lower.example"))}));
    ASSERT_EQ(repository->environments().size(), 1u);
    const auto& links = repository->environments()[0]->apiList;
    ASSERT_EQ(links.size(), 3u);
    EXPECT_EQ(links[0].apiType, ApiType::Mule);
    EXPECT_EQ(links[0].baseUrl, "https://gw.example/api/") << "kept exactly as written";
    EXPECT_EQ(links[0].spanishBaseUrl, links[0].baseUrl);
    EXPECT_EQ(links[1].spanishBaseUrl, "https://es.example");
    EXPECT_EQ(links[2].apiType, ApiType::XRK);
    EXPECT_EQ(links[2].spanishBaseUrl, "https://push.example");
}

TEST_F(EnvironmentRepositoryTest, UnreadableListsGiveAnEmptyList) {
    struct Case {
        const char* name;
        std::string text;
        bool message;
    };
    for (const auto& c : {
             Case{"not a plist", "garbage", true},
             Case{"empty file", "", true},
             Case{"array root", "<plist version=\"1.0\"><array/></plist>", true},
             Case{"no environments", "<plist version=\"1.0\"><dict/></plist>", false},
             Case{"environments not an array",
                  "<plist version=\"1.0\"><dict><key>environments</key><string>x</string></dict></plist>", false},
             Case{"an entry that is no dictionary",
                  list({environment("a", "ST1"), "<string>b</string>"}), false},
         }) {
        log.systemLog.clear();
        auto repository = load(c.text);
        EXPECT_TRUE(repository->environments().empty()) << c.name;
        EXPECT_EQ(log.drain(), c.message ? std::vector<std::string>{"Unable to load Environments_test.plist"}
                                         : std::vector<std::string>{})
            << c.name;
    }
    auto repository = std::make_shared<EnvironmentRepository>();
    for (const char* name : {"Missing.plist", "../Settings_qa.plist", ""}) {
        log.systemLog.clear();
        repository->setEnvironments(name);
        EXPECT_TRUE(repository->environments().empty()) << name;
        EXPECT_EQ(log.drain(), std::vector<std::string>{std::string("Unable to load ") + name});
    }
}

// Resource folders are searched in order; one whose file does not read is passed over.
TEST_F(EnvironmentRepositoryTest, DictionaryFromPlistSearchesTheFoldersInOrder) {
    auto folder = [this](const std::string& name, const std::string& text) {
        auto dir = resources / name;
        std::filesystem::create_directories(dir);
        if (!text.empty()) {
            std::ofstream(dir / "list.plist") << text;
        }
        return dir;
    };
    auto none = folder("none", "");
    auto broken = folder("broken", "<plist version=\"1.0\"><array/></plist>");
    auto first = folder("first", "<plist version=\"1.0\"><dict><key>n</key><integer>1</integer></dict></plist>");
    auto second = folder("second", "<plist version=\"1.0\"><dict><key>n</key><integer>2</integer></dict></plist>");
    std::filesystem::create_directories(resources / "dir" / "list.plist");

    auto n = [](const std::optional<platform::PropertyDictionary>& root) {
        return root ? std::optional<std::int64_t>(*root->at("n").asInteger()) : std::nullopt;
    };
    EXPECT_EQ(n(dictionaryFromPlist("list.plist", {none, broken, resources / "dir", second, first})), 2);
    EXPECT_EQ(n(dictionaryFromPlist("list.plist", {first, second})), 1);
    EXPECT_EQ(n(dictionaryFromPlist("list.plist", {none, broken})), std::nullopt);
    EXPECT_EQ(n(dictionaryFromPlist("list.plist", {})), std::nullopt);
    EXPECT_EQ(n(dictionaryFromPlist("../first/list.plist", {none})), std::nullopt) << "plain names only";
}

TEST_F(EnvironmentRepositoryTest, DefaultPositionFollowsQAModeAtFirstUse) {
    auto repository = load(list(sixEnvironments()));
    ASSERT_TRUE(repository->getCurrentActiveEnvironment());
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), "rtb1");  // QA mode is on (LogCapture)
    VeltroCommon::shared()->setIsQAMode(false);
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), "rtb1") << "fixed at first use";
}

TEST_F(EnvironmentRepositoryTest, DefaultPositionOutsideQAMode) {
    VeltroCommon::shared()->setIsQAMode(false);
    auto repository = load(list(sixEnvironments()));
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), "prod");
}

TEST_F(EnvironmentRepositoryTest, NoCurrentEnvironmentWhenTheListIsShorterThanTheDefaultPosition) {
    auto repository = load(list({environment("only", "RTB1")}));
    EXPECT_EQ(repository->getCurrentActiveEnvironment(), nullptr);
    EXPECT_EQ(repository->getMuleHMACKey(), "");
    EXPECT_EQ(repository->getKeyedHashKey(), "");
    EXPECT_EQ(repository->getBusinessChatIdentifier(), "");
    EXPECT_EQ(repository->getXRKHMACKey(), "");
    EXPECT_EQ(repository->getSurveyID(), SurveyID{});
    EXPECT_EQ(std::make_shared<EnvironmentRepository>()->getCurrentActiveEnvironment(), nullptr);
}

TEST_F(EnvironmentRepositoryTest, SelectionThenStoredIdThenDefault) {
    auto repository = load(list(sixEnvironments()));
    repository->persistEnvironmentSelection("st1");
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), "st1");
    repository->persistEnvironmentSelection("gone");
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), "rtb1") << "unknown stored id: default";
    EXPECT_EQ(repository->getStoredEnvironment(), "gone") << "the stored text stays";

    repository->setCurrentEnvironment("nope");
    EXPECT_EQ(repository->getStoredEnvironment(), "gone") << "unknown id: nothing stored";
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), "rtb1");

    repository->setCurrentEnvironment("dev2");
    EXPECT_EQ(repository->getStoredEnvironment(), "dev2");
    repository->persistEnvironmentSelection("st1");
    EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), "dev2") << "the run's selection wins";

    // A new run reads the stored id.
    auto nextRun = std::make_shared<EnvironmentRepository>();
    nextRun->setEnvironments("Environments_test.plist");
    EXPECT_EQ(nextRun->getCurrentActiveEnvironment()->id(), "st1");
}

TEST_F(EnvironmentRepositoryTest, SelectionIsStoredInTheDefaultsGroupWhenOneIsSet) {
    VeltroCommon::shared()->setDefaultsGroup("group.test");
    auto repository = load(list(sixEnvironments()));
    repository->setCurrentEnvironment("st2");
    const std::string key(UserDefaultsConstants::environmentKey);
    EXPECT_EQ(platform::UserDefaults::suite("group.test")->stringForKey(key), "st2");
    EXPECT_EQ(platform::UserDefaults::standard()->stringForKey(key), std::nullopt);
}

TEST_F(EnvironmentRepositoryTest, KeysComeFromTheGroupsOfTheCurrentKey) {
    std::vector<std::string> entries;
    for (const auto& [key, text] : RawValues<EnvironmentKey>::table) {
        entries.push_back(environment(std::string(text), std::string(text)));
    }
    auto repository = load(list(entries));
    for (const auto& [key, text] : RawValues<EnvironmentKey>::table) {
        SCOPED_TRACE(text);
        repository->setCurrentEnvironment(std::string(text));
        ASSERT_EQ(repository->getCurrentActiveEnvironment()->key, key);
        EXPECT_EQ(repository->getMuleHMACKey(), key.getMuleHMACKey());
        EXPECT_EQ(repository->getXRKHMACKey(), key.getXrkHMACKey());
        EXPECT_EQ(repository->getKeyedHashKey(), key.getKeyedHashKey());
        EXPECT_EQ(repository->getSurveyID(), key.getSurveyID());
        EXPECT_EQ(repository->getBusinessChatIdentifier(), key.getBusinessChatIdentifier());
        EXPECT_FALSE(repository->getKeyedHashKey().empty());
    }
}

TEST_F(EnvironmentRepositoryTest, InteractorAndIsProdFollowTheSharedRepository) {
    writeResource("Environments_test.plist",
                  list({environment("prod", "PROD"), environment("qaprod", "QAPROD"), environment("stage", "STAGE")}));
    VeltroCommon::shared()->setEnvironments("Environments_test.plist");
    auto shared = EnvironmentRepository::sharedInstance();
    EnvironmentsInteractor interactor;

    std::vector<std::string> opened;
    VeltroCommonUtils::setBusinessChatOpener([&opened](const std::string& id) { opened.push_back(id); });

    EXPECT_EQ(VeltroCommonUtils::isProd(), false) << "no current environment (QA default position)";
    shared->setCurrentEnvironment("prod");
    EXPECT_TRUE(VeltroCommonUtils::isProd());
    EXPECT_EQ(interactor.getCurrentActiveEnvironment()->id(), "prod");
    shared->setCurrentEnvironment("qaprod");
    EXPECT_FALSE(VeltroCommonUtils::isProd());
    shared->setCurrentEnvironment("stage");
    EXPECT_FALSE(VeltroCommonUtils::isProd());

    VeltroCommonUtils::openToAppleBusinessChat();
    EXPECT_FALSE(interactor.getBusinessChatIdentifier().empty());
    EXPECT_EQ(interactor.getBusinessChatIdentifier(),
              BuildSettings::current().businessChatIdentifier(BusinessChatGroup::C));
    EXPECT_EQ(opened, (std::vector<std::string>{interactor.getBusinessChatIdentifier()}));
    VeltroCommonUtils::setBusinessChatOpener(nullptr);
}

// The shipped lists: QA holds nine entries in the order of the list positions
// with the Sandbox at the QA default position, production the Sandbox first.
// Each runs in its own process, so the default position is fixed by the mode set here.
void checkShippedList(const std::string& file, bool qaMode, std::vector<std::string> keys) {
    VeltroCommon::shared()->setIsQAMode(qaMode);
    EnvironmentRepository repository;
    repository.setEnvironments(file);
    auto environments = repository.environments();
    ASSERT_EQ(environments.size(), keys.size()) << file;
    auto current = repository.getCurrentActiveEnvironment();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->id(), "Sandbox");
    EXPECT_EQ(current->name(), "Sandbox");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < environments.size(); ++i) {
        const auto& e = environments[i];
        SCOPED_TRACE(e->id());
        ids.insert(e->id());
        EXPECT_EQ(rawValue(e->key), keys[i]);
        ASSERT_EQ(e->apiList.size(), 8u);
        const bool sandbox = e == current;
        for (std::size_t k = 0; k < 8; ++k) {
            const auto& link = e->apiList[k];
            EXPECT_EQ(link.apiType, RawValues<ApiType>::table[k].first);
            const bool spanish = link.apiType == ApiType::AEM || link.apiType == ApiType::Webview;
            if (sandbox) {
                EXPECT_EQ(link.baseUrl, "http://127.0.0.1:8480");
                EXPECT_EQ(link.spanishBaseUrl, spanish ? "http://127.0.0.1:8480/es" : link.baseUrl);
            } else {
                EXPECT_EQ(link.baseUrl.rfind("https://", 0), 0u) << link.baseUrl;
                EXPECT_NE(link.baseUrl.find(".veltro.example"), std::string::npos) << link.baseUrl;
                EXPECT_EQ(link.spanishBaseUrl != link.baseUrl, spanish) << link.baseUrl;
            }
        }
    }
    EXPECT_EQ(ids.size(), environments.size()) << "distinct ids";
}

TEST(ShippedEnvironmentLists, QAListHasTheSandboxAtTheQADefaultPosition) {
    checkShippedList("Environments_qa.plist", true,
                     {"PROD", "DEV1", "DEV2", "ST1", "ST2", "RTB1", "ASTAGE", "STAGE", "QAPROD"});
    EXPECT_EQ(EnvironmentRepository::DEFAULT_ENVIRONMENT(), EnvironmentInstance::RTB1);
}

TEST(ShippedEnvironmentLists, ProductionListHasTheSandboxFirst) {
    checkShippedList("Environments_prod.plist", false, {"PROD", "ASTAGE", "STAGE", "QAPROD"});
    EXPECT_EQ(EnvironmentRepository::DEFAULT_ENVIRONMENT(), EnvironmentInstance::PROD);
}

} // namespace environment_repository_tests
} // namespace veltro
