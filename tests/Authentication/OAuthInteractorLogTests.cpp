#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Authentication/OAuthInteractor.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "tests/Authentication/OAuthFixture.hpp"

namespace veltro {
namespace o_auth_interactor_log_tests {

using testing::OAuthFixture;
using OAuthLogTest = OAuthFixture;

// Every exchange of the client with QA logging on, to the console (debug mode)
// and to the system log: no password, token or client key may appear.
TEST_F(OAuthLogTest, CredentialsAndTokensNeverReachALog) {
    for (bool debugMode : {true, false}) {
        SCOPED_TRACE(debugMode ? "console" : "system log");
        VeltroCommon::shared()->setIsDebugMode(debugMode);
        log.systemLog.clear();
        log.console.clear();
        SessionRepository::sharedInstance()->invalidateSession("MAG");
        transport->clearScript();

        answer(kMagURL, 200, tokenAnswer("MAGTOKEN-7f3a"));
        answer(kLoginURL, 200, tokenAnswer("LOGINTOKEN-91c2", 3600, "REFRESH-5d0e", "success"));
        answer(kLogoutURL, 200, "{}");
        auto outcome = std::make_shared<Outcome>();
        OAuthInteractor().authenticateMAG(onSuccess(outcome), onFailure(outcome), nullptr);
        log.drain();
        OAuthInteractor().authenticate("amy", "Secret#Pw-3141", onSuccess(outcome), onFailure(outcome), nullptr);
        log.drain();
        answer(kRefreshURL, 200, tokenAnswer("BIOACCESS-22aa", 3600, "BIOREFRESH-8b1f"));
        OAuthInteractor().enrollBiometric(onSuccess(outcome), onFailure(outcome));
        log.drain();
        OAuthInteractor().signOut();
        log.drain();
        // A refused password, answered with the gateway's envelope.
        answer(kLoginURL, 401, errorAnswer("MULE-108"));
        OAuthInteractor().authenticate("amy", "Wrong#Pw-2718", onSuccess(outcome), onFailure(outcome), nullptr);
        log.drain();
        ASSERT_EQ(outcome->successes, 3);
        ASSERT_EQ(outcome->failures, 1);

        // The banners were written, so the check below means something.
        ASSERT_TRUE(logged("HTTP Request"));
        for (const std::string& secret : std::vector<std::string>{
                 "Secret#Pw-3141", "Wrong#Pw-2718", "MAGTOKEN-7f3a", "LOGINTOKEN-91c2", "REFRESH-5d0e",
              "BIOACCESS-22aa", "BIOREFRESH-8b1f", clientKey(AuthTokenType::Mag), clientKey(AuthTokenType::Login),
              clientKey(AuthTokenType::Biometrics)}) {
            EXPECT_FALSE(logged(secret)) << secret;
        }
        transport->clearRequests();
    }
}

// The client key travels as a header of the device-session request and as a
// body field of the gateway exchanges; both count as credentials.
TEST(OAuthSensitiveFields, ClientKeyFieldsAreMasked) {
    EXPECT_TRUE(SensitiveFields::isSensitiveHeader("client_id"));
    EXPECT_TRUE(SensitiveFields::isSensitiveHeader("Client_ID"));
    EXPECT_TRUE(SensitiveFields::isSensitiveBodyField("client_id"));
    EXPECT_TRUE(SensitiveFields::bodyCarriesSensitiveFields(R"({"client_id":"k","grant_type":"x"})"));
    EXPECT_FALSE(SensitiveFields::isSensitiveHeader("mdn"));
}

} // namespace o_auth_interactor_log_tests
} // namespace veltro
