/*
 * Answers HTTP requests by calling the Sandbox server's handler directly and posting the result to
 * the caller's queue. send() files the completion under a new task id, asks the server at once,
 * and schedules deliver(); cancel() schedules a competing deliver() for the same id. Whichever
 * runs first removes the entry and completes the task, and later ones find nothing. The mutex
 * guards the id counter, the pending map and the request record, and is released before the server
 * or a completion runs.
 */
#include "tests/CorvanaApp/support/SandboxTransport.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Sandbox/SandboxServer.hpp"

#include <algorithm>
#include <cmath>

namespace veltro::testing {

namespace sandbox_transport {

// The path and query of an absolute link ("https://host/a?b" -> "/a?b").
std::string targetOf(const std::string& url) {
    const auto scheme = url.find("://");
    const auto start = scheme == std::string::npos ? 0 : url.find('/', scheme + 3);
    return start == std::string::npos ? std::string("/") : url.substr(start);
}

// The authority of an absolute link ("https://host:8480/a" -> "host:8480"); "" without one.
std::string authorityOf(const std::string& url) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return {};
    const auto start = scheme + 3;
    const auto end = url.find_first_of("/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace sandbox_transport

SandboxTransport::SandboxTransport(std::shared_ptr<sandbox::SandboxServer> server) : server_(std::move(server)) {}

platform::HttpTaskId SandboxTransport::send(platform::HttpRequest request, platform::HttpCompletion completion,
                                            std::shared_ptr<platform::DispatchQueue> queue) {
    auto target = queue ? std::move(queue) : platform::DispatchQueue::currentOrMain();
    platform::HttpTaskId task = 0;
    {
        std::lock_guard lock(mutex_);
        task = nextId_++;
        // Filed before the server is asked, so deliver() can find the entry and pending() counts
        // it at once. The request is recorded as the caller wrote it, without the Host header
        // added below.
        pending_[task] = Pending{std::move(completion), target};
        requests_.push_back(request);
    }
    // The Host header a client over the network sends: answers that name the
    // server's own links build them from it.
    auto headers = request.headers;
    const auto host = sandbox_transport::authorityOf(request.url);
    const bool named = std::any_of(headers.begin(), headers.end(), [](const auto& header) {
        return header.first == "Host" || header.first == "host";
    });
    if (!host.empty() && !named) headers.emplace_back("Host", host);
    // The server handles the request now, during send(). A delay, time-out or cancellation changes
    // what the caller receives, not what the request did in the Sandbox.
    const sandbox::SandboxResponse answer =
        server_->handle({request.method, sandbox_transport::targetOf(request.url), headers, request.body.value_or("")});
    platform::HttpResult result;
    if (answer.dropConnection) {
        // A dropped connection takes precedence over the size limit. With a limit of 10 bytes, a
        // body of 10 passes and one of 11 fails.
        result = platform::HttpError{platform::HttpError::networkConnectionLost, "The network connection was lost."};
    } else if (request.maximumBodyBytes && answer.body.size() > *request.maximumBodyBytes) {
        result = platform::HttpError{platform::HttpError::dataLengthExceedsMaximum, "The answer is too long."};
    } else {
        result = platform::HttpResponse{answer.status, {{"Content-Type", answer.contentType}}, answer.body, request.url};
    }
    const double delay = answer.delayMs / 1000.0;
    const double timeOut = request.timeoutSeconds;
    // A delay of 1500 ms is 1.5 s, so a time-out of 1 fails after 1 s and one of 1.5 still gets
    // the answer. A zero, negative or infinite time-out sets no limit.
    if (std::isfinite(timeOut) && timeOut > 0 && delay > timeOut) {
        // Nothing comes back within the request's time-out: it fails as the
        // network transport's idle time-out fails it, on the queue's clock,
        // and the late answer is never delivered.
        target->asyncAfter(timeOut, [weak = weak_from_this(), task] {
            if (auto transport = weak.lock()) {
                transport->deliver(task, platform::HttpError{platform::HttpError::timedOut, "The request timed out."});
            }
        });
        return task;
    }
    auto deliver = [weak = weak_from_this(), task, result = std::move(result)]() mutable {
        if (auto transport = weak.lock()) transport->deliver(task, std::move(result));
    };
    if (answer.delayMs > 0) {
        target->asyncAfter(answer.delayMs / 1000.0, std::move(deliver));
    } else {
        // Even an immediate answer is posted, so the completion does not run inside send().
        target->async(std::move(deliver));
    }
    return task;
}

void SandboxTransport::cancel(platform::HttpTaskId task) {
    std::shared_ptr<platform::DispatchQueue> queue;
    {
        std::lock_guard lock(mutex_);
        auto it = pending_.find(task);
        if (it == pending_.end()) return;
        queue = it->second.queue;
    }
    // The entry stays pending until this block runs, so an answer already ahead of it on the queue
    // still wins and the cancellation then does nothing.
    queue->async([weak = weak_from_this(), task] {
        if (auto transport = weak.lock()) {
            transport->deliver(task, platform::HttpError{platform::HttpError::cancelled, "cancelled"});
        }
    });
}

void SandboxTransport::deliver(platform::HttpTaskId task, platform::HttpResult result) {
    platform::HttpCompletion completion;
    {
        std::lock_guard lock(mutex_);
        auto it = pending_.find(task);
        if (it == pending_.end()) return;  // cancelled and answered already
        completion = std::move(it->second.completion);
        pending_.erase(it);
    }
    // Called with the mutex released, because a completion may send or cancel another request, and
    // both take the same non-recursive mutex.
    if (completion) completion(std::move(result));
}

std::vector<platform::HttpRequest> SandboxTransport::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void SandboxTransport::forgetRequests() {
    std::lock_guard lock(mutex_);
    // Swapping with an empty vector also frees the storage, which clear() would keep.
    std::vector<platform::HttpRequest>().swap(requests_);
}

std::size_t SandboxTransport::pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

} // namespace veltro::testing
