/*
 * Checks what choosing an environment does to the shared environment repository, the shared
 * sessions and the two caches. The fixture points VELTRO_RESOURCES at a folder of its own;
 * loadShared writes a property list there and has the shared repository read it, so it must run
 * before a test can expect environments. The tests then hand changeEnvironment a View and read the
 * outcome back through the repository, a second interactor, the sessions and the files on disk.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/AppContainer.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentsInteractor.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/FileUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace environments_interactor_tests {

namespace fs = std::filesystem;

// An environment list of the test's own in a resource folder of its own,
// loaded into the shared repository.
class EnvironmentsInteractorTest : public ::testing::Test {
protected:
    // loadShared writes into this folder, so it has to exist before a test body runs. If the app
    // group assertion fails, SetUp ends early; GoogleTest then skips the test body but still calls
    // TearDown.
    void SetUp() override {
        ASSERT_FALSE(BuildSettings::current().appGroup().empty());
        resources = platform::AppContainer::root() / "interactor-resources";
        fs::create_directories(resources);
        setenv("VELTRO_RESOURCES", resources.c_str(), 1);
    }
    // The variable and the shared sessions belong to the whole process, so both are undone here;
    // otherwise they would carry over to a later test in the same run.
    void TearDown() override {
        unsetenv("VELTRO_RESOURCES");
        SessionRepository::setSharedInstance(nullptr);
    }

    // Builds one entry per pair, in the given order, with a label derived from the id: {"two",
    // "ST2"} gives id two, key ST2 and label "two env". The texts go into the markup unescaped, so
    // ids and keys must not hold characters such as & or <.
    void loadShared(const std::vector<std::pair<std::string, std::string>>& idsAndKeys) {
        std::string body;
        for (const auto& [id, key] : idsAndKeys) {
            body += "<dict><key>id</key><string>" + id + "</string><key>key</key><string>" + key +
                    "</string><key>label</key><string>" + id +
                    " env</string><key>apiList</key><array><dict><key>apiType</key><string>Mule</string>"
                    "<key>baseUrl</key><string>https://" + id + ".example</string></dict></array></dict>";
        }
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the repository is told to read it.
        std::ofstream(resources / "Environments_interactor.plist")
            << "<plist version=\"1.0\"><dict><key>environments</key><array>" << body << "</array></dict></plist>";
        EnvironmentRepository::sharedInstance()->setEnvironments("Environments_interactor.plist");
    }

    testing::LogCapture log;
    fs::path resources;
};

// A view the interactor did not hand out itself. Its name matches no loaded label, so a switch
// that finds the right environment must have gone by id().
struct View : EnvironmentView {
    explicit View(std::string id) : id_(std::move(id)) {}
    std::string name() const override { return "whatever"; }
    std::string id() const override { return id_; }
    std::string id_;
};

TEST_F(EnvironmentsInteractorTest, ListsEveryEnvironmentAsAView) {
    EnvironmentsInteractor interactor;
    // The same interactor is asked before and after loading, so the list has to be looked up on
    // the call, not kept from construction.
    EXPECT_TRUE(interactor.getAllAvalibleEnvironments().empty()) << "nothing loaded";
    loadShared({{"one", "DEV1"}, {"two", "ST2"}, {"three", "PROD"}});
    auto views = interactor.getAllAvalibleEnvironments();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0]->id(), "one");
    EXPECT_EQ(views[1]->name(), "two env");
    EXPECT_EQ(views[2]->id(), "three");
}

// A switch ends both sessions and empties the disk cache whatever the id; the
// memory cache stays.
TEST_F(EnvironmentsInteractorTest, ChangeEnvironmentClearsSessionsAndTheDiskCacheInEveryCase) {
    loadShared({{"prod", "PROD"}, {"d1", "DEV1"}, {"d2", "DEV2"}, {"s1", "ST1"}, {"s2", "ST2"}, {"rtb", "RTB1"}});
    auto repository = EnvironmentRepository::sharedInstance();
    auto folder = FileUtils::getDirectoryPath();
    ASSERT_TRUE(folder);
    // An expiry well ahead of now, so a session missing after the switch cannot be put down to a
    // token that ran out.
    const auto later = platform::Clock::current()->now() + std::chrono::hours(1);

    struct Case {
        const char* chosen;
        const char* current;  // afterwards
    };
    // The rows build on one another through the shared repository: s2 is chosen, then chosen again
    // while active, then an id that was not loaded leaves s2 in place, and prod replaces it.
    // Reordering them changes what "gone" must leave behind.
    for (const auto& c : {Case{"s2", "s2"}, Case{"s2", "s2"}, Case{"gone", "s2"}, Case{"prod", "prod"}}) {
        SCOPED_TRACE(c.chosen);
        // Sessions, the memory entry and the files are set up again in each round, because the
        // switch in the round before has cleared the sessions and files.
        auto sessions = SessionRepository::sharedInstance();
        sessions->setMAGSession(OAuthEntity("mag", later));
        MemoryCache().saveEntity(CacheNames::accountID, "kept", std::make_shared<CacheEntity>("memory"));
        sessions->setLoginSession(OAuthEntity("login", later));
        const std::vector<fs::path> files = {fs::path(*folder) / "LOGINen_usaccountIDx",
                                             fs::path(*folder) / "MAGen_usaccountIDx",
                                             fs::path(*folder) / "en_usconfiguration"};
        // An output stream does not create missing folders, so this comes before the writes; it
        // does nothing when the folder is already there.
        fs::create_directories(*folder);
        for (const auto& file : files) {
            std::ofstream(file) << "cached";
            // Without this check a file that could not be written would later pass for one the
            // switch had deleted.
            ASSERT_TRUE(fs::exists(file));
        }

        EnvironmentsInteractor().changeEnvironment(View(c.chosen));

        EXPECT_EQ(repository->getCurrentActiveEnvironment()->id(), c.current);
        EXPECT_EQ(repository->getStoredEnvironment(), c.current);
        EXPECT_FALSE(sessions->getLoginSession().has_value());
        EXPECT_FALSE(sessions->getMAGSession().has_value());
        EXPECT_FALSE(sessions->isLoggedIn());
        for (const auto& file : files) {
            EXPECT_FALSE(fs::exists(file)) << file;
        }
        // Saved through one MemoryCache object and loaded through another, so the entry has to
        // outlive the object that stored it.
        auto kept = MemoryCache().loadEntity(CacheNames::accountID, "kept");
        ASSERT_NE(kept, nullptr) << "memory cache untouched";
        EXPECT_EQ(kept->data, "memory");
    }
}

// Interactors share the repository; after a switch the identifiers are those
// of the new environment's groups.
TEST_F(EnvironmentsInteractorTest, ASwitchIsSeenByEveryInteractor) {
    loadShared({{"prod", "PROD"}, {"d1", "DEV1"}, {"d2", "DEV2"}, {"s1", "ST1"}, {"s2", "ST2"}, {"rtb", "RTB1"},
                {"astage", "ASTAGE"}});
    EnvironmentsInteractor picker;
    EnvironmentsInteractor other;
    EXPECT_EQ(other.getCurrentActiveEnvironment()->id(), "rtb") << "QA default position";
    // The expected identifiers come straight from the key paired with the id when loading, d2 with
    // DEV2 for example, and not from the repository under test.
    for (const auto& [id, key] : {std::pair{"d2", EnvironmentKey::dev2}, std::pair{"astage", EnvironmentKey::astage},
                                  std::pair{"prod", EnvironmentKey::prod}}) {
        picker.changeEnvironment(View(id));
        ASSERT_EQ(other.getCurrentActiveEnvironment()->id(), id);
        EXPECT_EQ(other.getSurveyID(), EnvironmentKey(key).getSurveyID()) << id;
        EXPECT_EQ(other.getBusinessChatIdentifier(), EnvironmentKey(key).getBusinessChatIdentifier()) << id;
    }
    // Guards the loop above: if these two groups shared a survey id, an interactor that ignored
    // the switch could still pass that comparison.
    EXPECT_NE(EnvironmentKey(EnvironmentKey::dev2).getSurveyID(), EnvironmentKey(EnvironmentKey::prod).getSurveyID());
}

} // namespace environments_interactor_tests
} // namespace veltro
