#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "Platform/System/Crypto.hpp"
#include "tests/support/TransportTestFixture.hpp"
#include "VeltroCommon/Data/Connection/HttpUtil.hpp"
#include "VeltroCommon/Data/Connection/NetworkUtils.hpp"
#include "VeltroCommon/Data/Connectivity/NetworkActivityIndicator.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace veltro {
namespace http_util_tests {

using transporttest::Answer;

// What one started transport reported.
struct Outcome {
    int calls = 0;
    std::shared_ptr<ConnectionResponse> success;
    std::shared_ptr<ConnectionErrorResponse> failure;
};

class HttpUtilTest : public transporttest::TransportTest {
protected:
    std::string start(const std::shared_ptr<ConnectionRequest>& request, Outcome& outcome,
                      std::optional<double> timeout = 45.0) {
        auto util = HttpUtil::make(request);
        util->timeoutSeconds = timeout;
        return util->startRequest(
            [&outcome](std::shared_ptr<ConnectionResponse> r) {
                ++outcome.calls;
                outcome.success = std::move(r);
            },
            [&outcome](std::shared_ptr<ConnectionErrorResponse> r) {
                ++outcome.calls;
                outcome.failure = std::move(r);
            });
    }

    static std::string blockedHost() { return NetworkUtils::blockedHosts().at(0); }
};

TEST_F(HttpUtilTest, EveryAnswerMapsToOneOutcome) {
    struct Case {
        Answer answer;
        bool success;
        ErrorConstants category;
        bool withResponse;
    };
    const Case cases[] = {
        {Answer::respond(200, "{}"), true, {}, true},
        {Answer::respond(204), true, {}, true},
        {Answer::respond(207, "partial"), true, {}, true},
        {Answer::respond(299), true, {}, true},
        {Answer::respond(100), false, ErrorConstants::error_EXTERNAL, true},
        {Answer::respond(304), false, ErrorConstants::error_EXTERNAL, true},
        {Answer::respond(302), false, ErrorConstants::error_EXTERNAL, true},  // no Location: nothing to follow
        {Answer::respond(400, "bad"), false, ErrorConstants::error_INTERNAL, true},
        {Answer::respond(401), false, ErrorConstants::error_AUTH_FAIL, true},
        {Answer::respond(402), false, ErrorConstants::error_EXTERNAL, true},
        {Answer::respond(403), false, ErrorConstants::error_FORBIDDEN, true},
        {Answer::respond(404, "gone"), false, ErrorConstants::error_SYSTEM, true},
        {Answer::respond(409), false, ErrorConstants::error_EXTERNAL, true},
        {Answer::respond(422), false, ErrorConstants::error_EXTERNAL, true},
        {Answer::respond(499), false, ErrorConstants::error_EXTERNAL, true},
        {Answer::respond(500), false, ErrorConstants::error_SYSTEM, true},
        {Answer::respond(503), false, ErrorConstants::error_SYSTEM, true},
        {Answer::respond(599), false, ErrorConstants::error_SYSTEM, true},
        {Answer::respond(600), false, ErrorConstants::error_EXTERNAL, true},
        {Answer::timeout(), false, ErrorConstants::error_NETWORK_TIMEOUT, false},
        {Answer::failure(platform::HttpError::networkConnectionLost), false, ErrorConstants::error_SYSTEM, false},
        {Answer::failure(platform::HttpError::notConnectedToInternet), false, ErrorConstants::error_SYSTEM, false},
        {Answer::failure(platform::HttpError::cannotFindHost), false, ErrorConstants::error_SYSTEM, false},
        {Answer::failure(platform::HttpError::serverCertificateUntrusted), false, ErrorConstants::error_SYSTEM, false},
        {Answer::failure(platform::HttpError::cancelled), false, ErrorConstants::error_SYSTEM, false},
    };
    int index = 0;
    for (const auto& c : cases) {
        std::string url = "https://api.example.com/case/" + std::to_string(index++);
        fake->script(url, c.answer);
        auto request = ConnectionRequest::make(url, HttpMethod::GET, ContentType::json, std::string("id-7"));
        Outcome outcome;
        start(request, outcome);
        EXPECT_EQ(outcome.calls, 0) << "never inside startRequest: " << url;
        loop->runUntilIdle();
        ASSERT_EQ(outcome.calls, 1) << url;
        if (c.success) {
            ASSERT_NE(outcome.success, nullptr) << url;
            EXPECT_EQ(outcome.success->status, c.answer.response.status);
            EXPECT_EQ(outcome.success->data, c.answer.response.body);
            EXPECT_EQ(outcome.success->request, request);
            EXPECT_EQ(outcome.success->requestId, "id-7");
            continue;
        }
        ASSERT_NE(outcome.failure, nullptr) << url;
        EXPECT_EQ(outcome.failure->errorConstants, c.category) << url;
        EXPECT_EQ(outcome.failure->request, request);
        ASSERT_EQ(outcome.failure->connectionResponse != nullptr, c.withResponse) << url;
        if (c.withResponse) {
            EXPECT_EQ(outcome.failure->connectionResponse->status, c.answer.response.status);
            EXPECT_EQ(outcome.failure->connectionResponse->data, c.answer.response.body);
        }
    }
}

TEST_F(HttpUtilTest, AnswerHeadersAreKeptAndRepeatedFieldsJoined) {
    fake->script("https://api.example.com/h",
                 Answer::respond(200, "", {{"X-One", "1"}, {"Set-Thing", "a"}, {"set-thing", "b"}}));
    Outcome outcome;
    start(ConnectionRequest::make("https://api.example.com/h", HttpMethod::GET), outcome);
    loop->runUntilIdle();
    ASSERT_NE(outcome.success, nullptr);
    EXPECT_EQ(outcome.success->data, "");
    EXPECT_EQ(outcome.success->headers, (nlohmann::json{{"X-One", "1"}, {"Set-Thing", "a, b"}}));
}

TEST_F(HttpUtilTest, RequestsThatCannotBeBuiltFailAtOnceAndSendNothing) {
    auto invalidText = nlohmann::json{{"name", std::string("\xFF\xFE")}};
    struct Case {
        std::string url;
        nlohmann::json postDictionary;
        ContentType contentType;
    };
    const Case cases[] = {
        {"", nlohmann::json::object(), ContentType::json},
        {"not a url", nlohmann::json::object(), ContentType::json},
        {"http://exa mple.com/", nlohmann::json::object(), ContentType::json},
        {"https://host/a\r\nX-Injected: 1", nlohmann::json::object(), ContentType::json},
        {"/relative/path", nlohmann::json::object(), ContentType::json},
        {"file:///etc/passwd", nlohmann::json::object(), ContentType::json},
        {"ftp://host/file", nlohmann::json::object(), ContentType::json},
        // User information would travel as credentials and show in the logs.
        {"https://amy:secret@api.example.com/x", nlohmann::json::object(), ContentType::json},
        {"https://amy@api.example.com/x", nlohmann::json::object(), ContentType::json},
        {"https://@api.example.com/x", nlohmann::json::object(), ContentType::json},
        // A JSON body that cannot be written never goes out empty.
        {"https://api.example.com/body", invalidText, ContentType::json},
        {"https://api.example.com/body", nlohmann::json{{"n", std::nan("")}}, ContentType::json},
    };
    for (const auto& c : cases) {
        auto request = ConnectionRequest::make(c.url, HttpMethod::POST, c.contentType);
        request->postDictionary = c.postDictionary;
        Outcome outcome;
        EXPECT_EQ(start(request, outcome), "") << c.url;
        ASSERT_EQ(outcome.calls, 1) << c.url;
        ASSERT_NE(outcome.failure, nullptr);
        EXPECT_EQ(outcome.failure->errorConstants, ErrorConstants::error_UNKNOWN);
        EXPECT_EQ(outcome.failure->connectionResponse, nullptr);
    }
    // Made without a request, a transport reports against an empty one.
    Outcome withoutRequest;
    EXPECT_EQ(start(nullptr, withoutRequest), "");
    ASSERT_EQ(withoutRequest.calls, 1);
    ASSERT_NE(withoutRequest.failure, nullptr);
    EXPECT_EQ(withoutRequest.failure->errorConstants, ErrorConstants::error_UNKNOWN);
    EXPECT_NE(withoutRequest.failure->request, nullptr);
    loop->advance(2.0);
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(NetworkActivityIndicator::sharedIndicator().activitiesCount(), 0);
}

TEST_F(HttpUtilTest, BuildsThePlatformRequestFromTheRecord) {
    auto json = ConnectionRequest::make("https://api.example.com/j", HttpMethod::PUT);
    json->postDictionary = {{"name", "Amy\xC2\xA0Lee"}, {"n", 2}};
    json->requestCustomHeaders = {{"Content-Type", "application/json"}, {"X-Id", "7"}};
    json->setConfigurationType(ConfigurationType::ephemeral);
    Outcome first;
    ASSERT_EQ(start(json, first, 30.0).size(), 36u);
    auto sent = fake->lastRequest();
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->method, "PUT");
    EXPECT_EQ(sent->url, "https://api.example.com/j");
    EXPECT_EQ(sent->timeoutSeconds, 30.0);
    EXPECT_EQ(sent->sessionKind, platform::SessionKind::ephemeral);
    // A record without a bound of its own still has its answer bounded in
    // size and in time; one with its own bound keeps it.
    EXPECT_EQ(sent->maximumBodyBytes, platform::HttpRequest::kDefaultMaximumBodyBytes);
    EXPECT_TRUE(std::isfinite(sent->deadlineSeconds) && sent->deadlineSeconds > 0);
    // The no-break space is sent and kept as a plain space.
    EXPECT_EQ(json->postDictionary["name"], "Amy Lee");
    EXPECT_EQ(sent->body, prettyJSON(json->postDictionary));
    EXPECT_EQ(platform::headerValue(sent->headers, "X-Id"), "7");
    EXPECT_FALSE(platform::headerValue(sent->headers, "Content-Length"));

