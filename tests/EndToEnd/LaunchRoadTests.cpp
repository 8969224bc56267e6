/*
 * Exercises what the app asks for at launch, the configuration and the device session, against the
 * Sandbox, with good, refused, malformed and late answers. Most calls get an Outcome whose
 * succeed() and fail() callbacks fill it while waitFor runs, and the test then reads its value or
 * error. Results also land in shared places, namely the session and number repositories, the
 * keychain and the static configuration dictionary, so the tests check those too.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "Sandbox/Fault.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Domain/EndPoint/AemEndPoint.hpp"
#include "VeltroCommon/Domain/Keychain/KeychainInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"

namespace veltro::testing {
namespace launch_road_tests {

// These paths serve both to count requests and to aim faults, so they must match exactly what the
// app asks for; a fault on another path would leave the answer untouched.
constexpr const char* kEnglishConfig = "/content/app/i18n/veltro/ios/config/en_us.json";
constexpr const char* kSpanishConfig = "/es/content/app/i18n/veltro/ios/config/es_us.json";
constexpr const char* kMagPath = "/";

using LaunchRoad = SandboxEndToEnd;

TEST_F(LaunchRoad, ConfigurationIsDownloadedOncePerLanguageThenServedFromTheCache) {
    // Each round makes new ConfigManager objects, so what the second round finds must be kept
    // outside them.
    for (int round = 0; round < 2; ++round) {
        Outcome<> loaded;
        int statusBlocks = 0;
        // The third callback is handed a piece of work and has to run it. It is called once for
        // the download and not at all when the cache answers, which is how the two rounds are told
        // apart.
        ConfigManager().setConfigData(loaded.succeed(), loaded.fail(), [&](std::function<void()> work) {
            ++statusBlocks;
            work();
        });
        waitFor(loaded);
        ASSERT_TRUE(loaded.value) << loaded.code();
        EXPECT_EQ(statusBlocks, round == 0 ? 1 : 0);
        EXPECT_FALSE(ConfigManager().getStringValueForKey(ConstantsKeys::UpdatedAppVersionNumber).empty());
    }
    EXPECT_EQ(sandbox_->requestCount("GET", kEnglishConfig), 1);

    useLanguage("es-US");
    Outcome<> spanish;
    ConfigManager().setConfigData(spanish.succeed(), spanish.fail(), [](std::function<void()> work) { work(); });
    waitFor(spanish);
    ASSERT_TRUE(spanish.value) << spanish.code();
    EXPECT_EQ(sandbox_->requestCount("GET", kSpanishConfig), 1);
    // Still 1 after the change of language: the Spanish download did not fetch the English file
    // again.
    EXPECT_EQ(sandbox_->requestCount("GET", kEnglishConfig), 1);
}

TEST_F(LaunchRoad, DeviceSessionIsHeldInMemoryAndInTheKeychain) {
    Outcome<> signedIn;
    OAuthInteractor().authenticateMAG(signedIn.succeed(), signedIn.fail(), nullptr);
    waitFor(signedIn);
    ASSERT_TRUE(signedIn.value) << signedIn.code();

    auto session = SessionRepository::sharedInstance()->getMAGSession();
    ASSERT_TRUE(session.has_value());
    EXPECT_TRUE(OAuthInteractor().hasValidSession());
    // A device session is not a sign-in: the session is valid while no user is signed in.
    EXPECT_FALSE(OAuthInteractor().isSignedIn());
    // The Sandbox looks the token up in its own records, which proves that it issued it and for
    // this device's number.
    auto issued = sandbox_->tokens().valid(session->accessToken());
    ASSERT_TRUE(issued.has_value()) << "the Sandbox did not issue the held token";
    EXPECT_EQ(issued->owner.mdn, MDNRepository::sharedInstance()->getCurrentMDN().mdnNumber);

    Outcome<std::string> stored;
    KeychainInteractorImpl().getToken(
        "magauthtoken",
        [&](std::optional<std::string> token) {
            ++stored.calls;
            // An absent token is stored as an empty value, so the test goes on to the comparison
            // below and fails there.
            stored.value = token.value_or("");
        },
        stored.fail());
    waitFor(stored);
    EXPECT_EQ(stored.value.value_or(""), session->accessToken());
}

TEST_F(LaunchRoad, DeviceSessionFailuresCarryTheServersCode) {
    struct Case {
        const char* name;
        std::string mdn;
        bool maintenance;
        const char* code;
    };
    const Case cases[] = {
        {"unknown number", "5555550199", false, "403_ACCESS_DENIED"},
        {"another carrier's number", "5555559999", false, "MYVELTRO-1001"},
        {"maintenance", "5555550100", true, "999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MDNRepository::sharedInstance()->setCurrentMDN(c.mdn);
        // Set in each round, so maintenance is on for the last case only and the first two get
        // their own refusals.
        sandbox_->setMaintenance(c.maintenance);
        Outcome<> outcome;
        OAuthInteractor().authenticateMAG(outcome.succeed(), outcome.fail(), nullptr);
        waitFor(outcome);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.code(), c.code);
        // Checked after each refusal, so no case can leave a session behind for the next one.
        EXPECT_FALSE(SessionRepository::sharedInstance()->getMAGSession().has_value());
        EXPECT_FALSE(OAuthInteractor().hasValidSession());
    }
}

TEST_F(LaunchRoad, MalformedAnswersAreParserErrorsAndKeepThePreviousConfiguration) {
    Outcome<> first;
    ConfigManager().setConfigData(first.succeed(), first.fail(), nullptr);
    waitFor(first);
    ASSERT_TRUE(first.value);
    // A copy, not a reference, so the comparison after the broken load would notice any change to
    // the shared dictionary.
    const auto before = ConfigManager::configurationDict();

    // A second language misses the cache, so the malformed answer is read.
    useLanguage("es-US");
    sandbox::Fault malformed;
    malformed.method = "GET";
    malformed.path = kSpanishConfig;
    malformed.malformed = true;
    sandbox_->addFault(malformed);
    Outcome<> broken;
    ConfigManager().setConfigData(broken.succeed(), broken.fail(), nullptr);
    waitFor(broken);
    ASSERT_TRUE(broken.error);
    EXPECT_EQ(broken.error->errorConstant, ErrorConstants::error_PARSER);
    // The whole dictionary is compared, so a malformed answer may not replace even a part of it.
    EXPECT_EQ(ConfigManager::configurationDict(), before);

    sandbox::Fault magMalformed;
    magMalformed.method = "GET";
    magMalformed.path = kMagPath;
    magMalformed.malformed = true;
    sandbox_->addFault(magMalformed);
    Outcome<> mag;
    OAuthInteractor().authenticateMAG(mag.succeed(), mag.fail(), nullptr);
    waitFor(mag);
    ASSERT_TRUE(mag.error);
    EXPECT_EQ(mag.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(SessionRepository::sharedInstance()->getMAGSession().has_value());
}

TEST_F(LaunchRoad, ASlowAnswerPastTheTimeOutIsANetworkTimeOut) {
    sandbox::Fault slow;
    slow.method = "GET";
    slow.path = kEnglishConfig;
    // 5000 ms is longer than both the 0.3 second time-out and the 4 second wait below, so a
    // success cannot arrive while the test is watching.
    slow.delayMs = 5000;
    sandbox_->addFault(slow);

    auto manager = std::make_shared<AemConnectionManager>();
    manager->httpRequestTimeout = 0.3;
    // Goes straight to the connection manager, past ConfigManager and its cache, so a request is
    // certain to be sent.
    auto request = ConnectionRequest::make(AemEndPoint::getConfig("en_us").endpointString(), HttpMethod::GET);
    std::optional<ErrorConstants> failure;
    bool succeeded = false;
    manager->sendRequest(
        request, [&](std::shared_ptr<ConnectionResponse>) { succeeded = true; },
        [&](std::shared_ptr<ConnectionErrorResponse> error) { failure = error->errorConstants; });
    waitFor([&] { return succeeded || failure.has_value(); }, 4);
    EXPECT_FALSE(succeeded);
    // If neither callback came in time, failure is still empty and this comparison fails as well.
    EXPECT_EQ(failure, ErrorConstants::error_NETWORK_TIMEOUT);
}

} // namespace launch_road_tests
} // namespace veltro::testing
