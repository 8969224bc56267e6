/*
 * Exercises how ConnectionManager sends, shares, times out and ends requests, using a fake
 * transport and a run loop whose clock the tests move by hand. A send passes through the
 * addCustomHeaders hook before it reaches the transport, and small subclasses make that hook
 * finish at once, late or not until told. Deliveries collects what each caller hears. The table of
 * requests in flight is reached through static methods, so several tests end by checking that it
 * is empty. A typical test holds the answers, drains the loop, checks what went out, then releases
 * the answers and drains again.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "Platform/Dispatch/Interest.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "tests/support/TransportTestFixture.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Shared/Connection/AemConnectionManager.hpp"

namespace veltro {
namespace connection_manager_tests {

using transporttest::Answer;

// Counts hook calls; writes one header field.
class CountingManager : public ConnectionManager {
public:
    // Calls done() before returning, so the send is not delayed by the hook and hookCalls tells
    // how many sends got as far as asking for header fields.
    void addCustomHeaders(std::shared_ptr<ConnectionRequest> request, HeadersDone done) override {
        ++hookCalls;
        request->requestCustomHeaders["X-Hook"] = "1";
        done();
    }
    int hookCalls = 0;
};

// Writes its header field later on the main queue, as a keychain read does.
class LateHeadersManager : public ConnectionManager {
public:
    void addCustomHeaders(std::shared_ptr<ConnectionRequest> request, HeadersDone done) override {
        ++hookCalls;
        // The lambda copies both request and done, so they stay alive after the hook has returned.
        // The 0.2 seconds pass on the test loop's clock, which moves only when a test advances it.
        platform::DispatchQueue::main()->asyncAfter(0.2, [request, done] {
            request->requestCustomHeaders["access_token"] = "late-token";
            done();
            done();  // a second call changes nothing
        });
    }
    int hookCalls = 0;
};

// What each caller received, in arrival order.
struct Deliveries {
    // The closures made below keep a plain pointer to this object, so a Deliveries must outlive
    // every send it was given to. The lock lets those closures run on any thread.
    std::mutex mutex;
    // Successes and failures both add the caller's number here, so this list alone shows who
    // heard, in which order, and whether anyone heard twice.
    std::vector<int> order;
    std::vector<std::shared_ptr<ConnectionResponse>> successes;
    std::vector<std::shared_ptr<ConnectionErrorResponse>> failures;

    ConnectionManager::SuccessBlock success(int caller) {
        return [this, caller](std::shared_ptr<ConnectionResponse> r) {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(caller);
            successes.push_back(std::move(r));
        };
    }
    ConnectionManager::FailureBlock failure(int caller) {
        return [this, caller](std::shared_ptr<ConnectionErrorResponse> r) {
            std::lock_guard<std::mutex> lock(mutex);
            order.push_back(caller);
            failures.push_back(std::move(r));
        };
    }
};

using ConnectionManagerTest = transporttest::TransportTest;

TEST_F(ConnectionManagerTest, OfflineEveryCallerFailsAtOnceAndNothingIsRecorded) {
    // Set before the first send, because the manager is expected to look at reachability while
    // sendRequest runs.
    reachability->setStatus(platform::ReachabilityStatus::notReachable);
    auto manager = std::make_shared<CountingManager>();
    Deliveries got;
    for (int caller = 0; caller < 2; ++caller) {
        manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET),
                             got.success(caller), got.failure(caller));
        // The loop has not run yet, so the failure can only have come from inside sendRequest: one
        // after caller 0, two after caller 1.
        EXPECT_EQ(got.failures.size(), static_cast<std::size_t>(caller + 1)) << "before the send returns";
    }
    for (const auto& failure : got.failures) {
        EXPECT_EQ(failure->errorConstants, ErrorConstants::error_NO_CONNECTIVITY);
        // No answer was received, so the error carries no response, unlike the 401 case further
        // down.
        EXPECT_EQ(failure->connectionResponse, nullptr);
    }
    // Two separate error objects show that the second send did not join the first, although both
    // have the same URL and method.
    EXPECT_NE(got.failures[0], got.failures[1]);
    EXPECT_EQ(manager->hookCalls, 0);
    EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u);
    loop->runUntilIdle();
    // Draining the loop first catches a request that was merely queued for a later turn.
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(ConnectionManagerTest, IdenticalRequestsInFlightShareOneCallAndOneRecord) {
    // Holding the answer keeps the first request in flight, which is what gives the later sends
    // something to join.
    fake->script("https://api.example.com/a", Answer::hold(Answer::respond(200, "shared")));
    auto manager = std::make_shared<CountingManager>();
    Deliveries got;
    // The requests are kept so that the test can tell which of the three was really sent and which
    // only joined.
    std::vector<std::shared_ptr<ConnectionRequest>> requests;
    for (int caller = 0; caller < 3; ++caller) {
        requests.push_back(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET));
        manager->sendRequest(requests.back(), got.success(caller), got.failure(caller));
    }
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(manager->hookCalls, 1);
    // The hook ran for requests[0] alone, so X-Hook is missing from a request that joined. Code
    // that reads header fields back from its own request can't count on them being there.
    EXPECT_TRUE(requests[1]->requestCustomHeaders.empty()) << "a joining request gets no header fields";
    EXPECT_TRUE(ConnectionManager::isRequestInFlight(ConnectionManager::requestKey(*requests[0])));
    EXPECT_TRUE(got.order.empty());

    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(got.order, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(got.successes.size(), 3u);
    // Pointer equality: all three callers get the same response object, so a change made to it by
    // one would be seen by the others.
    EXPECT_EQ(got.successes[0], got.successes[1]);
    EXPECT_EQ(got.successes[1], got.successes[2]);
    // A joined caller's response names the first caller's request, not its own.
    EXPECT_EQ(got.successes[0]->request, requests[0]);
    EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u);
}

TEST_F(ConnectionManagerTest, OnlyTheSameRequestIsJoined) {
    // The three helpers each fill a different part of a request: a dictionary body, raw body data,
    // or header fields.
    auto post = [](const char* url, nlohmann::json dictionary, ContentType type = ContentType::json,
                   HttpMethod method = HttpMethod::POST) {
        auto request = ConnectionRequest::make(url, method, type);
        request->postDictionary = std::move(dictionary);
        return request;
    };
    auto raw = [](const char* url, std::string data) {
        auto request = ConnectionRequest::make(url, HttpMethod::PUT);
        request->postData = std::move(data);
        return request;
    };
    auto get = [](const char* url, nlohmann::json headers) {
        auto request = ConnectionRequest::make(url, HttpMethod::GET);
        request->requestCustomHeaders = std::move(headers);
        return request;
    };
    // The joined flag drives every check in the loop: how many calls go out, whether the keys are
    // equal, and whose request the second response names.
    struct Case {
        const char* name;
        std::shared_ptr<ConnectionRequest> first;
        std::shared_ptr<ConnectionRequest> second;
        bool joined;
    };
    const char* u = "https://api.example.com/pay";
    // Method, body, content type of a body and the credential fields tell requests apart, while
    // other header fields don't: the two X-Trace values 1 and 2 still join. The body's value types
    // count too, so amount 10 and amount "10" are two requests. Leaving a credential out of the
    // key would hand one user's answer to another.
    const Case cases[] = {
        {"same GET", ConnectionRequest::make(u, HttpMethod::GET), ConnectionRequest::make(u, HttpMethod::GET), true},
        {"GET and DELETE", ConnectionRequest::make(u, HttpMethod::GET), ConnectionRequest::make(u, HttpMethod::DELETE),
         false},
        {"GET with other headers", ConnectionRequest::make(u, HttpMethod::GET, ContentType::json, std::string("a")),
         ConnectionRequest::make(u, HttpMethod::GET, ContentType::json, std::string("b")), true},
        {"POST same body", post(u, {{"amount", 10}}), post(u, {{"amount", 10}}), true},
        {"POST other body", post(u, {{"amount", 10}}), post(u, {{"amount", 20}}), false},
        {"POST body vs none", post(u, {{"amount", 10}}), post(u, nlohmann::json::object()), false},
        {"POST number vs text", post(u, {{"amount", 10}}), post(u, {{"amount", "10"}}), false},
        {"POST other content type", post(u, {{"amount", 10}}), post(u, {{"amount", 10}}, ContentType::form), false},
        {"DELETE other body", post(u, {{"id", "1"}}, ContentType::json, HttpMethod::DELETE),
         post(u, {{"id", "2"}}, ContentType::json, HttpMethod::DELETE), false},
        {"PUT other raw data", raw(u, "a"), raw(u, "b"), false},
        {"PUT same raw data", raw(u, "a"), raw(u, "a"), true},
        // One user's answer never reaches another.
        {"GET other access token", get(u, {{"access_token", "amy"}}), get(u, {{"access_token", "bob"}}), false},
        {"GET token vs none", get(u, {{"access_token", "amy"}}), get(u, nlohmann::json::object()), false},
        {"GET other authorization", get(u, {{"Authorization", "Basic YTpi"}}), get(u, {{"Authorization", "Basic Yzpk"}}),
         false},
        {"GET other cookie", get(u, {{"Cookie", "s=1"}}), get(u, {{"Cookie", "s=2"}}), false},
        {"GET same token", get(u, {{"access_token", "amy"}, {"X-Trace", "1"}}),
         get(u, {{"access_token", "amy"}, {"X-Trace", "2"}}), true},
        {"raw data vs same text as parameters", raw(u, "{}"), post(u, nlohmann::json::object(), ContentType::json,
                                                                    HttpMethod::PUT), false},
    };
    for (const auto& c : cases) {
        // The fake is reset for each case, so requestCount() below starts from zero.
        fake->clearScript();
        fake->clearRequests();
        // Every request under this URL is held, so the first is still in flight when the second is
        // sent.
        fake->scriptPrefix(u, Answer::hold());
        auto manager = std::make_shared<ConnectionManager>();
        Deliveries got;
        manager->sendRequest(c.first, got.success(1), got.failure(1));
        manager->sendRequest(c.second, got.success(2), got.failure(2));
        loop->runUntilIdle();
        EXPECT_EQ(fake->requestCount(), c.joined ? 1u : 2u) << c.name;
        // Checks the key by itself as well as its effect. For GET against DELETE the keys differ
        // and two calls go out; for the same POST body they are equal and one goes out.
        EXPECT_EQ(ConnectionManager::requestKey(*c.first) == ConnectionManager::requestKey(*c.second), c.joined)
            << c.name;
        fake->releaseAll();
        // Drains both answers before got goes out of scope, since the closures point to it, and
        // before the next case, which uses the same URL and could otherwise join a leftover
        // request.
        loop->runUntilIdle();
        ASSERT_EQ(got.successes.size(), 2u) << c.name;
        EXPECT_EQ(got.successes[0]->request, c.first) << c.name;
        // With joined true both responses name c.first; otherwise the second caller gets its own
        // request back.
        EXPECT_EQ(got.successes[1]->request, c.joined ? c.first : c.second) << c.name;
        EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u) << c.name;
    }
}

TEST_F(ConnectionManagerTest, KeysOfRequestsWithoutBodyAreUrlAndMethod) {
    EXPECT_EQ(ConnectionManager::requestKey(*ConnectionRequest::make("https://h/p?q=1", HttpMethod::GET)),
              "https://h/p?q=1GET");
    EXPECT_EQ(ConnectionManager::requestKey(*ConnectionRequest::make("https://h/p", HttpMethod::DELETE)),
              "https://h/pDELETE");
}

TEST_F(ConnectionManagerTest, RequestThatCannotBeBuiltFailsBeforeTheSendReturns) {
    auto manager = std::make_shared<ConnectionManager>();
    // The second attempt repeats the same bad request. Had the first left a record behind, the
    // second would join it and wait instead of failing at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Deliveries got;
        manager->sendRequest(ConnectionRequest::make("not a url", HttpMethod::GET), got.success(0), got.failure(0));
        // The loop is not run in this test, so the failure must be delivered inside sendRequest.
        ASSERT_EQ(got.failures.size(), 1u) << attempt;
        EXPECT_EQ(got.failures[0]->errorConstants, ErrorConstants::error_UNKNOWN);
        EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u);
    }
}

TEST_F(ConnectionManagerTest, SendsAfterDeliveryOrFromInsideAClosureStartTheirOwnRequest) {
    fake->script("https://api.example.com/a", Answer::respond(200));
    auto manager = std::make_shared<ConnectionManager>();
    Deliveries got;
    manager->sendRequest(
        ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET),
        [&](std::shared_ptr<ConnectionResponse>) {
            // Runs while the first answer is being delivered. The key must already be out of the
            // table by then, or this send would join a request that is finished and might not be
            // answered.
            manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET), got.success(2),
                                 got.failure(2));
        },
        got.failure(1));
    // Sent before the loop runs, so it joins the request above and hears the same answer as caller
    // 1.
    manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET), got.success(1),
                         got.failure(1));
    loop->runUntilIdle();
    // Caller 1 hears from the first call, and caller 2 from the one started inside the closure,
    // hence two calls for three sends.
    EXPECT_EQ(got.order, (std::vector<int>{1, 2}));
    EXPECT_EQ(fake->requestCount(), 2u);

    manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET), got.success(3),
                         got.failure(3));
    loop->runUntilIdle();
    EXPECT_EQ(got.order, (std::vector<int>{1, 2, 3}));
    // A finished answer is not kept for later: the same GET sent again goes out as a third call.
    EXPECT_EQ(fake->requestCount(), 3u);
    EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u);
}

TEST_F(ConnectionManagerTest, FailuresReachEveryWaitingCaller) {
    // The 401 is held so that both callers are waiting when it arrives.
    fake->script("https://api.example.com/a", Answer::hold(Answer::respond(401, "denied")));
    auto manager = std::make_shared<ConnectionManager>();
    Deliveries got;
    for (int caller = 0; caller < 2; ++caller) {
        manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET),
                             got.success(caller), got.failure(caller));
    }
    loop->runUntilIdle();
    fake->releaseAll();
    loop->runUntilIdle();
    ASSERT_EQ(got.failures.size(), 2u);
    // Failures are shared just like successes: one error object goes to both callers.
    EXPECT_EQ(got.failures[0], got.failures[1]);
    EXPECT_EQ(got.failures[0]->errorConstants, ErrorConstants::error_AUTH_FAIL);
    // The body of a refused request stays readable through the error.
    EXPECT_EQ(got.failures[0]->connectionResponse->data, "denied");
}

TEST_F(ConnectionManagerTest, HookMayWriteItsFieldsLater) {
    auto manager = std::make_shared<LateHeadersManager>();
    Deliveries got;
    auto first = ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET);
    manager->sendRequest(first, got.success(1), got.failure(1));
    // Joins while the first request is still waiting for its header fields, so the key must be in
    // the table before the hook finishes.
    manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET), got.success(2),
                         got.failure(2));
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), 0u) << "nothing leaves before the header fields are written";
    // Moves the clock past the hook's 0.2 seconds. The hook calls done() twice there, yet one
    // request goes out and each caller hears once.
    loop->advance(0.3);
    ASSERT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(platform::headerValue(fake->lastRequest()->headers, "access_token"), "late-token");
    EXPECT_EQ(manager->hookCalls, 1);
    // Nothing was scripted for this URL, so the order list matters here, not the kind of outcome;
    // it records successes and failures alike.
    EXPECT_EQ(got.order, (std::vector<int>{1, 2}));
}

// Keeps the hook's done() without calling it, until the test does.
class SilentHeadersManager : public ConnectionManager {
public:
    // Storing done leaves the request registered but unsent, and lets a test choose the moment at
    // which the header fields count as written.
    void addCustomHeaders(std::shared_ptr<ConnectionRequest>, HeadersDone done) override { pending.push_back(done); }
    std::vector<HeadersDone> pending;
};

TEST_F(ConnectionManagerTest, HookThatNeverFinishesTimesOutItsCallers) {
    auto manager = std::make_shared<SilentHeadersManager>();
    // Set before sending, so that the wait for the hook is bounded by 30 seconds and the clock
    // steps below fall just before and after it.
    manager->httpRequestTimeout = 30.0;
    Deliveries got;
    auto request = ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET);
    manager->sendRequest(request, got.success(1), got.failure(1));
    manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET), got.success(2),
                         got.failure(2));
    // At 29 seconds nobody has heard; the next step brings the clock to 30.5, past the limit.
    loop->advance(29.0);
    EXPECT_TRUE(got.order.empty());
    loop->advance(1.5);
    // The joined caller is timed out together with the first, although the hook was not called for
    // it.
    EXPECT_EQ(got.order, (std::vector<int>{1, 2}));
    ASSERT_EQ(got.failures.size(), 2u);
    EXPECT_EQ(got.failures[0]->errorConstants, ErrorConstants::error_NETWORK_TIMEOUT);
    // As with an answer, the shared failure names the request that was first to be sent.
    EXPECT_EQ(got.failures[0]->request, request);
    EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u);

    // A done() that comes after the time-out sends nothing.
    ASSERT_EQ(manager->pending.size(), 1u);
    manager->pending[0]();
    loop->advance(1.0);
    EXPECT_EQ(fake->requestCount(), 0u);
    // Neither caller hears a second time either: the count stays at the two time-outs.
    EXPECT_EQ(got.order.size(), 2u);

    // One that comes in time is not timed out later.
    manager->sendRequest(ConnectionRequest::make("https://api.example.com/b", HttpMethod::GET), got.success(3),
                         got.failure(3));
    loop->advance(10.0);
    // Finishes the hook at 10 seconds, inside the 30 allowed. The 60 seconds that follow pass the
    // old limit, so a timer still running would show up as a second outcome for caller 3.
    manager->pending.back()();
    loop->advance(60.0);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(got.order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(got.failures.size(), 3u) << "the fake's 404";
    // An error other than error_NETWORK_TIMEOUT shows that the outcome came from the answer and
    // not from the timer.
    EXPECT_EQ(got.failures.back()->errorConstants, ErrorConstants::error_SYSTEM);
}

// Each kind of request goes out with the bounds that fit it: a screen's load
// from the gateway or the content server is ended within its manager's
// time-out however its bytes keep coming, and refuses an answer beyond what
// those services send; a request that sets its own deadline, silence or bound
// (a document, a payment) keeps it; the base manager leaves the transport's
// bound.
TEST_F(ConnectionManagerTest, EachKindOfRequestGoesOutWithItsOwnBounds) {
    constexpr std::size_t kServiceAnswer = ConnectionManager::kMostServiceAnswerBytes;
    constexpr std::size_t kTransportAnswer = platform::HttpRequest::kDefaultMaximumBodyBytes;
    // Sets a deadline and a size bound but no timeoutSeconds, so the manager's 45 seconds still
    // apply to silence while the deadline is 120.
    const auto own = [] {
        auto request = ConnectionRequest::make("https://api.example.com/bill.pdf", HttpMethod::GET);
        request->deadlineSeconds = 120;
        request->maximumResponseBytes = 16 * 1024 * 1024;
        return request;
    };
    // The last three fields are the values expected on the request that reaches the transport, not
    // settings passed to the manager.
    struct Case {
        const char* what;
        std::shared_ptr<ConnectionManager> manager;
        std::shared_ptr<ConnectionRequest> request;
        double timeout;
        double deadline;
        std::size_t bound;
    };
    // Where a request sets no deadline, it takes the manager's time-out: 45 seconds for the
    // gateway, 30 for content. Each bound is chosen by itself, so the payment has 90 seconds for
    // both times but still gets the service's size bound.
    const Case cases[] = {
        {"a gateway load", std::make_shared<MuleConnectionManager>(),
         ConnectionRequest::make("https://api.example.com/summary", HttpMethod::GET), 45, 45, kServiceAnswer},
        {"a content load", std::make_shared<AemConnectionManager>(),
         ConnectionRequest::make("https://api.example.com/content", HttpMethod::GET), 30, 30, kServiceAnswer},
        {"a request with its own bounds", std::make_shared<MuleConnectionManager>(), own(), 45, 120,
         16 * 1024 * 1024},
        // A payment: the gateway may hold it silent longer than a load's time-out.
        {"a request with its own silence", std::make_shared<MuleConnectionManager>(), [] {
             auto request = ConnectionRequest::make("https://api.example.com/payment", HttpMethod::POST);
             request->timeoutSeconds = 90;
             request->deadlineSeconds = 90;
             return request;
         }(), 90, 90, kServiceAnswer},
        {"the base manager's", std::make_shared<ConnectionManager>(),
         ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET), 45, 45, kTransportAnswer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Null closures are accepted; only the outgoing request matters here.
        c.manager->sendRequest(c.request, nullptr, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(fake->lastRequest());
        // Confirms that lastRequest() belongs to this case before its bounds are compared.
        EXPECT_EQ(fake->lastRequest()->url, c.request->requestURL);
        EXPECT_EQ(fake->lastRequest()->timeoutSeconds, c.timeout);
        EXPECT_EQ(fake->lastRequest()->deadlineSeconds, c.deadline);
        EXPECT_EQ(fake->lastRequest()->maximumBodyBytes, c.bound);
    }
    loop->runUntilIdle();
}

TEST_F(ConnectionManagerTest, ADroppedManagerLivesUntilItsOutcomeIsDelivered) {
    fake->script("https://api.example.com/a", Answer::hold());
    // A weak pointer watches the manager without keeping it alive.
    std::weak_ptr<ConnectionManager> weak;
    Deliveries got;
    {
        auto manager = std::make_shared<CountingManager>();
        weak = manager;
        manager->sendRequest(ConnectionRequest::make("https://api.example.com/a", HttpMethod::GET), got.success(0),
                             got.failure(0));
    }
    loop->runUntilIdle();
    // The test's own pointer is gone, so the request in flight must be what holds the manager.
    EXPECT_FALSE(weak.expired());
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(got.successes.size(), 1u);
    // Once the outcome is delivered nothing may hold the manager any longer; a closure or timer
    // that kept it would fail this check.
    EXPECT_TRUE(weak.expired());
}

// A read sent for an interest ends once every caller waiting for it is of
// one that ended: the transport's task is cancelled, the key leaves the
// table at once (the next send of it is a request of its own, answered with
// its own answer), and each caller hears once, later, that it failed. A read
// one caller still waits for goes on, whoever else gave up; a change goes on
// to its answer, its caller's interest gone or not; and one sent for an
// interest that has ended already never goes out.
TEST_F(ConnectionManagerTest, AReadNobodyWaitsForAnyMoreEnds) {
    const std::string url = "https://api.example.com/bill";
    // The answers are used in turn: "old" belongs to the first transfer and "new" to the one
    // started after it is cancelled.
    fake->script(url, {Answer::hold(Answer::respond(200, "old")), Answer::hold(Answer::respond(200, "new"))});
    auto manager = std::make_shared<CountingManager>();
    Deliveries got;
    const auto read = [&](int caller, std::shared_ptr<platform::Interest> interest) {
        // The scope covers just the sendRequest call, so the manager has to take note of the
        // interest during the send. Moving the pointer in leaves the test's own variable as the
        // owner that can let go.
        platform::Interest::Scope scope(std::move(interest));
        manager->sendRequest(ConnectionRequest::make(url, HttpMethod::GET), got.success(caller), got.failure(caller));
    };
    auto left = std::make_shared<platform::Interest>();
    auto alsoLeft = std::make_shared<platform::Interest>();
    read(0, left);
    read(1, alsoLeft);
    loop->runUntilIdle();
    ASSERT_EQ(fake->requestCount(), 1u);
    // Dropping the last owner counts as giving up, just as the explicit end() does for alsoLeft
    // below.
    left.reset();
    loop->runUntilIdle();
    EXPECT_TRUE(fake->cancelledTasks().empty()) << "caller 1 still waits";
    // The last waiting caller leaves here. The loop is not run before the next two checks, so they
    // show what has happened by the time end() returns.
    alsoLeft->end();
    EXPECT_FALSE(ConnectionManager::isRequestInFlight(url + "GET")) << "the key left the table as the wait ended";
    EXPECT_TRUE(got.order.empty()) << "told on a later turn";
    auto stays = std::make_shared<platform::Interest>();
    // Sent while callers 0 and 1 have yet to hear of their failure. It must not join their
    // transfer, or it would be cancelled with it.
    read(2, stays);
    loop->runUntilIdle();
    EXPECT_EQ(fake->cancelledTasks().size(), 1u);
    EXPECT_EQ(got.order, (std::vector<int>{0, 1}));
    ASSERT_EQ(got.failures.size(), 2u);
    EXPECT_EQ(got.failures[0]->errorConstants, ErrorConstants::error_SYSTEM);
    ASSERT_EQ(fake->requestCount(), 2u) << "the send after the end is a request of its own";
    fake->releaseAll();
    loop->runUntilIdle();
    ASSERT_EQ(got.successes.size(), 1u);
    // Getting "new" shows that the cancelled transfer's answer did not reach the later caller,
    // although both used the same key.
    EXPECT_EQ(got.successes[0]->data, "new");
    EXPECT_EQ(got.order, (std::vector<int>{0, 1, 2}));

    // Nobody in particular waits to the end beside a caller who left.
    fake->script(url, Answer::hold(Answer::respond(200, "kept")));
    auto leaving = std::make_shared<platform::Interest>();
    read(3, leaving);
    // A null interest means that nobody can give this wait up, so the shared transfer must go on
    // after caller 3 leaves.
    read(4, nullptr);
    leaving->end();
    fake->releaseAll();
    loop->runUntilIdle();
    // Caller 2 made one success; callers 3 and 4 bring it to three. The one who left is still told
    // the answer, because the transfer was not ended.
    EXPECT_EQ(got.successes.size(), 3u) << "the transfer went on to its answer";
    EXPECT_EQ(fake->cancelledTasks().size(), 1u);

    // A change runs to its answer.
    fake->script("https://api.example.com/pay", Answer::hold(Answer::respond(200, "paid")));
    {
        // Both the scope and the interest's owner end with this block, so the interest is gone
        // before the answer is released.
        auto paying = std::make_shared<platform::Interest>();
        platform::Interest::Scope scope(paying);
        auto post = ConnectionRequest::make("https://api.example.com/pay", HttpMethod::POST);
        post->postData = "{}";
        manager->sendRequest(post, got.success(5), got.failure(5));
    }
    fake->releaseAll();
    loop->runUntilIdle();
    EXPECT_EQ(got.successes.size(), 4u);
    // Still the single cancellation from the first part: ending the interest did not touch the
    // POST, which may already have had its effect on the server.
    EXPECT_EQ(fake->cancelledTasks().size(), 1u);

    // Sent for an interest that has ended: it fails, and nothing goes out.
    const auto asked = fake->requestCount();
    const int hooks = manager->hookCalls;
    read(6, platform::Interest::ended());
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), asked);
    EXPECT_EQ(manager->hookCalls, hooks);
    ASSERT_EQ(got.failures.size(), 3u);
    // Even a request that was not sent is named in its failure, so the caller can tell which one
    // it was.
    ASSERT_TRUE(got.failures[2]->request);
    EXPECT_EQ(got.failures[2]->request->requestURL, url);
    EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u);
}

TEST_F(ConnectionManagerTest, SendsFromManyThreadsAreSafeAndEachHearsOnce) {
    fake->scriptPrefix("https://api.example.com/", Answer::hold());
    constexpr int kThreads = 8;
    constexpr int kPerThread = 25;
    auto manager = std::make_shared<ConnectionManager>();
    Deliveries got;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop variable changes while the threads run; the rest is shared
        // by reference and stays alive until the joins below.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Half the sends share one key, the rest are keys of their own.
                std::string url = i % 2 == 0 ? "https://api.example.com/shared"
                                             : "https://api.example.com/own/" + std::to_string(t) + "/" +
                                                   std::to_string(i);
                // Gives each send its own number from 0 to 199: thread 2 at i = 3 is caller 53.
                int caller = t * kPerThread + i;
                manager->sendRequest(ConnectionRequest::make(url, HttpMethod::GET), got.success(caller),
                                     got.failure(caller));
            }
        });
    }
    // All sends are made before the loop is drained, so every send of the shared URL finds its
    // request still in flight.
    for (auto& thread : threads) {
        thread.join();
    }
    loop->runUntilIdle();
    // Each thread has 12 odd values of i below 25, so there are 8 * 12 = 96 keys of their own. The
    // other 104 sends share one call, which makes 97 in all.
    const std::size_t ownKeys = kThreads * (kPerThread / 2);
    EXPECT_EQ(fake->requestCount(), ownKeys + 1);
    fake->releaseAll();
    loop->runUntilIdle();
    ASSERT_EQ(got.order.size(), static_cast<std::size_t>(kThreads * kPerThread));
    // A set drops repeats, so equal sizes mean that no caller heard twice; with the count of 200
    // above, each heard exactly once.
    EXPECT_EQ(std::set<int>(got.order.begin(), got.order.end()).size(), got.order.size());
    EXPECT_EQ(ConnectionManager::requestsInFlightCount(), 0u);
}

} // namespace connection_manager_tests
} // namespace veltro
