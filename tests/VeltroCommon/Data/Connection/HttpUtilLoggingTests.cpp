#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "tests/support/TransportTestFixture.hpp"
#include "VeltroCommon/Data/Connection/HttpUtil.hpp"
#include "VeltroCommon/Data/Connection/NetworkUtils.hpp"
#include "VeltroCommon/Data/Connection/SensitiveFields.hpp"
#include "tests/support/NestedJSON.hpp"

namespace veltro {
namespace http_util_logging_tests {

using transporttest::Answer;

class HttpUtilLoggingTest : public transporttest::TransportTest {
protected:
    void SetUp() override {
        TransportTest::SetUp();
        captureDebugLog();
    }

    // Sends the request, delivers its answer and returns the log lines.
    std::string exchange(const std::shared_ptr<ConnectionRequest>& request) {
        auto util = HttpUtil::make(request);
        util->startRequest([](auto) {}, [](auto) {});
        loop->runUntilIdle();
        return joinedLog();
    }
};

TEST_F(HttpUtilLoggingTest, RequestAndResponseBannersOfAPlainExchange) {
    fake->script("https://api.example.com/a", Answer::respond(200, "", {{"Accept-Charset", "utf-8"}, {"X-R", "1"}}));
    exchange(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0],
              "\n==========================\nHTTP Request:\nURL: https://api.example.com/a\nMethod: GET\n"
              "Headers: \nnone\nBody: none\n==========================\n");
    EXPECT_EQ(log[1],
              "\n==========================\nHTTP Success\nURL: https://api.example.com/a\nStatusCode: 200\n"
              "Headers: \n(key: \"X-R\", value: \"1\")\nBody: \n==========================\n");
}

TEST_F(HttpUtilLoggingTest, RefusedRedirectShowsFailureWithItsLocation) {
    std::string url = "https://" + NetworkUtils::blockedHosts().at(0) + "/x";
    fake->script(url, Answer::respond(302, "", {{"Location", "https://t.example.com/"}}));
    auto all = exchange(ConnectionRequest::make(url, HttpMethod::GET));
    EXPECT_NE(all.find("HTTP Failure\nURL: " + url + "\nStatusCode: 302\n"), std::string::npos) << all;
    EXPECT_NE(all.find("(key: \"Location\", value: \"https://t.example.com/\")"), std::string::npos) << all;
}

TEST_F(HttpUtilLoggingTest, CredentialHeaderValuesNeverReachTheLog) {
    fake->script("https://api.example.com/h",
                 Answer::respond(200, "ok", {{"Set-Cookie", "session=answer-secret"}, {"X-Plain", "visible"}}));
    auto request = ConnectionRequest::make("https://api.example.com/h", HttpMethod::GET);
    request->requestCustomHeaders = {{"access_token", "tok-secret"},
                                     {"Authorization", "VLWS1 KEY1:sig-secret"},
                                     {"Cookie", "TLAppKey=cookie-secret"},
                                     {"X-acf-sensor-data", "sensor-secret"},
                                     {"MessageId", "visible-id"}};
    auto all = exchange(request);
    for (const char* secret : {"tok-secret", "sig-secret", "cookie-secret", "sensor-secret", "answer-secret"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
    const std::string mask(SensitiveFields::mask);
    for (const char* name : {"access_token", "Authorization", "Cookie", "X-acf-sensor-data", "Set-Cookie"}) {
        EXPECT_NE(all.find("(key: \"" + std::string(name) + "\", value: \"" + mask + "\")"), std::string::npos)
            << name;
    }
    EXPECT_NE(all.find("visible-id"), std::string::npos);
    EXPECT_NE(all.find("visible"), std::string::npos);
}

TEST_F(HttpUtilLoggingTest, BodiesWithSecretsAreMaskedInBothBanners) {
    struct Case {
        const char* name;
        std::string url;
        ContentType contentType;
        nlohmann::json dictionary;
        std::optional<std::string> raw;
        std::string answer;
        const char* secret;
        bool masked;
    };
    const Case cases[] = {
        {"json password", "https://api.example.com/login", ContentType::json,
         {{"userName", "amy"}, {"password", "pw-secret"}}, std::nullopt, R"({"result":"pw-secret echoed"})",
         "pw-secret", true},
        {"nested card number", "https://api.example.com/pay", ContentType::json,
         {{"payment", {{"card", {{"cardNumber", "4111-secret"}}}}}}, std::nullopt, "{}", "4111-secret", true},
        {"form pin", "https://api.example.com/form", ContentType::form, {{"accountPin", "pin-secret"}},
         std::nullopt, "", "pin-secret", true},
        {"raw form answer", "https://api.example.com/raw", ContentType::form, nlohmann::json::object(),
         std::string("securityAnswer=answer-secret&q=1"), "", "answer-secret", true},
        {"token in the answer only", "https://api.example.com/token", ContentType::json, {{"grant", "device"}},
         std::nullopt, R"({"access_token":"issued-secret"})", "issued-secret", true},
        {"query pin", "https://api.example.com/q?pin=query-secret", ContentType::json, nlohmann::json::object(),
         std::nullopt, "", "query-secret", true},
        {"plain body shown", "https://api.example.com/plain", ContentType::json, {{"zip", "60601-shown"}},
         std::nullopt, R"({"city":"answer-shown"})", "60601-shown", false},
    };
    for (const auto& c : cases) {
        log.clear();
        fake->script(c.url, Answer::respond(200, c.answer));
        auto request = ConnectionRequest::make(c.url, HttpMethod::POST, c.contentType);
        request->postDictionary = c.dictionary;
        request->postData = c.raw;
        auto all = exchange(request);
        ASSERT_EQ(log.size(), 2u) << c.name;
        EXPECT_EQ(all.find(c.secret) == std::string::npos, c.masked) << c.name << "\n" << all;
        if (c.masked && (request->postData || !c.dictionary.empty())) {
            EXPECT_NE(all.find("Body: [masked"), std::string::npos) << c.name << "\n" << all;
        }
    }
}

// A banner shows the first 64 KiB of a body (never half a character) and how
// much was left out; the caller still gets every byte.
TEST_F(HttpUtilLoggingTest, LargeBodiesAreCutInTheBannersOnly) {
    const std::size_t limit = 64 * 1024;
    const std::string accent = "\xC3\xA9";  // two bytes; the first one is the last byte within the limit
    struct Case {
        const char* name;
        std::string body;
        std::string shown;
    };
    const Case cases[] = {
        {"at the limit", std::string(limit, 'x'), std::string(limit, 'x')},
        {"one byte more", std::string(limit + 1, 'x'), std::string(limit, 'x') + "\n[1 more bytes not shown]"},
        {"character across the limit", std::string(limit - 1, 'x') + accent + std::string(5000, 'y'),
         std::string(limit - 1, 'x') + "\n[5002 more bytes not shown]"},
    };
    for (const auto& c : cases) {
        log.clear();
        fake->script("https://api.example.com/big", Answer::respond(200, c.body));
        auto request = ConnectionRequest::make("https://api.example.com/big", HttpMethod::PUT, ContentType::xml_UTF8);
        request->postData = c.body;
        std::shared_ptr<ConnectionResponse> answer;
        HttpUtil::make(request)->startRequest([&](auto r) { answer = r; }, [](auto) {});
        loop->runUntilIdle();
        ASSERT_NE(answer, nullptr) << c.name;
        EXPECT_TRUE(answer->data == c.body) << c.name;
        ASSERT_EQ(log.size(), 2u) << c.name;
        EXPECT_NE(log[0].find("Body: " + c.shown + "\n=========================="), std::string::npos) << c.name;
        EXPECT_NE(log[1].find("Body: " + c.shown + "\n=========================="), std::string::npos) << c.name;
    }
}

// A large answer (a store list of 30 MB, under the transport's bound) is
// read for the log's check of secrets away from the window's thread: the
// answer reaches its caller at once, and its banner follows, cut.
TEST_F(HttpUtilLoggingTest, ALargeAnswerIsCheckedForTheLogAwayFromTheWindowsThread) {
    const std::string store = R"({"storeId":"2101","name":"Veltro Lakeview","address":"3100 N Clark St","city":"Chicago"},)";
    std::string body = "{\"stores\":[";
    body.reserve(30 * 1024 * 1024 + store.size());
    while (body.size() < 30 * 1024 * 1024) body += store;
    body.back() = ']';
    body += "}";
    fake->script("https://api.example.com/stores", Answer::respond(200, body));
    // The window's thread is this one; the log's work goes where the application's would.
    loop->setGlobalWorkOnThreads(true);
    std::shared_ptr<ConnectionResponse> answer;
    auto util = HttpUtil::make(ConnectionRequest::make("https://api.example.com/stores", HttpMethod::GET));
    util->startRequest([&](auto response) { answer = response; }, [](auto) {});
    const auto began = std::chrono::steady_clock::now();
    ASSERT_TRUE(loop->runUntil([&] { return answer != nullptr; }, 60));
    const auto held = std::chrono::steady_clock::now() - began;
    EXPECT_EQ(answer->data.size(), body.size());
    EXPECT_LT(held, std::chrono::milliseconds(500))
        << "the window's thread was held "
        << std::chrono::duration_cast<std::chrono::milliseconds>(held).count() << " ms";

    ASSERT_TRUE(loop->runUntil([&] { return joinedLog().find("HTTP Success") != std::string::npos; }, 60));
    const auto all = joinedLog();
    EXPECT_NE(all.find("{\"stores\":[{\"storeId\":\"2101\""), std::string::npos);
    EXPECT_NE(all.find("more bytes not shown]"), std::string::npos);
}

TEST_F(HttpUtilLoggingTest, ErrorLinesAndCancelledRequests) {
    fake->script("https://api.example.com/slow", Answer::timeout());
    exchange(ConnectionRequest::make("https://api.example.com/slow", HttpMethod::GET));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1].rfind("Request: https://api.example.com/slow\n Error Code: -1001\n Error message: ", 0), 0u)
        << log[1];

    log.clear();
    fake->script("https://api.example.com/held", Answer::hold());
    auto util = HttpUtil::make(ConnectionRequest::make("https://api.example.com/held", HttpMethod::GET));
    auto id = util->startRequest([](auto) {}, [](auto) {});
    util->cancel(id);
    loop->runUntilIdle();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], "Cancelled request: https://api.example.com/held");

    log.clear();
    HttpUtil::logError(std::nullopt, platform::HttpError{platform::HttpError::cancelled, "cancelled"});
    HttpUtil::logError(std::nullopt, std::nullopt);
    HttpUtil::logError(std::nullopt, platform::HttpError{platform::HttpError::cannotFindHost, "no host"});
    loop->runUntilIdle();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "Request: none\n Error Code: -1003\n Error message: no host\n");
}

