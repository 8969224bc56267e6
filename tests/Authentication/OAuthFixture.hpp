/*
 * Gives the sign-in tests one prepared world in which no real network, sensor or device setting
 * takes part. SetUp installs the fakes and one environment in process-wide shared objects, and
 * TearDown clears the fakes again. A test scripts answers by URL, starts a call on
 * OAuthInteractor, drains the loop through log, and then reads the callback counts from an
 * Outcome, the requests from transport and the stored items from the keychain. Results checked
 * before the drain are the state before the loop has run, so the order of these steps matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Authentication/OAuthInteractor.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/Security/BiometricDevice.hpp"
#include "Platform/Security/Keychain.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/Reachability.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/MDNRepository.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro::testing {

// One environment with a gateway and a MagAuth link, a scripted transport, the
// keychain and defaults groups of a launched application, a Touch ID sensor,
// and the logs captured (QA mode on).
class OAuthFixture : public ::testing::Test {
protected:
    // SetUp hands these three names to the application and the readers below open the same ones;
    // if they differ, the assertions look in a place nothing writes to.
    static constexpr const char* kService = "com.veltro.oauth-tests";
    static constexpr const char* kKeychainGroup = "group.keychain";
    static constexpr const char* kDefaultsGroup = "group.com.veltro.defaults";

    static constexpr const char* kMagURL = "https://mag.test/oauth/device";
    static constexpr const char* kLoginURL = "https://gw.test/api/digital/auth/authentication";
    static constexpr const char* kLogoutURL = "https://gw.test/api/digital/auth/unauthentication";
    static constexpr const char* kRefreshURL = "https://gw.test/api/digital/auth/refresh";
    static constexpr const char* kStatusURL = "https://gw.test/api/digital/auth/authorization";

    // Stored with formatting; the device-session request sends the digits.
    static constexpr const char* kMDN = "(555) 010-4477";
    // Must stay the digits of kMDN in the same order, so change the two together.
    static constexpr const char* kMDNDigits = "5550104477";

    // What one call delivered.
    struct Outcome {
        // Counted rather than flagged, so a callback delivered twice shows as 2 and fails a check
        // for 1.
        int successes = 0;
        int failures = 0;
        std::shared_ptr<ErrorEntity> error;
        int calls() const { return successes + failures; }
    };

    // A fatal assertion here makes GoogleTest skip the test body, so no test runs half prepared.
    void SetUp() override {
        ASSERT_FALSE(BuildSettings::current().appGroup().empty());
        VeltroCommon::shared()->setGroups(kService, kKeychainGroup, kDefaultsGroup);
        platform::BiometricDevice::simulate(platform::BiometryType::touchID);
        // The same instance is kept as a member and installed as the shared transport, which is
        // how a test can script and inspect what the client sends.
        transport = std::make_shared<platform::FakeTransport>();
        platform::HttpTransport::setShared(transport);
        platform::Reachability::setShared(std::make_shared<platform::FakeReachability>());

        // The Mule link holds only the host, and the gateway URLs above are that host plus a path.
        // The MagAuth link is the complete address, equal to kMagURL.
        auto environment = std::make_shared<Environment>(
            "sandbox", EnvironmentKey::st1, "Sandbox",
            std::vector<ApiLink>{{ApiType::Mule, "https://gw.test", "https://gw.test"},
                                 {ApiType::MagAuth, kMagURL, kMagURL}});
        auto environments = EnvironmentRepository::sharedInstance();
        environments->setEnvironments({environment});
        environments->setCurrentEnvironment("sandbox");
        MDNRepository::sharedInstance()->setCurrentMDN(std::string(kMDN));
    }

    // This state outlives the fixture object: a keychain failure queued by one test and not used
    // up would otherwise hit the next one.
    void TearDown() override {
        platform::Keychain::clearInjectedFailures();
        platform::BiometricDevice::reset();
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
    }

    // Reads the expected key from the build settings, so the assertions follow a changed
    // configuration. The group must be the one the client uses for the environment chosen in
    // SetUp.
    static std::string clientKey(AuthTokenType type) {
        return BuildSettings::current().clientKeys(ClientKeyGroup::development).clientKey(type);
    }

    // An optional field that is not given is left out of the object, not written as null. The
    // lifetime is a JSON number, so tokenAnswer("a") carries 3600.0 and never the string "3600".
    static std::string tokenAnswer(const std::string& access, double expiresIn = 3600,
                                   std::optional<std::string> refresh = std::nullopt,
                                   std::optional<std::string> tfa = std::nullopt) {
        nlohmann::json body{{"access_token", access}, {"token_type", "Bearer"}, {"expires_in", expiresIn}};
        if (refresh) body["refresh_token"] = *refresh;
        if (tfa) body["tfa_status"] = *tfa;
        return body.dump();
    }

    // The innermost braces build an object and the pair around them an array, so code "X" gives
    // {"errors":[{"code":"X","message":"refused"}]}.
    static std::string errorAnswer(const std::string& code) {
        return nlohmann::json{{"errors", {{{"code", code}, {"message", "refused"}}}}}.dump();
    }

    void answer(const std::string& url, int status, const std::string& body) {
        transport->script(url, platform::FakeTransport::Answer::respond(status, body));
    }

    // Closures that record into `outcome`.
    static OAuthInteractor::Success onSuccess(const std::shared_ptr<Outcome>& outcome) {
        // Holds its own reference to the outcome, so a late callback stays valid even after the
        // test has pointed its variable at a new Outcome.
        return [outcome] { ++outcome->successes; };
    }
    static OAuthInteractor::Failure onFailure(const std::shared_ptr<Outcome>& outcome) {
        return [outcome](std::shared_ptr<ErrorEntity> error) {
            ++outcome->failures;
            outcome->error = std::move(error);
        };
    }

    // Signs in with a password through a scripted answer and runs the loop.
    void signIn(const std::string& accessToken = "login-1", const std::string& refresh = "refresh-1") {
        answer(kLoginURL, 200, tokenAnswer(accessToken, 3600, refresh, "success"));
        auto outcome = std::make_shared<Outcome>();
        OAuthInteractor().authenticate("amy", "Pa55-word!", onSuccess(outcome), onFailure(outcome), nullptr);
        log.drain();
        // Leaves only this helper when it fails, not the calling test, which then goes on without
        // a sign-in. The same holds for any ASSERT in a helper.
        ASSERT_EQ(outcome->successes, 1);
        // Forgets the login request so that index 0 is the test's own first request. The scripted
        // login answer stays.
        transport->clearRequests();
    }

    // Puts the session straight into the repository without a request. It expires exactly
    // `seconds` from now, whereas a session fetched by the client is shortened by
    // expirationOffset.
    void holdMAGSession(const std::string& token = "mag-1", double seconds = 3600) {
        SessionRepository::sharedInstance()->setMAGSession(OAuthEntity(token, inSeconds(seconds)));
    }

    // The body of the recorded request at `index` as JSON (null when none).
    nlohmann::json sentBody(std::size_t index = 0) const {
        const auto requests = transport->requests();
        if (requests.size() <= index || !requests[index].body) return nullptr;
        // With exceptions turned off, a body that is not JSON gives a discarded value, which
        // equals no expected object, so the comparison fails instead of throwing.
        return nlohmann::json::parse(*requests[index].body, nullptr, false);
    }

    // The value of a header field of the recorded request at `index`.
    std::optional<std::string> sentHeader(const std::string& name, std::size_t index = 0) const {
        const auto requests = transport->requests();
        if (requests.size() <= index) return std::nullopt;
        for (const auto& [field, value] : requests[index].headers) {
            // Compares names with their case and returns the first match, so a test must spell the
            // field as the client sends it.
            if (field == name) return value;
        }
        return std::nullopt;
    }

    static platform::Keychain keychain() { return platform::Keychain(kService, kKeychainGroup); }
    static std::optional<std::string> keychainItem(const std::string& name) { return keychain().get(name).value; }
    // Reads the item with an access policy bound to the currently enrolled biometry, unlike
    // keychainItem, which sets none.
    static std::optional<std::string> biometricItem() {
        return keychain()
            .accessibility(platform::KeychainAccessibility::whenPasscodeSetThisDeviceOnly,
                           platform::AuthenticationPolicy::biometryCurrentSet)
            .get("TouchIDRefreshToken")
            .value;
    }
    static std::optional<platform::TimePoint> stamp(std::string_view key) {
        return platform::UserDefaults::suite(kDefaultsGroup)->dateForKey(std::string(key));
    }

    // Takes the platform clock, not the system one, so log.loop->advance() can make a session
    // expire without waiting.
    platform::TimePoint now() const { return platform::Clock::current()->now(); }
    platform::TimePoint inSeconds(double s) const {
        // Fractions survive down to whole microseconds: 1.5 becomes 1500000 microseconds.
        return now() + std::chrono::duration_cast<std::chrono::microseconds>(platform::Seconds(s));
    }

    // True when a captured log or console line contains `text`.
    bool logged(const std::string& text) { return log.contains(text); }

    // Constructed before SetUp runs and destroyed after TearDown, so the set-up and clean-up steps
    // happen while it exists.
    LogCapture log;
    std::shared_ptr<platform::FakeTransport> transport;
};

} // namespace veltro::testing