    auto form = ConnectionRequest::make("https://api.example.com/f", HttpMethod::POST, ContentType::form);
    form->postDictionary = {{"a&b", "c=d e"}};
    Outcome second;
    start(form, second, std::nullopt);
    sent = fake->lastRequest();
    EXPECT_EQ(sent->body, formURLEncodedFormat(form->postDictionary));
    EXPECT_EQ(sent->body, "a%26b=c%3Dd%20e");
    EXPECT_EQ(sent->timeoutSeconds, 60.0);

    auto raw = ConnectionRequest::make("https://api.example.com/r", HttpMethod::POST, ContentType::xml_UTF8);
    raw->postData = std::string("<a>1</a>");
    Outcome third;
    start(raw, third);
    sent = fake->lastRequest();
    EXPECT_EQ(sent->body, "<a>1</a>");
    EXPECT_EQ(sent->maximumBodyBytes, platform::HttpRequest::kDefaultMaximumBodyBytes);
    EXPECT_EQ(platform::headerValue(sent->headers, "Content-Length"), "8");

    // Body parameters replace raw data; the length is that of what is sent.
    auto both = ConnectionRequest::make("https://api.example.com/b", HttpMethod::POST);
    both->postData = std::string("ignored");
    both->postDictionary = {{"k", "value"}};
    both->maximumResponseBytes = 4096;
    Outcome fourth;
    start(both, fourth);
    sent = fake->lastRequest();
    ASSERT_TRUE(sent->body);
    EXPECT_EQ(sent->body, prettyJSON(both->postDictionary));
    EXPECT_EQ(platform::headerValue(sent->headers, "Content-Length"), std::to_string(sent->body->size()));
    EXPECT_EQ(sent->maximumBodyBytes, 4096u);

