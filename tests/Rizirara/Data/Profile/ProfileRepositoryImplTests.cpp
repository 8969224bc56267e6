#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <functional>
#include <string>
#include <vector>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Data/Profile/ProfileRepositoryImpl.hpp"
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"
#include "tests/Rizirara/support/ProfileFixture.hpp"

namespace rizirara::testing {
namespace profile_repository_impl_tests {

using nlohmann::json;
using veltro::ErrorConstants;

class ProfileTest : public ProfileFixture {
protected:
    struct Result {
        int calls = 0;
        std::shared_ptr<ProfileEntity> profile;
        std::shared_ptr<ErrorEntity> error;
    };
    Result get() {
        auto result = std::make_shared<Result>();
        ProfileInteractorImpl().getProfileInfo(
            [result](std::shared_ptr<ProfileEntity> p) { ++result->calls; result->profile = std::move(p); },
            [result](std::shared_ptr<ErrorEntity> e) { ++result->calls; result->error = std::move(e); },
            countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
};

TEST_F(ProfileTest, SectionsAndWhenAnAnswerMakesNoProfile) {
    const json full = profileJSON();
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        bool decodes;
    };
    const std::vector<Case> cases{
        {"complete", [](json&) {}, true},
        {"no security", [](json& j) { j.erase("security"); }, true},
        {"security not an object", [](json& j) { j["security"] = "x"; }, true},
        {"billing contact that does not decode", [](json& j) { j["billingContact"] = json::object(); }, true},
        {"account that does not decode", [](json& j) { j["account"] = json::object(); }, true},
        {"no users", [](json& j) { j.erase("users"); }, false},
        {"a user that is no object", [](json& j) { j["users"].push_back(5); }, false},
        {"no account", [](json& j) { j.erase("account"); }, false},
        {"no billing contact", [](json& j) { j.erase("billingContact"); }, false},
        {"no subscription", [](json& j) { j.erase("subscription"); }, false},
        // A line that does not decode makes no profile (not an empty one).
        {"subscription without nickName", [](json& j) { j["subscription"].erase("nickName"); }, false},
        {"an array", [](json& j) { j = json::array({j}); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        json body = full;
        c.change(body);
        auto profile = ProfileEntity::parse(body.dump());
        ASSERT_EQ(profile != nullptr, c.decodes);
        if (!profile) continue;
        EXPECT_TRUE(profile->subscriberEntity);
        EXPECT_TRUE(profile->usersEntity);
        EXPECT_EQ(profile->securityEntity != nullptr, body["security"].is_object());
        EXPECT_EQ(profile->billingContactEntity != nullptr, body["billingContact"].contains("address"));
        EXPECT_EQ(profile->accountEntity != nullptr, body["account"].contains("type"));
    }
    EXPECT_FALSE(ProfileEntity::parse("not json"));
}

TEST_F(ProfileTest, ASecondReadOfTheSameLineComesFromTheCache) {
    fake->script(profileURL(), Answer::respond(200, profileJSON().dump()));
    auto first = get();
    ASSERT_TRUE(first.profile);
    EXPECT_EQ(first.profile->subscriberEntity->id, "SUB-1");
    ASSERT_TRUE(first.profile->securityEntity);
    EXPECT_EQ(first.profile->securityEntity->pin, kPin);
    auto second = get();
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(second.profile);
    EXPECT_EQ(second.profile->securityEntity->questionList->answer, kAnswer);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
    auto request = fake->lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "GET");
    EXPECT_FALSE(request->body && !request->body->empty());
}

TEST_F(ProfileTest, EachAccountAndLineHasItsOwnEntry) {
    fake->script(profileURL("100000001", "SUB-1"), Answer::respond(200, profileJSON("SUB-1", "111111").dump()));
    fake->script(profileURL("100000001", "SUB-2"), Answer::respond(200, profileJSON("SUB-2", "222222").dump()));
    fake->script(profileURL("100000004", "SUB-1"), Answer::respond(200, profileJSON("SUB-1", "444444").dump()));
    EXPECT_EQ(get().profile->securityEntity->pin, "111111");

    useLine("SUB-2");
    auto other = get();
    ASSERT_TRUE(other.profile);
    EXPECT_EQ(other.profile->subscriberEntity->id, "SUB-2");
    EXPECT_EQ(other.profile->securityEntity->pin, "222222");
    EXPECT_EQ(fake->requestCount(), 2u);

    useAccount("100000004");
    useLine("SUB-1");
    EXPECT_EQ(get().profile->securityEntity->pin, "444444");
    EXPECT_EQ(fake->requestCount(), 3u);

    // Back to the first account and line: its own entry, no request.
    useAccount("100000001");
    EXPECT_EQ(get().profile->securityEntity->pin, "111111");
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(ProfileTest, TheEntryOnDiskHoldsNeitherPinNorAnswer) {
    fake->script(profileURL(), Answer::respond(200, profileJSON().dump()));
    ASSERT_TRUE(get().profile);
    ASSERT_TRUE(ProfileCache::load("100000001", "SUB-1"));
    // The raw entry is sealed, and it does not open under another line's key.
    auto raw = GatewayCache::load(veltro::CacheNames::profile, ProfileCache::keySuffix("100000001", "SUB-1"));
    ASSERT_TRUE(raw);
    EXPECT_FALSE(veltro::BaseEntity::parseJSON(*raw));
    expectNoFileHolds(kPin);
    expectNoFileHolds(kAnswer);
}

TEST_F(ProfileTest, AnEntryMovedToAnotherLineIsAMiss) {
    fake->script(profileURL("100000001", "SUB-1"), Answer::respond(200, profileJSON("SUB-1").dump()));
    get();
    auto raw = GatewayCache::load(veltro::CacheNames::profile, ProfileCache::keySuffix("100000001", "SUB-1"));
    ASSERT_TRUE(raw);
    GatewayCache::saveBody(veltro::CacheNames::profile, ProfileCache::keySuffix("100000001", "SUB-2"), *raw);
    EXPECT_FALSE(ProfileCache::load("100000001", "SUB-2"));
    // A clear-text entry planted on disk is not trusted either.
    GatewayCache::saveBody(veltro::CacheNames::profile, ProfileCache::keySuffix("100000001", "SUB-3"),
                           profileJSON("SUB-3").dump());
    EXPECT_FALSE(ProfileCache::load("100000001", "SUB-3"));
}

TEST_F(ProfileTest, AnUndecodableAnswerFailsIsStoredAndCountsAsAMiss) {
    captureDebugLog();
    for (const std::string& body : {std::string("[1]"), std::string("<html>"),
                                   [] { auto j = ProfileFixture::profileJSON(); j["subscription"].erase("nickName"); return j.dump(); }()}) {
        SCOPED_TRACE(body);
        fake->script(profileURL(), Answer::respond(200, body));
        auto result = get();
        EXPECT_EQ(result.calls, 1);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_PARSER);
        EXPECT_FALSE(result.error->code);
        EXPECT_EQ(ProfileCache::load("100000001", "SUB-1"), body);
    }
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    fake->script(profileURL(), Answer::respond(200, profileJSON().dump()));
    EXPECT_TRUE(get().profile);
    EXPECT_EQ(fake->requestCount(), 4u);
    EXPECT_EQ(statusBlockCalls, 4);
}

TEST_F(ProfileTest, AGatewayFailureCarriesItsCodeAndStoresNothing) {
    fake->script(profileURL(), Answer::respond(404, R"({"errors":[{"code":"404_SUBSCRIPTION_NOT_FOUND","message":"no"}]})"));
    auto result = get();
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, "404_SUBSCRIPTION_NOT_FOUND");
    EXPECT_EQ(result.error->statusCode, 404);
    EXPECT_FALSE(ProfileCache::load("100000001", "SUB-1"));
}

TEST_F(ProfileTest, TheLogNeverShowsThePinOrAnswer) {
    captureDebugLog();
    fake->script(profileURL(), Answer::respond(200, profileJSON().dump()));
    ASSERT_TRUE(get().profile);
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(joinedLog().find(kPin), std::string::npos);
    EXPECT_EQ(joinedLog().find(kAnswer), std::string::npos);
}

} // namespace profile_repository_impl_tests
} // namespace rizirara::testing
