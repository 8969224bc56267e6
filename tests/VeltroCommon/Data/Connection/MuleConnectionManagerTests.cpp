/*
 * Sends requests through MuleConnectionManager with the clock, transport, device data and token
 * store replaced by fakes, then checks the header fields that reached the transport. The fixture
 * puts its fakes into process-wide slots, so they must be in place before a request is sent. A
 * test usually calls signIn, then send, which drains the main queue, then reads the result with
 * sentHeaders. Without signIn the request waits for the token store: the test must answer or fail
 * that read and drain the queue again before anything is sent. Expected values follow from the
 * device data, the URL and the start of the virtual clock.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Net/FakeTransport.hpp"
#include "Platform/System/BotSensor.hpp"
#include "Platform/System/Console.hpp"
#include "Platform/System/Crypto.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Platform/System/FakeReachability.hpp"
#include "Platform/System/KeyedHashComponent.hpp"
#include "Platform/System/Reachability.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/HMAC/MuleHMACAuthentication.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/support/FakeKeychainInteractor.hpp"

namespace veltro {
namespace mule_connection_manager_tests {

constexpr const char* kVendorId = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
// kVendorId without its hyphens, the form in which the identifier is expected in the TLTSID part
// of the cookie.
constexpr const char* kSessionId = "6F9619FF8B86D011B42D00C04FC964FF";
// The query is out of order and has an upper-case name on purpose: the signing test expects
// b=2&A=1 to be signed as a=1&b=2.
constexpr const char* kURL = "https://gw.veltro.example/api/digital/v1/account?b=2&A=1";
// TestRunLoop's virtual clock starts at 1,550,000,000 s.
constexpr const char* kTimeStamp = "2019-02-12T19:33:20.000Z";

using Headers = std::map<std::string, std::string>;

class MuleConnectionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop_ = platform::TestRunLoop::install();
        transport_ = std::make_shared<platform::FakeTransport>();
        platform::HttpTransport::setShared(transport_);
        platform::Reachability::setShared(std::make_shared<platform::FakeReachability>());

        // The header expectations are derived from these values; the language en-US, for example,
        // must come out as the locale en_us.
        platform::DeviceInfo device;
        device.identifierForVendor = kVendorId;
        device.systemVersion = "12.1";
        device.model = "iPhone";
        device.preferredLanguages = {"en-US"};
        platform::DeviceInfo::setCurrent(device);

        // The fixture and the session share this one store, so a test can answer or fail a read
        // that the session has started.
        tokenStore_ = std::make_shared<testing::FakeKeychainInteractor>();
        tokenStore_->hold = true;  // reads answer only when the test says so
        session_ = std::make_shared<SessionRepository>(tokenStore_);
        SessionRepository::setSharedInstance(session_);

        // TearDown does not restore these two flags, so they are set anew before each test. QA
        // mode must be on before the session replay key is first read, because that first read
        // fixes the key.
        VeltroCommon::shared()->setIsQAMode(true);
        VeltroCommon::shared()->setIsDebugMode(true);
        // The sink captures the fixture and receives a view, so each line is copied into log_ to
        // outlast the call.
        platform::Console::setSink([this](std::string_view line) { log_.emplace_back(line); });
    }

    void TearDown() override {
        // The sink holds a pointer to this fixture and must be removed before the fixture is
        // destroyed, or a later log line would write to a dead object.
        platform::Console::setSink(nullptr);
        platform::BotSensor::setSource(nullptr);
        platform::HttpTransport::setShared(nullptr);
        platform::Reachability::setShared(nullptr);
        SessionRepository::setSharedInstance(nullptr);
        platform::DeviceInfo::reset();
    }

    void signIn(const std::string& token) {
        // The time passed with the token is 24 * 365 * 60 = 525,600 hours, or 1,892,160,000 s,
        // after the zero time point. That lies beyond the virtual clock's start at 1,550,000,000
        // s.
        session_->setMAGSession(OAuthEntity(token, platform::TimePoint{} + std::chrono::hours(24 * 365 * 60)));
    }

    // Sends through a new gateway manager, runs the main queue, and returns the
    // header fields of the one request that reached the network.
    void send(const std::shared_ptr<ConnectionRequest>& request) {
        // The test keeps no reference to the manager after this statement, so a request still
        // waiting for its token has to complete without the test's help. Both callbacks raise the
        // same counter: outcomes_ tells how often a request finished, not whether it succeeded.
        std::make_shared<MuleConnectionManager>()->sendRequest(
            request, [this](auto) { ++outcomes_; }, [this](auto) { ++outcomes_; });
        loop_->runUntilIdle();
    }

    // The index counts requests in sending order since the fixture was set up or clearRequests was
    // last called. A missing request is recorded as a failure and yields an empty map, so the
    // index is never used out of range. ASSERT_GT is not possible here, because the fatal macros
    // need a function that returns void.
    Headers sentHeaders(std::size_t index = 0) {
        const auto requests = transport_->requests();
        EXPECT_GT(requests.size(), index);
        Headers headers;
        if (requests.size() <= index) {
            return headers;
        }
        for (const auto& [name, value] : requests[index].headers) {
            // emplace refuses a name that is already present, which exposes a field sent twice.
            // Names are compared with their case, so two spellings of one name would count as
            // different fields.
            EXPECT_TRUE(headers.emplace(name, value).second) << "sent twice: " << name;
        }
        return headers;
    }

    // Reduces the headers to their names, so that one set comparison finds both missing and
    // unexpected fields.
    static std::set<std::string> names(const Headers& headers) {
        std::set<std::string> result;
        for (const auto& entry : headers) {
            result.insert(entry.first);
        }
        return result;
    }

    std::shared_ptr<platform::TestRunLoop> loop_;
    std::shared_ptr<platform::FakeTransport> transport_;
    std::shared_ptr<testing::FakeKeychainInteractor> tokenStore_;
    std::shared_ptr<SessionRepository> session_;
    std::vector<std::string> log_;
    int outcomes_ = 0;
};

// The fields expected on a request whose token lookup succeeds. The conditional ones,
// access_token, authorization and X-acf-sensor-data, are left out and added by the tests that
// expect them. Since the sets are compared for equality, a new unconditional gateway field must be
// added here too.
const std::set<std::string> kGatewayNames{
    "ApplicationId", "ApplicationUserId", "MessageId",  "EnterpriseMessageId", "MessageDateTimeStamp",
    "conversationid", "ConsumerId",       "locale",     "appversion",          "osversion",
    "devicemodel",   "platform",          "Content-Type", "Content-MD5",       "Cookie",
};

TEST_F(MuleConnectionManagerTest, WritesTheGatewayHeaderSetWithAndWithoutToken) {
    struct Case {
        std::string token;
        bool expectAccessToken;
    };
    // The empty token stands for a session that exists but has no token: the request still goes
    // out, with access_token left out rather than sent empty.
    for (const Case& c : {Case{"T0k-123", true}, Case{"", false}}) {
        SCOPED_TRACE(c.token);
        // Drops the previous case's request, so that index 0 is the one sent in this round.
        transport_->clearRequests();
        signIn(c.token);
        send(ConnectionRequest::make(kURL, HttpMethod::GET));

        const Headers headers = sentHeaders();
        std::set<std::string> expected = kGatewayNames;
        if (c.expectAccessToken) {
            expected.insert("access_token");
            EXPECT_EQ(headers.at("access_token"), c.token);
        }
        EXPECT_EQ(names(headers), expected);
        EXPECT_EQ(headers.at("ApplicationId"), "DEVU");
        EXPECT_EQ(headers.at("ApplicationUserId"), "DEVU");
        EXPECT_EQ(headers.at("MessageId"), kVendorId);
        EXPECT_EQ(headers.at("EnterpriseMessageId"), std::string("DEVU") + kVendorId);
        EXPECT_EQ(headers.at("MessageDateTimeStamp"), kTimeStamp);
        EXPECT_EQ(headers.at("conversationid"), kVendorId);
        EXPECT_EQ(headers.at("ConsumerId"), "Mobile");
        EXPECT_EQ(headers.at("locale"), "en_us");
        EXPECT_EQ(headers.at("appversion"), "1.0.0");
        EXPECT_EQ(headers.at("osversion"), "12.1");
        EXPECT_EQ(headers.at("devicemodel"), "iPhone");
        EXPECT_EQ(headers.at("platform"), "IOS");
        EXPECT_EQ(headers.at("Content-Type"), "application/json");
        EXPECT_EQ(headers.at("Cookie"), "TLAppKey=" + MuleConnectionManager::TEALEAF_APPKEY() + ";TLTSID=" + kSessionId);
    }
    EXPECT_EQ(tokenStore_->reads.size(), 0u);  // tokens in memory never reach the store
    // Two cases, one request in each, and one completion per request.
    EXPECT_EQ(outcomes_, 2);
}

TEST_F(MuleConnectionManagerTest, BodyDigestCoversWhatIsSent) {
    signIn("tok");

    // No body parameters: the digest of the pretty-printed empty object.
    send(ConnectionRequest::make(kURL, HttpMethod::GET));
    // prettyJSON returns an optional, so it is checked before it is dereferenced. The digest
    // depends on the exact text, which is why the expectation uses the same formatter and not a
    // literal.
    const std::optional<std::string> emptyObject = prettyJSON(nlohmann::json::object());
    ASSERT_TRUE(emptyObject);
    EXPECT_EQ(sentHeaders(0).at("Content-MD5"), platform::hex(platform::md5(*emptyObject)));

    // A JSON body: the digest is that of the bytes on the wire, no-break spaces
    // (which the transport turns into blanks) included.
    struct Case {
        nlohmann::json parameters;
    };
    // The second name is "Ana", a no-break space (C2 A0) and "María". Its literal is split before
    // the final "a" because a hex escape takes in all hex digits that follow, so \xad and "a"
    // would otherwise be read as one escape.
    const std::vector<Case> cases{
        {{{"accountId", "123"}, {"amount", 10.5}, {"nested", {{"list", {1, 2, 3}}}}}},
        {{{"name", "Ana\xc2\xa0Mar\xc3\xad" "a"}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        auto request = ConnectionRequest::make(kURL + std::string("&n=") + std::to_string(i), HttpMethod::POST);
        request->postDictionary = cases[i].parameters;
        send(request);
        // Earlier requests stay in the transport, so the last entry is the one just sent, and
        // requestCount() - 1 below is its index.
        const auto sent = transport_->requests().back();
        ASSERT_TRUE(sent.body) << i;
        const Headers headers = sentHeaders(transport_->requestCount() - 1);
        EXPECT_EQ(headers.at("Content-MD5"), platform::hex(platform::md5(*sent.body))) << i;
        // An MD5 digest has 16 bytes, which makes 32 hex digits.
        EXPECT_EQ(headers.at("Content-MD5").size(), 32u);
    }
}

// Shows who wins when names collide. The content type follows from the request's ContentType, and
// the gateway's ApplicationId replaces the caller's, while version, which the gateway does not
// set, passes through.
TEST_F(MuleConnectionManagerTest, ReplacesCallersContentTypeAndKeepsItsOtherHeaders) {
    signIn("tok");
    auto request = ConnectionRequest::make(kURL, HttpMethod::POST, ContentType::form);
    request->requestCustomHeaders = {
        {"Content-Type", "text/plain"},
        {"version", "2"},
        {"ApplicationId", "CALLER"},
    };
    send(request);
    const Headers headers = sentHeaders();
    EXPECT_EQ(headers.at("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(headers.at("version"), "2");
    EXPECT_EQ(headers.at("ApplicationId"), "DEVU");
}

TEST_F(MuleConnectionManagerTest, SignsOnlyWhenAskedAndTheSignatureCoversTheSentHeaders) {
    const auto environments = EnvironmentRepository::sharedInstance();
    // SetUp has switched QA mode on, so the QA list is the one loaded here. An environment must be
    // current before signing, because the key is looked up through it; the asserts stop the test
    // early if the list or the key is empty.
    environments->setEnvironments(VeltroCommon::shared()->isQAMode() ? "Environments_qa.plist"
                                                                      : "Environments_prod.plist");
    ASSERT_FALSE(environments->environments().empty());
    environments->setCurrentEnvironment(environments->environments().front()->id());
    ASSERT_FALSE(EnvironmentRepository::sharedInstance()->getKeyedHashKey().empty());
    signIn("tok");

    // This unsigned request takes index 0, so the signed one below is read at index 1.
    send(ConnectionRequest::make(kURL, HttpMethod::GET));
    EXPECT_EQ(sentHeaders(0).count("authorization"), 0u);

    send(ConnectionRequest::make(kURL, HttpMethod::PUT, ContentType::json, std::nullopt,
                                 /*enableAuthSecurity=*/true));
    const Headers headers = sentHeaders(1);
    ASSERT_EQ(headers.count("authorization"), 1u);
    const std::string& authorization = headers.at("authorization");
    const std::string prefix = "VLWS1 " + BuildSettings::current().apiKeyName() + "1:";
    // rfind with position 0 can match only at the very start, so this is a prefix test. It has to
    // be fatal, since substr below would throw on a value shorter than the prefix.
    ASSERT_EQ(authorization.rfind(prefix, 0), 0u) << authorization;
    const std::string signature = authorization.substr(prefix.size());
    // HMAC-SHA1 gives 20 bytes. In Base64 the first 18 become 24 characters and the last 2 become
    // 3 more plus one "=", hence 27 characters and the padding.
    EXPECT_TRUE(std::regex_match(signature, std::regex("[A-Za-z0-9+/]{27}="))) << signature;
    EXPECT_EQ(BuildSettings::current().apiKeyName().size(), 11u);

    // Recompute from what went out: the signed set is the map before the
    // authorization and cookie entries were added.
    ConnectionRequest replay(kURL, HttpMethod::PUT);
    for (const auto& [name, value] : headers) {
        if (name != "authorization" && name != "Cookie") {
            replay.requestCustomHeaders[name] = value;
        }
    }
    const std::string canonical = MuleHMACAuthentication().getVLWS1Signature(replay);
    // In the canonical text the header name is in lower case and stands on a line of its own with
    // its value.
    EXPECT_NE(canonical.find("\nmessagedatetimestamp:" + std::string(kTimeStamp) + "\n"), std::string::npos);
    // The last line is the path and query without scheme and host, with query names in lower case
    // and sorted: b=2&A=1 becomes a=1&b=2.
    EXPECT_EQ(canonical.substr(canonical.rfind('\n') + 1), "/api/digital/v1/account?a=1&b=2");
    EXPECT_EQ(signature, platform::base64Encode(platform::hmacSha1(
                             EnvironmentRepository::sharedInstance()->getKeyedHashKey(), canonical)));
}