TEST_F(HttpUtilLoggingTest, MissingAccountOrSubscriberIdIsReportedWithTheCallStack) {
    struct Case {
        const char* url;
        bool warned;
    };
    const Case cases[] = {
        {"https://api.example.com/api/digital/accounts//bill", true},
        {"https://api.example.com/api/digital/accounts/1/subscriptions//usage", true},
        {"https://api.example.com/api/digital/accounts/1/subscriptions/2/usage", false},
    };
    for (const auto& c : cases) {
        log.clear();
        HttpUtil::checkForMissingAccountAndSubsriber(std::string(c.url));
        loop->runUntilIdle();
        if (!c.warned) {
            EXPECT_TRUE(log.empty()) << c.url;
            continue;
        }
        ASSERT_GE(log.size(), 2u) << c.url;
        EXPECT_EQ(log[0], "------ URL is missing accountID or suscriberID. ------");
    }
}

// Calls the warning from `depth` frames further down the stack.
[[gnu::noinline]] void warnFromDepth(int depth, const std::string& url) {
    if (depth > 0) {
        warnFromDepth(depth - 1, url);
        // Keeps the call from being turned into a jump.
        asm volatile("" ::: "memory");
        return;
    }
    HttpUtil::checkForMissingAccountAndSubsriber(url);
}

