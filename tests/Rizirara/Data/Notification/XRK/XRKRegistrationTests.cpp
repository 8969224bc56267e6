/*
 * Checks how a device registers for push messages: which headers and signature the request
 * carries, when it is sent or skipped, and what happens to one asked for while another is under
 * way. A registration draws on the push token in the user defaults and on the line and device id
 * in the session. When the gateway accepts it, the body goes into GatewayCache and the returned
 * identifier into the user defaults. The next registration compares its body with the cached one
 * and carries the identifier as x-vlt-did. Tests therefore change the token whenever they need
 * another request to leave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "Platform/System/Crypto.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Notification/XRK/XRKDataStoreNetwork.hpp"
#include "Rizirara/Domain/Notification/XRK/XRKInteractorImpl.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace xrk_registration_tests {

using nlohmann::json;
using veltro::ApiType;
using veltro::CacheNames;

std::string lower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The push-registration link of the test environment is kGateway.
class XRKRegistrationTest : public DomainTest {
protected:
    // Fixes the device values that the header checks spell out: model and system version end up in
    // "IOS|Apple|iPhone|17.4", display name and version in "MyVeltro|5.2.1".
    void SetUp() override {
        DomainTest::SetUp();
        changeDevice([](platform::DeviceInfo& info) {
            info.model = "iPhone";
            info.systemVersion = "17.4";
            info.preferredLanguages = {"en-US"};
            info.infoDictionary["CFBundleShortVersionString"] = "5.2.1";
            info.infoDictionary["CFBundleDisplayName"] = "MyVeltro";
        });
        // Token, line and device id are all required; a test that removes one of them gets no
        // request.
        setDevice("5555550100", "990000005550100");
        storeToken("A1B2C3");
    }

    // Only the line and the device id vary, and either can be left out; the rest of the account
    // stays the same, so a difference between requests cannot come from there.
    static void setDevice(std::optional<std::string> mdn, std::optional<std::string> meid) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            "100000001", std::string("L1"), "I", "R", 1, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::move(mdn), std::move(meid), false, std::nullopt));
    }
    static void storeToken(const std::string& token) { platform::UserDefaults::standard()->setString("apnstoken", token); }
    // Empty until an accepted answer has named the device, as on a fresh install.
    static std::optional<std::string> storedIdentifier() {
        return platform::UserDefaults::standard()->stringForKey("deviceidentifier");
    }
    std::string url() const { return gateway("/device/ios/v1/registrations"); }

    // The interactor is gone before the loop runs, so a registration that has to wait cannot
    // depend on the object that asked for it.
    void registerNow() {
        XRKInteractorImpl().registerWithXRK();
        loop->runUntilIdle();
    }

    // The map orders names by byte value, capitals before small letters, and keeps the last value
    // of a repeated name. The list of expected names relies on that order.
    static std::map<std::string, std::string> headersOf(const platform::HttpRequest& request) {
        std::map<std::string, std::string> headers;
        for (const auto& [name, value] : request.headers) headers[name] = value;
        return headers;
    }

    // The signature the service expects, made here from the request as sent.
    static std::string expectedSignature(const platform::HttpRequest& request) {
        auto headers = headersOf(request);
        // The signed text begins with three lines: method, body digest and content type. A header
        // that is absent reads as empty text here and leaves an empty line.
        std::string canonical = request.method + "\n" + headers["Content-MD5"] + "\n" + headers["Content-Type"] + "\n";
        std::vector<std::pair<std::string, std::string>> signed_;
        for (const auto& [name, value] : headers) {
            // Only names starting with "x-vlt" are signed one by one; GUID and APNSToken, for
            // example, are not part of the text. Searching backwards from position 0 makes rfind a
            // test for the prefix.
            if (name.rfind("x-vlt", 0) == 0) signed_.emplace_back(lower(name), value);
        }
        // Sorted after lowering the names, so neither the order nor the case in which the headers
        // were sent affects the signature.
        std::sort(signed_.begin(), signed_.end());
        for (const auto& [name, value] : signed_) canonical += name + ":" + value + "\n";
        // The path ends the text, without host and without a line break; one extra character would
        // give a different signature.
        canonical += "/device/ios/v1/registrations";
        const std::string key = veltro::EnvironmentRepository::sharedInstance()->getXRKHMACKey();
        return platform::base64Encode(platform::hmacSha1(key, canonical));
    }
};

TEST_F(XRKRegistrationTest, TheRequestCarriesTheServiceHeadersAndItsSignature) {
    captureDebugLog();
    // The date header is written in local time, so the zone has to be fixed before the request is
    // made.
    loop->clock()->setTimeZoneId("America/Chicago");
    fake->script(url(), Answer::respond(200, R"({"deviceidentifier":"DID-1"})"));
    registerNow();
    ASSERT_EQ(fake->requestCount(), 1u);
    // Copied, because the second registration further down replaces the fake's last request.
    const auto first = *fake->lastRequest();
    EXPECT_EQ(first.method, "POST");
    auto headers = headersOf(first);
    std::vector<std::string> names;
    for (const auto& [name, value] : headers) names.push_back(name);
    // The complete list, so an added header fails the test as well. x-vlt-did is missing because
    // no identifier is known yet.
    EXPECT_EQ(names, (std::vector<std::string>{"APNSToken", "Authorization", "Content-Length", "Content-MD5",
                                               "Content-Type", "GUID",
                                               "x-vlt-app", "x-vlt-date", "x-vlt-device", "x-vlt-loc", "x-vlt-locale",
                                               "x-vlt-network"}));
    ASSERT_TRUE(first.body);
    // The digest is written in hex, not base64, and is taken over the body exactly as sent.
    EXPECT_EQ(headers["Content-MD5"], platform::hex(platform::md5(*first.body)));
    EXPECT_EQ(headers["Content-Type"], "application/json");
    EXPECT_EQ(headers["APNSToken"], "A1B2C3");
    EXPECT_EQ(headers["x-vlt-device"], "IOS|Apple|iPhone|17.4");
    EXPECT_EQ(headers["x-vlt-app"], "MyVeltro|5.2.1");
    // The locale's identifier beside the first preferred language, each in its own form.
    EXPECT_EQ(headers["x-vlt-loc"], "en_US");
    EXPECT_EQ(headers["x-vlt-locale"], "en-US");
    EXPECT_EQ(headers["x-vlt-network"], "Wifi");
    // The text form of a UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(headers["GUID"].size(), 36u);
    // 1 550 000 000 is 19:33:20 UTC on 12 February 2019: local time in Chicago.
    EXPECT_EQ(headers["x-vlt-date"], "Tue, 12 Feb 2019 13:33:20 -0600");
    const std::string prefix = "VLWS1 " + veltro::BuildSettings::current().apiKeyName() + ":";
    // Asserted and not just expected, since substr below would throw on a value shorter than the
    // prefix.
    ASSERT_EQ(headers["Authorization"].rfind(prefix, 0), 0u) << headers["Authorization"];
    const std::string signature = headers["Authorization"].substr(prefix.size());
    // HMAC-SHA1 yields 20 bytes. Base64 turns the first 18 into 24 characters and the last 2 into
    // three characters and one "=", which makes 28.
    EXPECT_EQ(signature.size(), 28u);
    EXPECT_EQ(signature.back(), '=');
    EXPECT_EQ(signature, expectedSignature(first));
    // Neither the signature nor the push token reaches the log.
    EXPECT_EQ(joinedLog().find(signature), std::string::npos);
    EXPECT_EQ(joinedLog().find("A1B2C3"), std::string::npos);
    EXPECT_NE(joinedLog().find("connectionManager headers w/device = "), std::string::npos);
    EXPECT_EQ(storedIdentifier(), "DID-1");

    // The next registration names the device, on the same second with another GUID.
    storeToken("D4E5F6");
    // The new token changes the body; with the old one the registration would be skipped as
    // already made.
    registerNow();
    ASSERT_EQ(fake->requestCount(), 2u);
    const auto second = *fake->lastRequest();
    auto next = headersOf(second);
    EXPECT_EQ(next["x-vlt-did"], "DID-1");
    // The clock has not moved, so the date stays the same, while the GUID is made anew for each
    // request.
    EXPECT_EQ(next["x-vlt-date"], headers["x-vlt-date"]);
    EXPECT_NE(next["GUID"], headers["GUID"]);
    EXPECT_EQ(next["Authorization"].substr(prefix.size()), expectedSignature(second));
}

// On Wi-Fi the header needs no radio technology; on a mobile connection the radio technology
// decides between 4G and 3G.
TEST_F(XRKRegistrationTest, TheNetworkHeaderNamesTheConnection) {
    struct Case {
        platform::ReachabilityStatus status;
        std::optional<std::string> radio;
        const char* expected;
    };
    const Case cases[] = {
        {platform::ReachabilityStatus::reachableViaWiFi, std::nullopt, "Wifi"},
        {platform::ReachabilityStatus::reachableViaWWAN, "CTRadioAccessTechnologyLTE", "4G"},
        {platform::ReachabilityStatus::reachableViaWWAN, "CTRadioAccessTechnologyWCDMA", "3G"},
    };
    fake->script(url(), Answer::respond(200, "{}"));
    for (const auto& c : cases) {
        reachability->setStatus(c.status);
        changeDevice([&](platform::DeviceInfo& info) { info.radioAccessTechnology = c.radio; });
        // Gives each pass a body of its own (T-Wifi, T-4G, T-3G). Otherwise the later passes could
        // be skipped and the check would read the request of the pass before.
        storeToken(std::string("T-") + c.expected);
        registerNow();
        EXPECT_EQ(headersOf(*fake->lastRequest())["x-vlt-network"], c.expected);
    }
}

TEST_F(XRKRegistrationTest, OnlyAChangedBodyIsSentAndTheFirstIdentifierIsKept) {
    captureDebugLog();
    fake->script(url(), std::vector<Answer>{Answer::respond(200, R"({"deviceidentifier":"DID-1"})"),
                                            Answer::respond(201, R"({"deviceidentifier":"DID-2"})")});
    registerNow();
    EXPECT_NE(joinedLog().find("SUCCESS: Registration for APNS"), std::string::npos);
    const auto stored = GatewayCache::load(CacheNames::notificationRegistration, "", ApiType::XRK, false);
    ASSERT_TRUE(stored);
    // The cache holds the sent body itself, which is what the next registration is compared with.
    EXPECT_EQ(*stored, *fake->lastRequest()->body);

    registerNow();
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_NE(joinedLog().find("XRK models equal"), std::string::npos);

    storeToken("NEW-TOKEN");
    registerNow();
    // The answer is a 201 and counts as accepted like the 200, but its DID-2 does not replace the
    // identifier already stored.
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_NE(joinedLog().find("XRK models NOT equal"), std::string::npos);
    EXPECT_EQ(storedIdentifier(), "DID-1");

    // The accepted body lives 365 days.
    loop->advance(365.0 * 24 * 3600 - 10);
    // Ten seconds are left of the 365 days, so the unchanged body is still known. That it is
    // skipped also shows that the 201 above had its body stored.
    registerNow();
    EXPECT_EQ(fake->requestCount(), 2u);
    // Now ten seconds past the 365 days: the stored body has expired and the same body is sent
    // again.
    loop->advance(20);
    registerNow();
    EXPECT_EQ(fake->requestCount(), 3u);
}

TEST_F(XRKRegistrationTest, NothingIsSentWithoutTokenLineOrDevice) {
    captureDebugLog();
    platform::UserDefaults::standard()->removeObject("apnstoken");
    registerNow();
    // The token comes back before the line is taken away, and the line before the device id, so
    // each of the three tries lacks exactly one thing.
    storeToken("A1B2C3");
    setDevice(std::nullopt, "990000005550100");
    registerNow();
    setDevice("5555550100", std::nullopt);
    registerNow();
    EXPECT_EQ(fake->requestCount(), 0u);
    // The try ends before the comparison with the stored body and before any result is reported,
    // so neither message may appear.
    EXPECT_EQ(joinedLog().find("Registration for APNS"), std::string::npos);
    EXPECT_EQ(joinedLog().find("XRK models"), std::string::npos);
}

// The registration names the device's line: a signed-in user's own line
// never stands in for it, neither in the body nor where the device's is missing.
TEST_F(XRKRegistrationTest, ASignedInUsersLineNeverStandsInForTheDevicesLine) {
    fake->script(url(), Answer::respond(200, R"({"deviceidentifier":"DID-1"})"));
    signIn();
    // The user's line and device id differ from the device's, so a mix-up of the two accounts
    // would show in the body.
    veltro::SessionRepository::sharedInstance()->setLoginAccountData(veltro::AccountData(
        "100000002", std::string("L7"), "I", "R", 1, veltro::AccountRoleType::account_owner,
        veltro::AccountRoleType::account_owner, std::string("5555550777"), std::string("990000005550777"), false,
        std::nullopt));
    // Without a signed-in user the checks below would pass and prove nothing.
    ASSERT_TRUE(veltro::SessionRepository::sharedInstance()->isLoggedIn());
    registerNow();
    ASSERT_EQ(fake->requestCount(), 1u);
    const json body = json::parse(*fake->lastRequest()->body);
    EXPECT_EQ(body["carrierIdentifierGroup"]["mdn"], json("5555550100"));
    EXPECT_EQ(body["carrierIdentifierGroup"]["meid"], json("990000005550100"));

    // The new token would be reason enough to send, so only the missing line and device id can
    // hold the registration back.
    storeToken("NEXT");
    setDevice(std::nullopt, std::nullopt);
    registerNow();
    EXPECT_EQ(fake->requestCount(), 1u) << "the user's line does not fill in for the device's";
}

TEST_F(XRKRegistrationTest, AFailedOrUnreadableAnswerIsHandledAndTheNextTriggerSendsAgain) {
    captureDebugLog();
    fake->script(url(), std::vector<Answer>{Answer::respond(401, R"({"errors":[{"code":"401"}]})"),
                                            Answer::respond(200, "not json"),
                                            Answer::respond(200, R"({"deviceidentifier":"DID-7"})")});
    registerNow();
    EXPECT_NE(joinedLog().find("FAILED: Registration for APNS"), std::string::npos);
    // A refused body is not remembered, which is why the next trigger sends the same one again
    // without a new token.
    EXPECT_FALSE(GatewayCache::load(CacheNames::notificationRegistration, "", ApiType::XRK, false));

    // Accepted without an identifier: the body counts as registered all the same.
    registerNow();
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_NE(joinedLog().find("Error saving XRK Device Identifier"), std::string::npos);
    EXPECT_FALSE(storedIdentifier());
    // Being registered and having an identifier are separate: the body is stored even though the
    // answer could not be read.
    EXPECT_TRUE(GatewayCache::load(CacheNames::notificationRegistration, "", ApiType::XRK, false));
    EXPECT_FALSE(platform::headerValue(fake->lastRequest()->headers, "x-vlt-did"));

    // The last body counts as registered, so it takes another token to send a request that can
    // fetch the identifier.
    storeToken("OTHER");
    registerNow();
    EXPECT_EQ(storedIdentifier(), "DID-7");
}

TEST_F(XRKRegistrationTest, ARegistrationAskedForWhileOneIsUnderWaySendsTheLatestBodyAfterIt) {
    // A fresh install: the first answer gives the identifier the waiting
    // registration must carry.
    ASSERT_FALSE(storedIdentifier());
    // The answer is held back, so the request stays under way until releaseAll and the later
    // registrations meet it there.
    fake->script(url(), Answer::hold(Answer::respond(200, R"({"deviceidentifier":"DID-1"})")));
    registerNow();
    ASSERT_EQ(fake->heldTasks().size(), 1u);
    // The flag belongs to the class and not to an object, so interactors made separately see the
    // same request under way.
    EXPECT_TRUE(XRKDataStoreNetwork::isRequestInProcess());
    storeToken("SECOND");
    registerNow();
    storeToken("THIRD");
    registerNow();
    EXPECT_EQ(fake->requestCount(), 1u);
    ASSERT_TRUE(fake->lastRequest());
    // This request left before any identifier was known; the one waiting behind it must not be
    // built from that earlier state.
    EXPECT_FALSE(platform::headerValue(fake->lastRequest()->headers, "x-vlt-did"));

    fake->releaseAll();
    loop->runUntilIdle();
    // Two registrations were waiting but one request follows: THIRD took the place of SECOND,
    // which is never sent.
    ASSERT_EQ(fake->requestCount(), 2u);
    const auto queued = *fake->lastRequest();
    ASSERT_TRUE(queued.body);
    EXPECT_EQ(json::parse(*queued.body)["apnsRegistrant"]["token"], "THIRD");
    EXPECT_EQ(platform::headerValue(queued.headers, "x-vlt-did"), std::optional<std::string>("DID-1"));
    // Signed with the identifier it carries.
    const std::string prefix = "VLWS1 " + veltro::BuildSettings::current().apiKeyName() + ":";
    // The signature covers x-vlt-did, so it has to be computed after the first answer has
    // delivered the identifier.
    EXPECT_EQ(headersOf(queued)["Authorization"], prefix + expectedSignature(queued));
    // The follow-up meets the same holding script and needs a release of its own before the flag
    // can clear.
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_FALSE(XRKDataStoreNetwork::isRequestInProcess());
    EXPECT_EQ(fake->requestCount(), 2u);
    // The latest body is the registered one now.
    registerNow();
    EXPECT_EQ(fake->requestCount(), 2u);
}

} // namespace xrk_registration_tests
} // namespace rizirara::testing
