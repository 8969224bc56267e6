#include <gtest/gtest.h>

#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/UserPreferences/UserPreferenceRepositoryImpl.hpp"
#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace user_preference_repository_impl_tests {

using veltro::ErrorConstants;

class UserPreferenceTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        useAccount("100000001", "L1");
    }

    static void useAccount(const std::string& account, const std::string& line) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            account, line, "I", "R", 1, veltro::AccountRoleType::account_owner, veltro::AccountRoleType::account_owner,
            std::string("5555550100"), std::nullopt, false, std::nullopt));
        SubscriberRepositoryImpl().setCurrentSubscriberId(line);
    }
    std::string prefix(const std::string& account, const std::string& line) const {
        return gateway("/api/digital/mobile/v1/locationandagoop/accounts/" + account + "/subscriptions/" + line +
                       "/updtcustpreferences");
    }
    std::string url(const std::string& account, const std::string& line, const std::string& choice,
                    const std::string& stamp) const {
        return prefix(account, line) + "?LocationQoS=" + choice + "&timestamp=" + stamp;
    }

    struct Result {
        int calls = 0;
        bool accepted = false;
        std::shared_ptr<ErrorEntity> error;
    };
    std::shared_ptr<Result> save(std::shared_ptr<UserPreference> pref, bool run = true) {
        auto r = std::make_shared<Result>();
        UserPreferenceInteractorImpl().saveUserLocationPreference(
            std::move(pref), [r] { ++r->calls; r->accepted = true; },
            [r](std::shared_ptr<ErrorEntity> e) { ++r->calls; r->error = std::move(e); });
        if (run) loop->runUntilIdle();
        return r;
    }
    static std::shared_ptr<UserPreference> pending() { return UserPreferenceRepositoryImpl::pendingPreference(); }
};

TEST_F(UserPreferenceTest, AChoiceIsSentWithItsTimeStampAndTheAcceptedOneIsNoLongerPending) {
    // 1 550 000 000 is 2019-02-12T19:33:20.000Z.
    const std::string stamp = "2019-02-12T19:33:20.000Z";
    fake->scriptPrefix(prefix("100000001", "L1"), Answer::respond(200, ""));
    auto choice = std::make_shared<UserPreference>(true, std::nullopt);
    auto result = save(choice);
    EXPECT_TRUE(result->accepted);
    EXPECT_EQ(choice->timeStamp, stamp);
    ASSERT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(fake->lastRequest()->method, "PUT");
    EXPECT_EQ(fake->lastRequest()->url, url("100000001", "L1", "True", stamp));
    EXPECT_FALSE(platform::UserDefaults::standard()->object("PendingLocationSDKPreference"));

    for (const auto& [value, text] : std::vector<std::pair<std::optional<bool>, std::string>>{
             {false, "False"}, {std::nullopt, "False"}}) {
        save(std::make_shared<UserPreference>(value, "2019-02-01T00:00:00.000Z"));
        EXPECT_EQ(fake->lastRequest()->url, url("100000001", "L1", text, "2019-02-01T00:00:00.000Z"));
    }
}

// The choice's time reads the same from a device of any region: Western
// digits, the Gregorian year, UTC.
TEST_F(UserPreferenceTest, TheTimeStampIsGregorianWithWesternDigitsInEveryRegion) {
    fake->scriptPrefix(prefix("100000001", "L1"), Answer::respond(200, ""));
    for (const char* region : {"th_TH", "ar_EG", "ja_JP@calendar=japanese"}) {
        SCOPED_TRACE(region);
        auto device = platform::DeviceInfo::current();
        device.localeIdentifier = region;
        platform::DeviceInfo::setCurrent(device);
        auto choice = std::make_shared<UserPreference>(true, std::nullopt);
        save(choice);
        EXPECT_EQ(choice->timeStamp, "2019-02-12T19:33:20.000Z");
        EXPECT_EQ(fake->lastRequest()->url, url("100000001", "L1", "True", "2019-02-12T19:33:20.000Z"));
    }
    platform::DeviceInfo::reset();
}

TEST_F(UserPreferenceTest, AFailedChoiceStaysPendingAndIsDeliveredLaterForItsOwnLine) {
    fake->scriptPrefix(prefix("100000001", "L1"),
                       std::vector<Answer>{Answer::respond(503, R"({"errors":[{"code":"503"}]})"),
                                           Answer::respond(200, "")});
    auto failed = save(std::make_shared<UserPreference>(true, std::nullopt));
    ASSERT_TRUE(failed->error);
    EXPECT_EQ(failed->error->statusCode, 503);
    auto kept = pending();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->preference, true);
    EXPECT_EQ(kept->timeStamp, "2019-02-12T19:33:20.000Z");
    EXPECT_EQ(kept->subscriberId, "L1");

    // Later, with another line current on the same account: the choice still
    // goes to its own line, with the moment it was made.
    loop->advance(3600);
    SubscriberRepositoryImpl().setCurrentSubscriberId("L2");
    auto delivered = save(pending());
    EXPECT_TRUE(delivered->accepted);
    EXPECT_EQ(fake->lastRequest()->url, url("100000001", "L1", "True", "2019-02-12T19:33:20.000Z"));
    EXPECT_FALSE(pending());
}