// A signing failure does not hold the request back. The authorization field is still sent, with
// nothing after the colon, and the failure shows up only in the log.
TEST_F(MuleConnectionManagerTest, SignatureFailureStillSendsTheSchemePrefix) {
    // No environment loaded: no key record, so the keyed-hash component refuses.
    signIn("tok");
    send(ConnectionRequest::make(kURL, HttpMethod::GET, ContentType::json, std::nullopt, true));
    EXPECT_EQ(sentHeaders().at("authorization"), "VLWS1 " + BuildSettings::current().apiKeyName() + "1:");
    bool logged = false;
    for (const auto& line : log_) {
        logged = logged || line.find("Keyed-hash signing failed") != std::string::npos;
    }
    EXPECT_TRUE(logged);
}

TEST_F(MuleConnectionManagerTest, BotSensorFieldOnlyWhenAskedAndAvailable) {
    struct Case {
        bool enabled;
        std::optional<std::string> data;
        // No value here means that the field must be absent, which differs from being sent empty.
        std::optional<std::string> expected;
    };
    // The first case has sensor data available but the request does not ask for it, which shows
    // that the flag alone can keep the field out.
    const std::vector<Case> cases{
        {false, std::string("sensor-1"), std::nullopt},
        {true, std::string("sensor-2"), std::string("sensor-2")},
        {true, std::nullopt, std::nullopt},  // nothing to send: the field is left out
    };
    signIn("tok");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The lambda owns a copy of the data, so the source does not depend on the loop variable.
        // TearDown removes it.
        platform::BotSensor::setSource([data = cases[i].data] { return data; });
        send(ConnectionRequest::make(kURL + std::string("&i=") + std::to_string(i), HttpMethod::GET,
                                     ContentType::json, std::nullopt, false, cases[i].enabled));
        // One request is sent per round and none are cleared, so the case index is also the
        // request index.
        const Headers headers = sentHeaders(i);
        if (cases[i].expected) {
            EXPECT_EQ(headers.at("X-acf-sensor-data"), *cases[i].expected) << i;
        } else {
            EXPECT_EQ(headers.count("X-acf-sensor-data"), 0u) << i;
        }
    }
}

