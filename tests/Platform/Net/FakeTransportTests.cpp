/*
 * Exercises FakeTransport, an HTTP transport that answers requests from a script instead of a
 * network. A test scripts routes or queued default answers, sends requests, then runs the
 * TestRunLoop until idle and inspects what each completion received. Results land in a shared
 * Outcome, which both the test and the completion lambda own. Nothing arrives before the loop
 * runs, so assertions about results follow runUntilIdle(), while assertions that nothing has
 * arrived yet may come before it. Held answers add one more step: the task stays pending through
 * an idle loop until the test releases, fails, completes or cancels it.
 */
#include "Platform/Net/FakeTransport.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

using namespace platform;
using Answer = FakeTransport::Answer;

namespace fake_transport_tests {

// What one send() delivered: every completion is recorded, so a second one shows.
struct Outcome {
    std::vector<HttpResult> results;
    std::shared_ptr<DispatchQueue> queue;  // DispatchQueue::current() inside the completion

    bool done() const { return !results.empty(); }
    // Returns the first result without checking that it is the sole one. Tests that care about
    // double delivery compare results.size() with 1 themselves.
    const HttpResult& only() const { return results.at(0); }
    int status() const { return std::get<HttpResponse>(only()).status; }
    int errorCode() const { return std::get<HttpError>(only()).code; }
};

class FakeTransportTest : public ::testing::Test {
protected:
    // Installed before any test body runs, because the completions these tests wait for are
    // delivered through this loop.
    void SetUp() override { loop = TestRunLoop::install(); }

    // With a null queue the transport picks the queue that send() is called on, which is the main
    // queue when the test body calls it directly. The id is written only after transport.send()
    // returns, so a completion can't rely on it.
    std::shared_ptr<Outcome> send(HttpRequest request, HttpTaskId* id = nullptr,
                                  std::shared_ptr<DispatchQueue> queue = nullptr) {
        auto outcome = std::make_shared<Outcome>();
        HttpTaskId task = transport.send(
            std::move(request),
            [outcome](HttpResult result) {
                outcome->results.push_back(std::move(result));
                outcome->queue = DispatchQueue::current();
            },
            std::move(queue));
        if (id != nullptr) *id = task;
        return outcome;
    }

    std::shared_ptr<Outcome> send(const std::string& method, const std::string& url, HttpTaskId* id = nullptr) {
        HttpRequest request;
        request.method = method;
        request.url = url;
        return send(std::move(request), id);
    }