TEST_F(HttpUtilLoggingTest, TheWholeCallStackIsWrittenHoweverDeep) {
    constexpr int kDepth = 150;
    warnFromDepth(kDepth, "https://api.example.com/api/digital/accounts//bill");
    loop->runUntilIdle();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "------ URL is missing accountID or suscriberID. ------");
    // One message per frame after the warning: at least the recursion's.
    EXPECT_GT(log.size(), static_cast<std::size_t>(kDepth + 1));
}

TEST_F(HttpUtilLoggingTest, NothingIsWrittenOutsideQAMode) {
    VeltroCommon::shared()->setIsQAMode(false);
    fake->script("https://api.example.com/a", Answer::timeout());
    exchange(ConnectionRequest::make("https://api.example.com/accounts//a", HttpMethod::GET));
    EXPECT_TRUE(log.empty());
}

TEST_F(HttpUtilLoggingTest, AnAnswerNestedTooDeeplyIsLoggedMasked) {
    const std::string url = "https://api.example.com/deep";
    fake->script(url, Answer::respond(200, testsupport::nestedObjects(testsupport::kStackBreakingDepth,
                                                                      R"("password":"deep-secret")")));
    auto all = exchange(ConnectionRequest::make(url, HttpMethod::GET));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[1].find("HTTP Success"), std::string::npos);
    EXPECT_NE(log[1].find("Body: [masked"), std::string::npos);
    EXPECT_EQ(all.find("deep-secret"), std::string::npos);
}

} // namespace http_util_logging_tests
} // namespace veltro