TEST_F(MuleConnectionManagerTest, CookieCarriesAccountTypeAndSubtypeWhenThereIsAccountData) {
    signIn("tok");
    // "I" and "R" are joined without a separator to form the cookie's last part, app-tldr-atst=IR.
    // Without account data the cookie ends after TLTSID, as the first test expects.
    session_->setMagAccountData(AccountData("1", std::nullopt, "I", "R", 1, AccountRoleType::account_owner,
                                            AccountRoleType::account_owner, std::nullopt, std::nullopt,
                                            std::nullopt, std::nullopt));
    send(ConnectionRequest::make(kURL, HttpMethod::GET));
    EXPECT_EQ(sentHeaders().at("Cookie"),
              "TLAppKey=" + MuleConnectionManager::TEALEAF_APPKEY() + ";TLTSID=" + kSessionId + ";app-tldr-atst=IR");
}

TEST_F(MuleConnectionManagerTest, TokenReadLaterStillLeavesWithTheWholeHeaderSet) {
    // No session in memory: the token comes from the store, later, on the main queue.
    auto request = ConnectionRequest::make(kURL, HttpMethod::GET);
    request->requestCustomHeaders["version"] = "3";
    // send drains the queue, but the store withholds its answer, so the request is still pending
    // when it returns.
    send(request);
    EXPECT_EQ(tokenStore_->reads, (std::vector<std::string>{"magauthtoken"}));
    EXPECT_EQ(transport_->requestCount(), 0u);  // held until the headers are written

    loop_->advance(5.0);  // our clock moves on; the time stamp is taken when the token arrives
    tokenStore_->answer(std::string("stored-token"));
    loop_->runUntilIdle();

    const Headers headers = sentHeaders();
    std::set<std::string> expected = kGatewayNames;
    expected.insert({"access_token", "version"});
    EXPECT_EQ(names(headers), expected);
    EXPECT_EQ(headers.at("access_token"), "stored-token");
    // The clock started at 19:33:20 and was moved by 5 s. A stamp of 19:33:20 here would mean that
    // the headers were built before the token arrived.
    EXPECT_EQ(headers.at("MessageDateTimeStamp"), "2019-02-12T19:33:25.000Z");
    EXPECT_EQ(transport_->requests()[0].timeoutSeconds, 45.0);
    // Draining once more gives a second completion the chance to run, so the count of 1 shows that
    // the request finished just once.
    loop_->runUntilIdle();
    EXPECT_EQ(outcomes_, 1);
}

