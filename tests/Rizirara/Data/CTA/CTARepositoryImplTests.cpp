/*
 * Loads the banner of a tab through the CTA interactor and checks which URL is asked, which cache
 * entry answers and how failures come back. The URL carries account, line, tab and the real-time
 * flag, while the cache key is the tab plus the line, or the tab plus the account for Billing.
 * cta() drains the loop before it returns, so its result is final. The flag is kept in
 * UserDefaults rather than in the fixture, so it is removed both before and after each test.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "Rizirara/Data/CTA/CTARepositoryImpl.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/CTA/CTAInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace cta_repository_impl_tests {

using veltro::CacheNames;
using veltro::ErrorConstants;
using veltro::TabTypes;

constexpr const char* kAccount = "100000001";

// The title decodes into itemTitle, which is how the tests tell one scripted answer from another.
std::string banner(const std::string& title) {
    return nlohmann::json{{"title", title}, {"actionType", "internal"}, {"actionUri", "/pay"}, {"color", "#00A"}}.dump();
}

class CTAServiceTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            kAccount, std::string("L1"), "I", "R", 2, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::string("5555550101"), std::nullopt, false, std::nullopt));
        // The current line is set apart from the account data. Tests switch it to L2 through this
        // same call, and both the URL and the cache key of the Account tab follow it.
        SubscriberRepositoryImpl().setCurrentSubscriberId("L1");
        // A flag left at true would turn Billing requests to the realTimeInd=true URL, for which
        // the first test scripts no answer.
        platform::UserDefaults::standard()->removeObject(std::string(veltro::UserDefaultsConstants::realTimeInd));
    }
    void TearDown() override {
        platform::UserDefaults::standard()->removeObject(std::string(veltro::UserDefaultsConstants::realTimeInd));
        DomainTest::TearDown();
    }

    // For L1, Billing and false the path ends in
    // /accounts/100000001/subscriptions/L1/cta?tab=Billing&realTimeInd=false. The flag is always
    // part of the address, also when it is false, so each of its values needs its own script.
    std::string url(const std::string& line, const std::string& tab, const std::string& realTime) const {
        return gateway(std::string("/api/digital/v1/cta/accounts/") + kAccount + "/subscriptions/" + line +
                       "/cta?tab=" + tab + "&realTimeInd=" + realTime);
    }

    struct Result {
        int calls = 0;
        std::shared_ptr<ActionListItem> item;
        std::shared_ptr<ErrorEntity> error;
    };
    // Both callbacks raise the same counter, so a count of 1 rules out a success followed by a
    // failure. On failure item stays null, so a test that reads the item straight from the result
    // relies on the load succeeding.
    std::shared_ptr<Result> cta(TabTypes tab) {
        auto r = std::make_shared<Result>();
        CTAInteractorImpl().getCTA(
            tab, [r](std::shared_ptr<ActionListItem> item) { ++r->calls; r->item = std::move(item); },
            [r](std::shared_ptr<ErrorEntity> error) { ++r->calls; r->error = std::move(error); });
        loop->runUntilIdle();
        return r;
    }
};

TEST_F(CTAServiceTest, BannersAreCachedPerTabAndLineAndPerAccountForBilling) {
    fake->script(url("L1", "Account", "false"), Answer::respond(200, banner("Account L1")));
    fake->script(url("L2", "Account", "false"), Answer::respond(200, banner("Account L2")));
    fake->script(url("L1", "Billing", "false"), Answer::respond(200, banner("Billing")));
    EXPECT_EQ(cta(TabTypes::Account)->item->itemTitle, "Account L1");
    EXPECT_EQ(cta(TabTypes::Billing)->item->itemTitle, "Billing");
    EXPECT_EQ(cta(TabTypes::Account)->item->color, "#00A");
    // Three reads, two requests: the second Account read came from the cache.
    EXPECT_EQ(fake->requestCount(), 2u);

    SubscriberRepositoryImpl().setCurrentSubscriberId("L2");
    EXPECT_EQ(cta(TabTypes::Account)->item->itemTitle, "Account L2");
    // Billing is scripted for L1 only, so a request for L2 could not have given this banner. Its
    // key is Billing100000001, which does not change with the line.
    EXPECT_EQ(cta(TabTypes::Billing)->item->itemTitle, "Billing");
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_TRUE(GatewayCache::load(CacheNames::CTA, std::string("Billing") + kAccount));
    EXPECT_TRUE(GatewayCache::load(CacheNames::CTA, "AccountL2"));

    // Past the gateway lifetime the entry is dropped and the gateway asked again.
    loop->advance(kGatewayLifetime + 1);
    cta(TabTypes::Account);
    EXPECT_EQ(fake->requestCount(), 4u);
}

TEST_F(CTAServiceTest, OnlyTheBillingTabAsksInRealTimeOnceAPaymentSetTheFlag) {
    fake->script(url("L1", "Billing", "true"), Answer::respond(200, banner("Thanks for your payment")));
    fake->script(url("L1", "Shop", "false"), Answer::respond(200, banner("Shop")));
    fake->script(url("L1", "Billing", "false"), Answer::respond(200, banner("Pay now")));
    EXPECT_EQ(cta(TabTypes::Billing)->item->itemTitle, "Pay now");

    platform::UserDefaults::standard()->setBool(std::string(veltro::UserDefaultsConstants::realTimeInd), true);
    // A fresh cached Billing banner still answers: the flag does not bypass the cache.
    EXPECT_EQ(cta(TabTypes::Billing)->item->itemTitle, "Pay now");
    EXPECT_EQ(fake->requestCount(), 1u);
    // The payment removes the cached Billing banner: the next read asks in real time.
    GatewayCache::clear(CacheNames::CTA, std::string("Billing") + kAccount);
    EXPECT_EQ(cta(TabTypes::Billing)->item->itemTitle, "Thanks for your payment");
    // The flag is still true, yet Shop gets the banner scripted under realTimeInd=false, so the
    // flag does not reach this tab.
    EXPECT_EQ(cta(TabTypes::Shop)->item->itemTitle, "Shop");
    EXPECT_EQ(fake->requestCount(), 3u);

    // A stored value that is no Boolean does not count.
    platform::UserDefaults::standard()->setString(std::string(veltro::UserDefaultsConstants::realTimeInd), "true");
    // The real-time banner was cached by the read above and would answer again, hiding which URL
    // the text value leads to.
    GatewayCache::clear(CacheNames::CTA, std::string("Billing") + kAccount);
    EXPECT_EQ(cta(TabTypes::Billing)->item->itemTitle, "Pay now");
}

TEST_F(CTAServiceTest, UndecodableAndFailedAnswersAreErrorsAndAnUndecodableBodyIsAskedForAgain) {
    captureDebugLog();
    // The first body wraps a valid banner in an array, so it parses as JSON but is not the object
    // the entity needs.
    fake->script(url("L1", "Usage", "false"),
                 std::vector<Answer>{Answer::respond(200, "[" + banner("x") + "]"),
                                     Answer::respond(200, banner("Usage"))});
    auto list = cta(TabTypes::Usage);
    ASSERT_TRUE(list->error);
    EXPECT_EQ(list->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    // The refused body was not cached, so this read sends a second request and gets the next
    // scripted answer.
    EXPECT_EQ(cta(TabTypes::Usage)->item->itemTitle, "Usage");
    EXPECT_EQ(fake->requestCount(), 2u);

    fake->script(url("L1", "Support", "false"), Answer::respond(404, R"({"errors":[{"code":"NO_CTA"}]})"));
    auto missing = cta(TabTypes::Support);
    EXPECT_EQ(missing->calls, 1);
    ASSERT_TRUE(missing->error);
    EXPECT_EQ(missing->error->code, "NO_CTA");

    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    // Account has not been read in this test, so no cached banner can answer in place of the
    // connectivity error.
    auto offline = cta(TabTypes::Account);
    ASSERT_TRUE(offline->error);
    EXPECT_EQ(offline->error->errorConstant, ErrorConstants::error_NO_CONNECTIVITY);
}

} // namespace cta_repository_impl_tests
} // namespace rizirara::testing