    auto empty = ConnectionRequest::make("https://api.example.com/e", HttpMethod::POST);
    Outcome fifth;
    start(empty, fifth);
    sent = fake->lastRequest();
    EXPECT_FALSE(sent->body);
    EXPECT_FALSE(platform::headerValue(sent->headers, "Content-Length"));
}

TEST_F(HttpUtilTest, HeaderValuesThatAreNotTextAreLeftOut) {
    auto request = ConnectionRequest::make("https://api.example.com/h", HttpMethod::GET);
    request->requestCustomHeaders = {
        {"Good", "yes"}, {"Number", 5}, {"Flag", true}, {"Object", {{"a", 1}}}, {"Accept", "a"}, {"accept", "b"},
    };
    Outcome outcome;
    start(request, outcome);
    auto sent = fake->lastRequest();
    ASSERT_TRUE(sent);
    platform::HttpHeaders expected{{"Accept", "a,b"}, {"Good", "yes"}};
    EXPECT_EQ(sent->headers, expected);
}

// A field that cannot travel as written would leave a request other than the
// one that was built (a signed token without its line break): none leaves.
TEST_F(HttpUtilTest, HeaderFieldsThatCannotTravelRefuseTheRequest) {
    const std::pair<std::string, std::string> fields[] = {
        {"access_token", "token\r\nX-Injected: 1"},
        {"access_token", "token\n"},
        {"X-Value", "a\rb"},
        {"X-Value", std::string("a\0b", 3)},
        {"Bad\r\nName", "v"},
        {"Colon:Name", "v"},
        {"Blank Name", "v"},
        {"", "v"},
    };
    for (const auto& [name, value] : fields) {
        auto request = ConnectionRequest::make("https://api.example.com/h", HttpMethod::GET);
        request->requestCustomHeaders = {{"Good", "yes"}, {name, value}};
        Outcome outcome;
        EXPECT_EQ(start(request, outcome), "") << name;
        ASSERT_EQ(outcome.calls, 1) << name;
        ASSERT_NE(outcome.failure, nullptr) << name;
        EXPECT_EQ(outcome.failure->errorConstants, ErrorConstants::error_UNKNOWN) << name;
    }
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(HttpUtilTest, RedirectsAreFollowedHopByHopExceptFromBlockedHosts) {
    const std::string blocked = "https://" + blockedHost();
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, Answer>> routes;
        std::string start;
        std::vector<std::string> expectedURLs;
        long long finalStatus;
        bool success;
    };
    const Case cases[] = {
        {"blocked host answers with its 3xx",
         {{blocked + "/abc", Answer::respond(302, "", {{"Location", "https://target.example.com/x"}})}},
         blocked + "/abc",
         {blocked + "/abc"},
         302,
         false},
        {"other host followed to its target",
         {{"https://a.example.com/1", Answer::respond(301, "", {{"Location", "/2?q=1"}})},
          {"https://a.example.com/2?q=1", Answer::respond(302, "", {{"location", "https://b.example.com/3"}})},
          {"https://b.example.com/3", Answer::respond(200, "done")}},
         "https://a.example.com/1",
         {"https://a.example.com/1", "https://a.example.com/2?q=1", "https://b.example.com/3"},
         200,
         true},
        {"followed into a blocked host whose redirect is refused",
         {{"https://a.example.com/go", Answer::respond(307, "", {{"Location", blocked + "/deal"}})},
          {blocked + "/deal", Answer::respond(301, "", {{"Location", "https://shop.example.com/"}})}},
         "https://a.example.com/go",
         {"https://a.example.com/go", blocked + "/deal"},
         301,
         false},
        {"a target that is not http(s) is not followed",
         {{"https://a.example.com/f", Answer::respond(302, "", {{"Location", "file:///etc/passwd"}})}},
         "https://a.example.com/f",
         {"https://a.example.com/f"},
         302,
         false},
        {"a target with user information is not followed",
         {{"https://a.example.com/u", Answer::respond(302, "", {{"Location", "https://amy:pw@b.example.com/"}})}},
         "https://a.example.com/u",
         {"https://a.example.com/u"},
         302,
         false},
    };
    for (const auto& c : cases) {
        fake->clearScript();
        fake->clearRequests();
        for (const auto& [url, answer] : c.routes) {
            fake->script(url, answer);
        }
        Outcome outcome;
        start(ConnectionRequest::make(c.start, HttpMethod::GET), outcome);
        loop->runUntilIdle();
        ASSERT_EQ(outcome.calls, 1) << c.name;
        std::vector<std::string> urls;
        for (const auto& r : fake->requests()) {
            urls.push_back(r.url);
        }
        EXPECT_EQ(urls, c.expectedURLs) << c.name;
        auto response = c.success ? outcome.success : (outcome.failure ? outcome.failure->connectionResponse : nullptr);
        ASSERT_NE(response, nullptr) << c.name;
        EXPECT_EQ(response->status, c.finalStatus) << c.name;
        if (!c.success) {
            EXPECT_EQ(outcome.failure->errorConstants, ErrorConstants::error_EXTERNAL) << c.name;
            EXPECT_TRUE(response->headers.contains("Location")) << c.name;
        }
    }
}