// When the token read fails, the request is still sent and completes once, but without any gateway
// field: the whole map is compared, so even Content-Type or Cookie would fail the test.
TEST_F(MuleConnectionManagerTest, SessionStoreFailureSendsOnlyTheCallersHeadersAndLogs) {
    auto request = ConnectionRequest::make(kURL, HttpMethod::GET);
    request->requestCustomHeaders["version"] = "3";
    send(request);
    tokenStore_->fail(std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER, "KC404", "No stored token"));
    loop_->runUntilIdle();

    EXPECT_EQ(sentHeaders(), (Headers{{"version", "3"}}));
    bool logged = false;
    // log_ holds the lines since SetUp, so the message is searched for as a substring and other
    // output does not matter.
    for (const auto& line : log_) {
        logged = logged || line.find("No stored token") != std::string::npos;
    }
    EXPECT_TRUE(logged);
    EXPECT_EQ(outcomes_, 1);
}

// Without an identifier the fields remain present but empty; at() would throw if one were missing.
// Values built from it keep their fixed part, so EnterpriseMessageId is just DEVU and the cookie
// ends in TLTSID=.
TEST_F(MuleConnectionManagerTest, NoVendorIdentifierLeavesIdentifierFieldsEmpty) {
    platform::DeviceInfo device = platform::DeviceInfo::current();
    device.identifierForVendor.reset();
    platform::DeviceInfo::setCurrent(device);
    signIn("tok");
    send(ConnectionRequest::make(kURL, HttpMethod::GET));
    const Headers headers = sentHeaders();
    EXPECT_EQ(headers.at("MessageId"), "");
    EXPECT_EQ(headers.at("conversationid"), "");
    EXPECT_EQ(headers.at("EnterpriseMessageId"), "DEVU");
    EXPECT_EQ(headers.at("Cookie"), "TLAppKey=" + MuleConnectionManager::TEALEAF_APPKEY() + ";TLTSID=");
}

// Another test may already have read the key in the same process. The expectation still holds for
// this fixture's tests, because SetUp turns QA mode on before their first read. Switching the mode
// off afterwards must not change the key, and the next SetUp turns it on again.
TEST_F(MuleConnectionManagerTest, SessionReplayKeyIsChosenAtFirstUseAndKept) {
    VeltroCommon::shared()->setIsQAMode(true);
    const std::string first = MuleConnectionManager::TEALEAF_APPKEY();
    EXPECT_EQ(first, BuildSettings::current().sessionReplayAppKeyQA());
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{32}")));
    VeltroCommon::shared()->setIsQAMode(false);
    EXPECT_EQ(MuleConnectionManager::TEALEAF_APPKEY(), first);
}

} // namespace mule_connection_manager_tests
} // namespace veltro
