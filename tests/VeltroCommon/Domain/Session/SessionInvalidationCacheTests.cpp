#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Platform/Dispatch/RunLoop.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"
#include "VeltroCommon/Domain/Cache/DiskCache.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace {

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
    platform::TestRunLoop::install();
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

TEST(SessionInvalidation, EndingTheDeviceSessionDropsItsDiskAnswers) {
    testing::LogCapture log;
    platform::TestRunLoop::install();
    VeltroCommon::shared()->setGroups("service", "keychain.group", "group.test");
    DiskCache disk;
    disk.saveEntity(CacheNames::allUsers, "1", entry("device users"));
    SessionRepository::sharedInstance()->invalidateSession("MAG");
    EXPECT_EQ(disk.loadEntity(CacheNames::allUsers, "1"), nullptr);
}

} // namespace
} // namespace veltro
