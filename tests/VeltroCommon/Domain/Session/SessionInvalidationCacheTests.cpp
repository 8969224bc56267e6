#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Dispatch/RunLoop.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"
#include "tests/support/FakeKeychainInteractor.hpp"

namespace veltro {
namespace session_invalidation_cache_tests {

OAuthEntity sessionFor(const std::string& token) {
    return OAuthEntity(token, platform::Clock::current()->now() + std::chrono::hours(1));
}

std::shared_ptr<CacheEntity> entry(const std::string& body) {
    return std::make_shared<CacheEntity>(body, nlohmann::json::object(), ApiType::Mule);
}

// Ending a sign-in must not leave the signed-in user's answers for whoever
// signs in next, in memory or on disk; the device session's answers stay.
TEST(SessionInvalidation, SignInAnswersDoNotReachTheNextUser) {
    testing::LogCapture log;
    VeltroCommon::shared()->setGroups("service", "keychain.group", "group.test");
    auto session = SessionRepository::sharedInstance();
    MemoryCache memory;
    DiskCache disk;

    memory.saveEntity(CacheNames::engagement, "", entry("device"));
    disk.saveEntity(CacheNames::allUsers, "1", entry("device users"));

    session->setLoginSession(sessionFor("first user"));
    memory.saveEntity(CacheNames::engagement, "", entry("first user's chat"));
    disk.saveEntity(CacheNames::profile, "1", entry("first user's profile"));
    ASSERT_NE(disk.loadEntity(CacheNames::profile, "1"), nullptr);

    session->invalidateSession("LOGIN");
    session->setLoginSession(sessionFor("second user"));
    EXPECT_EQ(memory.loadEntity(CacheNames::engagement, ""), nullptr);
    EXPECT_EQ(disk.loadEntity(CacheNames::profile, "1"), nullptr);

    session->invalidateSession("LOGIN");
    auto deviceChat = memory.loadEntity(CacheNames::engagement, "");
    ASSERT_NE(deviceChat, nullptr);
    EXPECT_EQ(deviceChat->data, "device");
    auto deviceUsers = disk.loadEntity(CacheNames::allUsers, "1");
    ASSERT_NE(deviceUsers, nullptr);
    EXPECT_EQ(deviceUsers->data, "device users");
}

// A keychain that notes, at each removal, whether the kind's disk file was still there.
class ObservingKeychain final : public KeychainInteractor {
public:
    void getToken(const std::string&, TokenSuccess success, Failure) override {
        if (success) success(std::string());
    }
    void saveToken(const std::string&, const std::string&, platform::TimePoint, std::optional<bool>, SaveSuccess,
                   Failure) override {}
    void removeTokenItem(const std::string& type) override {
        // The entries were saved under their own kind; look them up by it.
        const std::string kind = type == "loginauthtoken" ? "LOGIN" : "MAG";
        const bool present = DiskCache().loadEntity(CacheNames::profile, "1", false, ApiType::Mule, kind) != nullptr;
        removals.push_back(type + (present ? " with file" : " without file"));
    }
    std::vector<std::string> removals;
};

TEST(SessionInvalidation, EachKindDropsItsOwnDiskFilesAroundTheKeychainItem) {
    testing::LogCapture log;
    VeltroCommon::shared()->setGroups("service", "keychain.group", "group.test");
    auto keychain = std::make_shared<ObservingKeychain>();
    auto session = std::make_shared<SessionRepository>(keychain);
    SessionRepository::setSharedInstance(session);
    DiskCache disk;
    auto saveBoth = [&] {
        disk.saveEntity(CacheNames::profile, "1", entry("device profile"));
        session->setLoginSession(sessionFor("user"));
        disk.saveEntity(CacheNames::profile, "1", entry("user profile"));
    };
    auto held = [&](const char* kind) {
        return disk.loadEntity(CacheNames::profile, "1", false, ApiType::Mule, std::string(kind)) != nullptr;
    };

    saveBoth();
    session->invalidateSession("MAG");
    EXPECT_FALSE(held("MAG"));
    EXPECT_TRUE(held("LOGIN"));
    EXPECT_TRUE(session->isLoggedIn());

    session->invalidateSession("LOGIN");
    EXPECT_FALSE(held("LOGIN"));
    // The device item goes before its files, the sign-in item after its files.
    EXPECT_EQ(keychain->removals, (std::vector<std::string>{"magauthtoken with file", "loginauthtoken without file"}));

    keychain->removals.clear();
    saveBoth();
    for (const char* ignored : {"login", "mag", ""}) {
        session->invalidateSession(ignored);
    }
    EXPECT_TRUE(held("MAG"));
    EXPECT_TRUE(held("LOGIN"));
    EXPECT_TRUE(keychain->removals.empty());
    SessionRepository::setSharedInstance(nullptr);
}

} // namespace session_invalidation_cache_tests
} // namespace veltro