    std::shared_ptr<TestRunLoop> loop;
    FakeTransport transport;
};

TEST_F(FakeTransportTest, ChoosesTheMostSpecificRoute) {
    transport.script("https://h/a", Answer::respond(201));
    transport.script("https://h/a", Answer::respond(202), "POST");
    transport.scriptPrefix("https://h/", Answer::respond(210));
    transport.scriptPrefix("https://h/long/", Answer::respond(211));
    transport.scriptPrefix("https://h/long/", Answer::respond(212), "DELETE");
    transport.scriptPrefix("https://h/x", Answer::respond(220));
    transport.scriptPrefix("https://h/x", Answer::respond(221));  // latest of equals wins

    struct Case {
        const char* method;
        const char* url;
        int status;
    };
    const Case cases[] = {
        {"GET", "https://h/a", 201},          // exact, any method
        {"POST", "https://h/a", 202},         // exact, method-specific
        {"GET", "https://h/a?q=1", 210},      // exact needs the whole URL
        {"GET", "https://h/long/x", 211},     // longer prefix
        {"DELETE", "https://h/long/x", 212},  // same prefix, method-specific
        {"DELETE", "https://h/a", 201},
        {"GET", "https://h/xyz", 221},
        {"GET", "https://h", 404},            // shorter than every prefix
        {"GET", "https://other/a", 404},      // unscripted
    };
    for (const auto& c : cases) {
        auto outcome = send(c.method, c.url);
        loop->runUntilIdle();
        ASSERT_TRUE(outcome->done()) << c.method << " " << c.url;
        EXPECT_EQ(outcome->status(), c.status) << c.method << " " << c.url;
    }
}

// Each send takes the next answer from the list: 500, then a timeout, then 200. The fourth send
// finds no further answer and gets the 200 again, so a route never runs dry and falls through to
// 404.
TEST_F(FakeTransportTest, RouteAnswersInTurnAndKeepsTheLast) {
    transport.script("https://h/seq", {Answer::respond(500), Answer::timeout(), Answer::respond(200, "ok")});
    auto first = send("GET", "https://h/seq");
    auto second = send("GET", "https://h/seq");
    auto third = send("GET", "https://h/seq");
    auto fourth = send("GET", "https://h/seq");
    loop->runUntilIdle();
    EXPECT_EQ(first->status(), 500);
    EXPECT_EQ(second->errorCode(), HttpError::timedOut);
    EXPECT_EQ(third->status(), 200);
    EXPECT_EQ(fourth->status(), 200);
    EXPECT_EQ(std::get<HttpResponse>(fourth->only()).body, "ok");
}

// Default answers serve only requests that no route matches, whatever their URL or method. Here
// 201 goes to the first such request and the offline error to the second, a POST; the third finds
// the queue empty and gets a bare 404 that still carries its own URL.
TEST_F(FakeTransportTest, DefaultAnswersAreUsedOnceInOrderThenNotFound) {
    transport.script("https://h/routed", Answer::respond(204));
    transport.enqueue(Answer::respond(201));
    transport.enqueue(Answer::failure(HttpError::notConnectedToInternet, "offline"));

    auto a = send("GET", "https://h/one");
    auto routed = send("GET", "https://h/routed");  // a route does not use up a default answer
    auto b = send("POST", "https://h/two");
    auto c = send("GET", "https://h/three");
    loop->runUntilIdle();

    EXPECT_EQ(a->status(), 201);
    EXPECT_EQ(routed->status(), 204);
    EXPECT_EQ(b->errorCode(), HttpError::notConnectedToInternet);
    EXPECT_EQ(std::get<HttpError>(b->only()).message, "offline");
    ASSERT_EQ(c->status(), 404);
    const auto& notFound = std::get<HttpResponse>(c->only());
    EXPECT_TRUE(notFound.body.empty());
    EXPECT_TRUE(notFound.headers.empty());
    EXPECT_EQ(notFound.url, "https://h/three");
}

// The 404 proves both halves at once: a surviving route would give 200 and a surviving default
// answer 201.
TEST_F(FakeTransportTest, ClearScriptForgetsRoutesAndDefaults) {
    transport.script("https://h/a", Answer::respond(200));
    transport.enqueue(Answer::respond(201));
    transport.clearScript();
    auto outcome = send("GET", "https://h/a");
    loop->runUntilIdle();
    EXPECT_EQ(outcome->status(), 404);
}

TEST_F(FakeTransportTest, ResponseCarriesScriptedFieldsAndTheRequestUrl) {
    transport.script("https://h/a", Answer::respond(207, "{\"a\":1}", {{"X-One", "1"}, {"Set-Cookie", "a"}, {"Set-Cookie", "b"}}));
    HttpResponse moved;
    moved.status = 200;
    // A response scripted with its own URL keeps it, as after a redirect. When none is scripted,
    // the request's URL is filled in.
    moved.url = "https://h/elsewhere";
    transport.script("https://h/moved", Answer::respond(moved));

    auto a = send("GET", "https://h/a");
    auto b = send("GET", "https://h/moved");
    loop->runUntilIdle();

    const auto& response = std::get<HttpResponse>(a->only());
    EXPECT_EQ(response.status, 207);
    EXPECT_EQ(response.body, "{\"a\":1}");
    EXPECT_EQ(response.url, "https://h/a");
    EXPECT_EQ(response.headers, (HttpHeaders{{"X-One", "1"}, {"Set-Cookie", "a"}, {"Set-Cookie", "b"}}));
    EXPECT_EQ(std::get<HttpResponse>(b->only()).url, "https://h/elsewhere");
}

// A scripted body longer than the request's bound fails as the real
// transport fails it; one within the bound is the answer.
TEST_F(FakeTransportTest, ABodyLongerThanTheRequestsBoundIsAnError) {
    transport.script("https://h/bill", Answer::respond(200, std::string(10, 'x')));
    struct Case {
        std::optional<std::size_t> bound;
        bool answered;
    };
    // The body is 10 bytes, so a bound of 9 fails, a bound of exactly 10 still passes, and no
    // bound means no limit. The trace prints 0 for the unbounded case.
    for (const Case c : {Case{9, false}, Case{10, true}, Case{std::nullopt, true}}) {
        SCOPED_TRACE(c.bound.value_or(0));
        HttpRequest request;
        request.url = "https://h/bill";
        request.maximumBodyBytes = c.bound;
        auto outcome = send(std::move(request));
        loop->runUntilIdle();
        ASSERT_TRUE(outcome->done());
        if (c.answered) {
            EXPECT_EQ(outcome->status(), 200);
        } else {
            EXPECT_EQ(outcome->errorCode(), HttpError::dataLengthExceedsMaximum);
        }
    }
}

// Code under test can rely on send() returning before its completion runs, so state set just after
// the call is already in place when the answer arrives.
TEST_F(FakeTransportTest, CompletionIsPostedNeverRunInsideSend) {
    transport.script("https://h/a", Answer::respond(200));
    auto outcome = send("GET", "https://h/a");
    EXPECT_FALSE(outcome->done());
    loop->runUntilIdle();
    EXPECT_TRUE(outcome->done());
    EXPECT_EQ(outcome->queue, DispatchQueue::main());
}

TEST_F(FakeTransportTest, CompletionGoesToTheGivenOrTheSendersQueue) {
    auto given = DispatchQueue::makeSerial("given");
    auto sender = DispatchQueue::makeSerial("sender");
    HttpRequest request;
    request.url = "https://h/a";

    auto toGiven = send(request, nullptr, given);
    std::shared_ptr<Outcome> fromSender;
    // The block runs only once the loop does, so fromSender stays null until then, which is why
    // the check below tests the pointer before done(). Capturing by reference works because
    // runUntilIdle() runs the block while the locals are still alive.
    sender->async([&] { fromSender = send(request); });
    loop->runUntilIdle();

    ASSERT_TRUE(toGiven->done());
    EXPECT_EQ(toGiven->queue, given);
    ASSERT_TRUE(fromSender && fromSender->done());
    EXPECT_EQ(fromSender->queue, sender);
}

TEST_F(FakeTransportTest, HeldTaskWaitsForRelease) {
    transport.script("https://h/held", Answer::hold(Answer::respond(202, "late")));
    transport.script("https://h/plain-hold", Answer::hold());
    HttpTaskId held = 0;
    HttpTaskId plain = 0;
    auto outcome = send("GET", "https://h/held", &held);
    auto plainOutcome = send("GET", "https://h/plain-hold", &plain);
    loop->runUntilIdle();
    EXPECT_FALSE(outcome->done());
    EXPECT_EQ(transport.heldTasks(), (std::vector<HttpTaskId>{held, plain}));

    EXPECT_TRUE(transport.release(held));
    EXPECT_FALSE(transport.release(held));  // no longer held
    EXPECT_FALSE(transport.isHeld(held));
    // The index counts requests in the order sent, not tasks still held. The first task has
    // already been released, so the plain hold is the only one left, yet it is still reached as
    // request 1.
    EXPECT_TRUE(transport.releaseRequestAt(1));
    loop->runUntilIdle();

    ASSERT_EQ(outcome->results.size(), 1u);
    EXPECT_EQ(outcome->status(), 202);
    EXPECT_EQ(std::get<HttpResponse>(outcome->only()).body, "late");
    ASSERT_EQ(plainOutcome->results.size(), 1u);
    // A hold scripted without an answer of its own releases as a 200.
    EXPECT_EQ(plainOutcome->status(), 200);
    EXPECT_TRUE(transport.heldTasks().empty());
}

// Runs each way of ending a held task through the same steps: nothing arrives while held, one
// result arrives after the end, and later attempts are refused. Each case gets its own
// FakeTransport, so releaseAll() finds exactly one held task and returns 1.
TEST_F(FakeTransportTest, HeldTaskEndings) {
    struct Case {
        const char* name;
        std::function<bool(FakeTransport&, HttpTaskId)> end;
        std::function<void(const Outcome&)> check;
    };
    const Case cases[] = {
        {"cancel",
         [](FakeTransport& t, HttpTaskId id) { t.cancel(id); return true; },
         [](const Outcome& o) { EXPECT_EQ(o.errorCode(), HttpError::cancelled); }},
        {"fail",
         [](FakeTransport& t, HttpTaskId id) { return t.fail(id, {HttpError::networkConnectionLost, "lost"}); },
         [](const Outcome& o) { EXPECT_EQ(o.errorCode(), HttpError::networkConnectionLost); }},
        {"complete",
         [](FakeTransport& t, HttpTaskId id) { return t.complete(id, Answer::respond(503, "down")); },
         [](const Outcome& o) {
             EXPECT_EQ(o.status(), 503);
             EXPECT_EQ(std::get<HttpResponse>(o.only()).url, "https://h/held");
         }},
        {"releaseAll",
         [](FakeTransport& t, HttpTaskId) { return t.releaseAll() == 1; },
         [](const Outcome& o) { EXPECT_EQ(o.status(), 200); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTransport fake;
        fake.script("https://h/held", Answer::hold());
        auto outcome = std::make_shared<Outcome>();
        HttpRequest request;
        request.url = "https://h/held";
        HttpTaskId id = fake.send(request, [outcome](HttpResult r) { outcome->results.push_back(std::move(r)); });
        loop->runUntilIdle();
        ASSERT_FALSE(outcome->done());

        EXPECT_TRUE(c.end(fake, id));
        loop->runUntilIdle();
        ASSERT_EQ(outcome->results.size(), 1u);
        c.check(*outcome);

        // Whatever ended it, nothing ends it a second time.
        fake.cancel(id);
        EXPECT_FALSE(fake.release(id));
        EXPECT_FALSE(fake.fail(id, {HttpError::unknown, ""}));
        loop->runUntilIdle();
        EXPECT_EQ(outcome->results.size(), 1u);
    }
}

TEST_F(FakeTransportTest, CancelOfAnAnsweredOrUnknownTaskDoesNothingButIsRecorded) {
    transport.script("https://h/a", Answer::respond(200));
    HttpTaskId id = 0;
    auto outcome = send("GET", "https://h/a", &id);
    // The answer was settled when send() was called, even though its completion has not run yet,
    // so the 200 still arrives and no cancelled error replaces it. The call is recorded all the
    // same, as is the one for an id that was never sent.
    transport.cancel(id);  // its answer is already on the way
    transport.cancel(9999);
    loop->runUntilIdle();
    ASSERT_EQ(outcome->results.size(), 1u);
    EXPECT_EQ(outcome->status(), 200);
    EXPECT_EQ(transport.cancelledTasks(), (std::vector<HttpTaskId>{id, 9999}));
}

TEST_F(FakeTransportTest, RecordsEveryRequestAsSent) {
    HttpRequest post;
    post.method = "POST";
    post.url = "https://h/p";
    post.headers = {{"Content-Type", "application/json"}, {"X-Trace", "1"}};
    // The explicit length of 14 covers 9 bytes of JSON, the NUL and the 4 bytes of "tail". Without
    // it the string would stop at the NUL, and the comparison below could not show that a body is
    // recorded past an embedded zero byte.
    post.body = std::string("{\"k\":\"v\"}\0tail", 14);
    post.timeoutSeconds = 45;
    HttpTaskId first = 0;
    HttpTaskId second = 0;
    send(post, &first);
    send("GET", "https://h/g", &second);

    ASSERT_EQ(transport.requestCount(), 2u);
    const auto sent = transport.sent();
    EXPECT_EQ(sent[0].task, first);
    EXPECT_EQ(sent[1].task, second);
    EXPECT_NE(first, second);
    const auto recorded = transport.requests().at(0);
    EXPECT_EQ(recorded.method, "POST");
    EXPECT_EQ(recorded.headers, post.headers);
    EXPECT_EQ(recorded.body, post.body);
    EXPECT_EQ(recorded.timeoutSeconds, 45);
    EXPECT_EQ(transport.lastRequest()->url, "https://h/g");

    transport.clearRequests();
    EXPECT_EQ(transport.requestCount(), 0u);
    EXPECT_FALSE(transport.lastRequest());
}

// Checks that concurrent sends lose no request and share no task id. No route is scripted, so the
// answers themselves don't matter and only their number is counted.
TEST_F(FakeTransportTest, SendsFromManyThreadsAreAllRecordedAndAnsweredOnce) {
    constexpr int kThreads = 4;
    constexpr int kEach = 50;
    std::atomic<int> completions{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number t is captured by value because the loop goes on changing it while the
        // threads run.
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                HttpRequest request;
                request.url = "https://h/" + std::to_string(t) + "/" + std::to_string(i);
                transport.send(request, [&](HttpResult) { ++completions; });
            }
        });
    }
    // All threads must be joined before the loop is run, so that every send has been made by the
    // time it goes idle. The completions refer to the local counter, so they also have to finish
    // before the test returns.
    for (auto& thread : threads) thread.join();
    loop->runUntilIdle();

    EXPECT_EQ(completions.load(), kThreads * kEach);
    std::set<HttpTaskId> ids;
    for (const auto& entry : transport.sent()) ids.insert(entry.task);
    // A set drops duplicates, so its size reaches 4 * 50 = 200 only if every task id is distinct
    // and every request was recorded.
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kThreads * kEach));
}

} // namespace fake_transport_tests