TEST_F(HttpUtilTest, EndlessRedirectsStopAtTheHopLimit) {
    fake->script("https://loop.example.com/a", Answer::respond(302, "", {{"Location", "/b"}}));
    fake->script("https://loop.example.com/b", Answer::respond(302, "", {{"Location", "/a"}}));
    Outcome outcome;
    start(ConnectionRequest::make("https://loop.example.com/a", HttpMethod::GET), outcome);
    loop->runUntilIdle();
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_NE(outcome.failure, nullptr);
    EXPECT_EQ(outcome.failure->errorConstants, ErrorConstants::error_SYSTEM);
    EXPECT_EQ(outcome.failure->connectionResponse, nullptr);
    EXPECT_EQ(fake->requestCount(), static_cast<std::size_t>(UrlSession::maximumRedirects + 1));
}

TEST_F(HttpUtilTest, RedirectedRequestsKeepMethodBodyAndCredentialsOnlyWhereTheyBelong) {
    struct Case {
        const char* name;
        HttpMethod method;
        int status;
        std::string location;
        bool followed;
        std::string nextMethod;
        bool bodyKept;
        bool credentialsKept;
    };
    const Case cases[] = {
        {"302 after POST becomes GET", HttpMethod::POST, 302, "/next", true, "GET", false, true},
        {"303 becomes GET", HttpMethod::POST, 303, "/next", true, "GET", false, true},
        {"307 keeps POST and body", HttpMethod::POST, 307, "/next", true, "POST", true, true},
        {"308 keeps POST and body", HttpMethod::POST, 308, "/next", true, "POST", true, true},
        {"301 keeps PUT and body", HttpMethod::PUT, 301, "/next", true, "PUT", true, true},
        {"303 to another origin: GET without credentials", HttpMethod::POST, 303, "https://other.example.com/next",
         true, "GET", false, false},
        // The body (a sign-in's password) never goes on to another origin.
        {"307 to another origin", HttpMethod::POST, 307, "https://other.example.com/next", false, "", false, false},
        {"308 to another port", HttpMethod::POST, 308, "https://api.example.com:8443/next", false, "", false, false},
        {"307 to http", HttpMethod::POST, 307, "http://api.example.com/next", false, "", false, false},
        {"301 PUT to another origin", HttpMethod::PUT, 301, "https://other.example.com/next", false, "", false, false},
    };
    for (const auto& c : cases) {
        fake->clearScript();
        fake->clearRequests();
        fake->script("https://api.example.com/start", Answer::respond(c.status, "", {{"Location", c.location}}));
        fake->enqueue(Answer::respond(200));
        auto request = ConnectionRequest::make("https://api.example.com/start", c.method);
        request->postData = std::string("password=secret");
        request->requestCustomHeaders = {{"authorization", "VLWS1 KEY1:sig"}, {"access_token", "t"},
                                         {"Cookie", "c=1"}, {"X-acf-sensor-data", "s"}, {"MessageId", "m"}};
        Outcome outcome;
        start(request, outcome);
        loop->runUntilIdle();
        ASSERT_EQ(outcome.calls, 1) << c.name;
        auto requests = fake->requests();
        if (!c.followed) {
            EXPECT_EQ(requests.size(), 1u) << c.name;
            ASSERT_NE(outcome.failure, nullptr) << c.name;
            EXPECT_EQ(outcome.failure->errorConstants, ErrorConstants::error_EXTERNAL) << c.name;
            ASSERT_NE(outcome.failure->connectionResponse, nullptr) << c.name;
            EXPECT_EQ(outcome.failure->connectionResponse->status, c.status) << c.name;
            continue;
        }
        EXPECT_NE(outcome.success, nullptr) << c.name;
        ASSERT_EQ(requests.size(), 2u) << c.name;
        const auto& second = requests[1];
        EXPECT_EQ(second.method, c.nextMethod) << c.name;
        EXPECT_EQ(second.body.has_value(), c.bodyKept) << c.name;
        EXPECT_EQ(platform::headerValue(second.headers, "Content-Length").has_value(), c.bodyKept) << c.name;
        for (const char* name : {"authorization", "access_token", "Cookie", "X-acf-sensor-data"}) {
            EXPECT_EQ(platform::headerValue(second.headers, name).has_value(), c.credentialsKept)
                << c.name << ": " << name;
        }
        EXPECT_EQ(platform::headerValue(second.headers, "MessageId"), "m") << c.name;
    }
}

