#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/Usage/UsageRepositoryImpl.hpp"
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace usage_repository_impl_tests {

using veltro::CacheNames;
using veltro::ErrorConstants;

class UsageTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        use("100000001", "SUB-1");
    }

    static void use(const std::string& account, const std::string& line) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, std::string("SUB-1"), "I", "R", 2, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        SubscriberRepositoryImpl().setCurrentSubscriberId(line);
    }
    std::string url(const std::string& account, const std::string& line) const {
        return gateway("/api/digital/v1/subscriptions/accounts/" + account + "/subscriptions/" + line + "/usage");
    }
    static std::string answer(const std::string& planName) {
        return R"({"plancode":"UNL","planname":")" + planName + R"(","plantype":"SHARED","subscriberList":[]})";
    }

    struct Result {
        int calls = 0;
        bool returned = false;
        bool answeredBeforeReturn = false;
        std::shared_ptr<UsageEntity> usage;
        std::shared_ptr<ErrorEntity> error;
        std::string planName() const { return usage ? usage->planName : ""; }
    };
    Result load(ShowStatusBlock status = nullptr) {
        auto result = std::make_shared<Result>();
        UsageLandingInteractor().getUsage(
            [result](std::shared_ptr<UsageEntity> usage) {
                ++result->calls;
                result->answeredBeforeReturn = !result->returned;
                result->usage = usage;
            },
            [result](std::shared_ptr<ErrorEntity> error) {
                ++result->calls;
                result->error = error;
            },
            status ? status : countingStatusBlock());
        result->returned = true;
        loop->runUntilIdle();
        return *result;
    }
};

TEST_F(UsageTest, ASecondLoadIsAnsweredFromTheCacheBeforeTheCallReturns) {
    fake->script(url("100000001", "SUB-1"), Answer::respond(200, answer("Unlimited")));
    auto first = load();
    EXPECT_EQ(first.planName(), "Unlimited");
    EXPECT_EQ(first.calls, 1);
    ASSERT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(fake->requests()[0].method, "GET");
    EXPECT_FALSE(fake->requests()[0].body);

    auto second = load();
    EXPECT_EQ(second.planName(), "Unlimited");
    EXPECT_TRUE(second.answeredBeforeReturn);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
}

TEST_F(UsageTest, EachAccountAndLineHasItsOwnEntry) {
    EXPECT_EQ(UsageRepositoryImpl::cacheKeySuffix("123", "456"), "123|456");
    EXPECT_NE(UsageRepositoryImpl::cacheKeySuffix("1_2", "3"), UsageRepositoryImpl::cacheKeySuffix("1", "2_3"));

    fake->script(url("100000001", "SUB-1"), Answer::respond(200, answer("Phone")));
    fake->script(url("100000001", "SUB-2"), Answer::respond(200, answer("Tablet")));
    fake->script(url("100000002", "SUB-1"), Answer::respond(200, answer("Other account")));
    EXPECT_EQ(load().planName(), "Phone");
    use("100000001", "SUB-2");
    EXPECT_EQ(load().planName(), "Tablet");
    use("100000002", "SUB-1");
    EXPECT_EQ(load().planName(), "Other account");
    use("100000001", "SUB-1");
    EXPECT_EQ(load().planName(), "Phone");
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(UsageTest, WithoutTheWorkNothingIsSentAndNothingAnswers) {
    int handed = 0;
    auto result = load([&handed](std::function<void()>) { ++handed; });
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(result.calls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(UsageTest, AnUndecodableAnswerIsKeptYetLoadedAgain) {
    captureDebugLog();
    fake->script(url("100000001", "SUB-1"), Answer::respond(200, R"({"planname":"N","plantype":"T"})"));
    auto bad = load();
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(bad.error->statusCode, 999);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    EXPECT_TRUE(GatewayCache::load(CacheNames::deviceUsage, "100000001|SUB-1"));

    fake->script(url("100000001", "SUB-1"), Answer::respond(200, answer("Fixed")));
    EXPECT_EQ(load().planName(), "Fixed");
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(UsageTest, AnExpiredEntryIsLoadedAgainAndReplaced) {
    fake->script(url("100000001", "SUB-1"), Answer::respond(200, answer("Old")));
    EXPECT_EQ(load().planName(), "Old");
    loop->advance(kGatewayLifetime + 1);
    fake->script(url("100000001", "SUB-1"), Answer::respond(200, answer("New")));
    EXPECT_EQ(load().planName(), "New");
    EXPECT_EQ(load().planName(), "New");
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(UsageTest, GatewayFailuresCarryTheGatewaysCode) {
    fake->script(url("100000001", "SUB-1"),
                 Answer::respond(404, R"({"errors":[{"code":"404_NO_USAGE","message":"No usage"}]})"));
    auto failed = load();
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, "404_NO_USAGE");
    EXPECT_EQ(failed.error->statusCode, 404);
    EXPECT_FALSE(GatewayCache::load(CacheNames::deviceUsage, "100000001|SUB-1"));

    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto offline = load();
    ASSERT_TRUE(offline.error);
    EXPECT_EQ(offline.error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
}

TEST_F(UsageTest, LabelsComeFromTheStringTableOfTheLanguage) {
    std::ofstream(resources / "Localizable_en.json")
        << R"({"UsageLanding.GB":"gigabytes","UsageLanding.MB":"megabytes","UsageLanding.KB":"kilobytes",
              "UsageLanding.Data":"Data use","Usage.Mobile.HotSpot":"Hotspot use"})";
    std::ofstream(resources / "Localizable_es.json") << R"({"UsageLanding.MB":"megas"})";
    UsageLandingInteractor interactor;
    const std::vector<std::pair<std::string, std::string>> units = {
        {"G", "gigabytes"}, {"H", "megabytes"}, {"K", "kilobytes"}, {"M", ""}, {"S", ""}, {"C", ""}, {"g", ""}, {"", ""}};
    for (const auto& [code, label] : units) {
        EXPECT_EQ(interactor.whatUnitOfMeasure(code), label) << code;
    }
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"data", "Data use"}, {"mobile hotspot", "Hotspot use"},
        {"talk", "UsageLanding.Talk"},  // missing from the table: the key itself
        {"Data", ""}, {"voice", ""}};
    for (const auto& [key, title] : titles) {
        EXPECT_EQ(interactor.titleForCategory(key), title) << key;
    }

    auto device = platform::DeviceInfo::current();
    device.preferredLanguages = {"es-US"};
    platform::DeviceInfo::setCurrent(device);
    EXPECT_EQ(interactor.whatUnitOfMeasure("H"), "megas");
    EXPECT_EQ(interactor.whatUnitOfMeasure("G"), "UsageLanding.GB");
}

} // namespace usage_repository_impl_tests
} // namespace rizirara::testing
