#pragma once

#include "Platform/Net/HttpTransport.hpp"

#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Scripted transport for unit tests of the layers above the network.
//
// Every request is recorded. Its answer is chosen in this order:
//   1. a route (script()/scriptPrefix()) for its URL: exact URLs before
//      prefixes, longer prefixes before shorter, a route for the request's
//      method before one for any method, and among equals the latest route;
//   2. the next default answer (enqueue()), first in first out;
//   3. otherwise a 404 with no header fields and an empty body.
// A route given several answers uses them in turn and keeps its last one for
// every later request.
//
// A response whose body is longer than the request's maximumBodyBytes is
// delivered as HttpError::dataLengthExceedsMaximum, as the real transport
// fails it.
//
// Answers are posted to the queue given to send() (or the queue current at
// send() time, else main), never run inside send(). A held answer stays
// pending until release(), complete(), fail() or cancel(); cancel() of a held
// task completes it with HttpError::cancelled, cancel() of any other task does
// nothing but is recorded.
class FakeTransport final : public HttpTransport {
public:
    struct Answer {
        enum class Kind { response, error, hold };
        Kind kind = Kind::response;
        HttpResponse response;  // kind response; an empty url becomes the request's URL
        HttpError error;        // kind error
        // kind hold: what release() delivers (a 200 with an empty body unless given).
        std::shared_ptr<Answer> onRelease;

        static Answer respond(int status, std::string body = {}, HttpHeaders headers = {});
        static Answer respond(HttpResponse response);
        static Answer timeout();
        static Answer failure(int code, std::string message = {});
        static Answer hold();
        static Answer hold(Answer onRelease);
    };

    struct SentRequest {
        HttpTaskId task = 0;
        HttpRequest request;
    };

    HttpTaskId send(HttpRequest request, HttpCompletion completion,
                    std::shared_ptr<DispatchQueue> queue = nullptr) override;
    void cancel(HttpTaskId task) override;

    // Routes. `method` empty: any method.
    void script(std::string url, Answer answer, std::string method = {});
    void script(std::string url, std::vector<Answer> answers, std::string method = {});
    void scriptPrefix(std::string urlPrefix, Answer answer, std::string method = {});
    void scriptPrefix(std::string urlPrefix, std::vector<Answer> answers, std::string method = {});
    // Default answers for requests no route matches, used once each in order.
    void enqueue(Answer answer);
    // Forgets every route and default answer (recorded requests stay).
    void clearScript();

    // Recorded requests, in the order they were sent.
    std::vector<SentRequest> sent() const;
    std::vector<HttpRequest> requests() const;
    std::size_t requestCount() const;
    std::optional<HttpRequest> lastRequest() const;
    void clearRequests();
    // Tasks passed to cancel(), in order (known or not).
    std::vector<HttpTaskId> cancelledTasks() const;

    // Held tasks, oldest first.
    std::vector<HttpTaskId> heldTasks() const;
    bool isHeld(HttpTaskId task) const;
    // Completes a held task with its release answer; false when it is not held.
    bool release(HttpTaskId task);
    // Completes the held task of the request at `requestIndex` of sent().
    bool releaseRequestAt(std::size_t requestIndex);
    // Completes a held task with the given answer (a hold answer holds it again).
    bool complete(HttpTaskId task, Answer answer);
    // Completes a held task with the error.
    bool fail(HttpTaskId task, HttpError error);
    // Releases every held task, oldest first; returns how many.
    std::size_t releaseAll();
    // Forgets every held task without answering it, with what its completion
    // holds (a test that ends with requests in flight); returns how many.
    std::size_t dropAll();

private:
    struct Route {
        std::string url;
        bool prefix = false;
        std::string method;
        std::deque<Answer> answers;
    };
    struct Held {
        HttpTaskId task = 0;
        HttpRequest request;
        HttpCompletion completion;
        std::shared_ptr<DispatchQueue> queue;
        Answer onRelease;
    };

    Answer answerFor(const HttpRequest& request);  // mutex_ held
    std::optional<Held> takeHeld(HttpTaskId task);  // mutex_ held
    void addRoute(std::string url, bool prefix, std::vector<Answer> answers, std::string method);
    // Posts the answer, or holds the task again when `answer` is a hold.
    void deliver(Held held, Answer answer);

    mutable std::mutex mutex_;
    HttpTaskId nextId_ = 1;
    std::vector<Route> routes_;
    std::deque<Answer> defaults_;
    std::vector<SentRequest> sent_;
    std::vector<HttpTaskId> cancelled_;
    std::vector<Held> held_;
};

} // namespace platform