// Without a delegate the session follows every redirect itself, under the
// same rules for credentials and bodies.
TEST_F(HttpUtilTest, BasicCredentialSessionFollowsEveryRedirectItself) {
    const std::string blocked = "https://" + blockedHost();
    fake->script("https://api.example.com/basic", Answer::respond(302, "", {{"Location", blocked + "/go"}}));
    fake->script(blocked + "/go", Answer::respond(302, "", {{"Location", "https://api.example.com/end"}}));
    fake->script("https://api.example.com/end", Answer::respond(200, "end"));
    fake->script("https://api.example.com/post", Answer::respond(307, "", {{"Location", "https://b.example.com/"}}));

    auto util = HttpUtil::make(ConnectionRequest::make("https://api.example.com/basic", HttpMethod::GET));
    util->authenticate("amy", "p:w");
    EXPECT_EQ(util->session()->delegate(), nullptr);
    Outcome outcome;
    util->startRequest([&](auto r) { outcome.success = r; ++outcome.calls; },
                       [&](auto r) { outcome.failure = r; ++outcome.calls; });
    loop->runUntilIdle();
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_NE(outcome.success, nullptr);
    EXPECT_EQ(outcome.success->data, "end");
    auto sent = fake->requests();
    ASSERT_EQ(sent.size(), 3u);
    const std::string credential = "Basic " + platform::base64Encode("amy:p:w");
    EXPECT_EQ(platform::headerValue(sent[0].headers, "Authorization"), credential);
    EXPECT_FALSE(platform::headerValue(sent[1].headers, "Authorization")) << "another origin";

    auto post = ConnectionRequest::make("https://api.example.com/post", HttpMethod::POST);
    post->postData = std::string("body");
    auto poster = HttpUtil::make(post);
    poster->authenticate("amy", "pw");
    Outcome second;
    poster->startRequest([&](auto r) { second.success = r; ++second.calls; },
                         [&](auto r) { second.failure = r; ++second.calls; });
    loop->runUntilIdle();
    ASSERT_EQ(second.calls, 1);
    ASSERT_NE(second.failure, nullptr);
    EXPECT_EQ(second.failure->errorConstants, ErrorConstants::error_EXTERNAL);
    EXPECT_EQ(fake->requestCount(), 4u);
}