TEST_F(UserPreferenceTest, APendingChoiceIsNeverSentForAnotherAccount) {
    fake->scriptPrefix(prefix("100000001", "L1"), Answer::respond(500, ""));
    save(std::make_shared<UserPreference>(false, std::nullopt));
    ASSERT_TRUE(pending());
    useAccount("100000004", "M1");
    auto refused = save(pending());
    ASSERT_TRUE(refused->error);
    EXPECT_EQ(refused->error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(pending()->accountId, "100000001");
}

TEST_F(UserPreferenceTest, WithoutAnAccountOrLineNothingIsStoredOrSent) {
    fake->scriptPrefix(prefix("100000001", "L1"), Answer::respond(500, ""));
    save(std::make_shared<UserPreference>(true, "2019-01-01T00:00:00.000Z"));
    const auto before = platform::UserDefaults::standard()->dataForKey("PendingLocationSDKPreference");
    ASSERT_TRUE(before);

    veltro::SessionRepository::sharedInstance()->invalidateSession("MAG");
    startDeviceSession();
    auto noAccount = save(std::make_shared<UserPreference>(false, std::nullopt), false);
    EXPECT_EQ(noAccount->calls, 1);  // at once
    ASSERT_TRUE(noAccount->error);
    EXPECT_EQ(noAccount->error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(noAccount->error->statusCode, 999);

    useAccount("100000001", "");
    auto noLine = save(std::make_shared<UserPreference>(false, std::nullopt));
    ASSERT_TRUE(noLine->error);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(platform::UserDefaults::standard()->dataForKey("PendingLocationSDKPreference"), before);
}

TEST_F(UserPreferenceTest, AnOlderChoiceAcceptedLastNeverRemovesANewerPendingOne) {
    fake->scriptPrefix(prefix("100000001", "L1"), Answer::hold(Answer::respond(200, "")));
    auto older = save(std::make_shared<UserPreference>(true, "2019-02-12T10:00:00.000Z"));
    auto newer = save(std::make_shared<UserPreference>(false, "2019-02-12T11:00:00.000Z"));
    ASSERT_EQ(fake->heldTasks().size(), 2u);
    fake->releaseRequestAt(0);
    loop->runUntilIdle();
    EXPECT_TRUE(older->accepted);
    ASSERT_TRUE(pending());
    EXPECT_EQ(pending()->preference, false);
    fake->releaseRequestAt(1);
    loop->runUntilIdle();
    EXPECT_TRUE(newer->accepted);
    EXPECT_FALSE(pending());
}

TEST_F(UserPreferenceTest, TheArchiveReadsBackAndIgnoresMembersOfAnotherType) {
    UserPreference choice(true, "2019-02-12T10:00:00.000Z");
    auto back = UserPreference::unarchive(*choice.archive());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->preference, true);
    EXPECT_EQ(back->timeStamp, "2019-02-12T10:00:00.000Z");
    EXPECT_FALSE(back->accountId);

    platform::PropertyDictionary odd{{"preference", platform::PropertyValue("yes")},
                                     {"timeStamp", platform::PropertyValue(42)}};
    UserPreference read(odd);
    EXPECT_FALSE(read.preference);
    EXPECT_FALSE(read.timeStamp);
    EXPECT_FALSE(UserPreference::unarchive("not an archive"));
}

TEST_F(UserPreferenceTest, TheConfigurationDecidesWhetherTheLocationFrameworkMayRun) {
    const std::vector<std::pair<std::optional<std::string>, bool>> cases = {
        {std::nullopt, true}, {"", true}, {"  ", true}, {"true", true}, {"false", false}, {"True", false}};
    for (const auto& [value, expected] : cases) {
        nlohmann::json dict = veltro::ConfigManager::configurationDict();
        if (value) {
            dict["veltroLocationSDKstatus"] = *value;
        } else {
            dict.erase("veltroLocationSDKstatus");
        }
        veltro::ConfigManager::setConfigurationDict(dict);
        EXPECT_EQ(UserPreferenceInteractorImpl::isLocationSDKAvailable(), expected) << value.value_or("<none>");
    }
}

} // namespace user_preference_repository_impl_tests
} // namespace rizirara::testing
