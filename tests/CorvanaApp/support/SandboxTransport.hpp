#pragma once

#include "Platform/Net/HttpTransport.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sandbox {
class SandboxServer;
} // namespace sandbox

namespace veltro::testing {

// The Sandbox's answers without a socket: each request goes to the server's
// handler in this process and its answer is posted to the caller's queue (a
// slow answer after its delay on the queue's clock), so the application meets
// the Sandbox's one world on virtual time. An answer slower than the
// request's time-out (`timeoutSeconds`) never comes: the request fails with
// HttpError::timedOut once that time has passed on the queue's clock, as the
// network transport's idle time-out fails it. An answer longer than the
// request's maximumBodyBytes fails as the real transport fails it. Requests
// are recorded.
class SandboxTransport final : public platform::HttpTransport,
                               public std::enable_shared_from_this<SandboxTransport> {
public:
    explicit SandboxTransport(std::shared_ptr<sandbox::SandboxServer> server);

    platform::HttpTaskId send(platform::HttpRequest request, platform::HttpCompletion completion,
                              std::shared_ptr<platform::DispatchQueue> queue = nullptr) override;
    void cancel(platform::HttpTaskId task) override;

    std::vector<platform::HttpRequest> requests() const;
    // Drops the record of the requests sent so far (a long run that never reads it).
    void forgetRequests();
    // Answers not yet delivered (a slow answer waits for its delay).
    std::size_t pending() const;

private:
    struct Pending {
        platform::HttpCompletion completion;
        std::shared_ptr<platform::DispatchQueue> queue;
    };
    void deliver(platform::HttpTaskId task, platform::HttpResult result);

    std::shared_ptr<sandbox::SandboxServer> server_;
    mutable std::mutex mutex_;
    platform::HttpTaskId nextId_ = 1;
    std::map<platform::HttpTaskId, Pending> pending_;
    std::vector<platform::HttpRequest> requests_;
};

} // namespace veltro::testing