TEST_F(HttpUtilTest, CancellationByIdAndByRequest) {
    fake->script("https://api.example.com/slow", Answer::hold());
    auto request = ConnectionRequest::make("https://api.example.com/slow", HttpMethod::GET);
    auto util = HttpUtil::make(request);
    Outcome outcome;
    auto id = util->startRequest([&](auto r) { outcome.success = r; ++outcome.calls; },
                                 [&](auto r) { outcome.failure = r; ++outcome.calls; });
    loop->runUntilIdle();

    int completions = 0;
    util->cancel("00000000-0000-0000-0000-000000000000", [&] { ++completions; });
    loop->runUntilIdle();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(fake->cancelledTasks().empty());

    util->cancelRequest(SessionTaskType::Data, HttpMethod::POST, request->requestURL, [&] { ++completions; });
    util->cancelRequest(SessionTaskType::Download, HttpMethod::GET, request->requestURL, [&] { ++completions; });
    loop->runUntilIdle();
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(outcome.calls, 0);

    util->cancel(id, [&] { ++completions; });
    loop->runUntilIdle();
    EXPECT_EQ(completions, 4);
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_NE(outcome.failure, nullptr);
    EXPECT_EQ(outcome.failure->errorConstants, ErrorConstants::error_SYSTEM);

    // By method and URL.
    auto other = HttpUtil::make(ConnectionRequest::make("https://api.example.com/slow", HttpMethod::GET));
    Outcome second;
    other->startRequest([&](auto r) { second.success = r; ++second.calls; },
                        [&](auto r) { second.failure = r; ++second.calls; });
    other->cancelRequest(SessionTaskType::Data, HttpMethod::GET, "https://api.example.com/slow", nullptr);
    loop->runUntilIdle();
    ASSERT_EQ(second.calls, 1);
    EXPECT_NE(second.failure, nullptr);
}

} // namespace http_util_tests
} // namespace veltro
