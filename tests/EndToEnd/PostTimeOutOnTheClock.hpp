#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Net/HttpTransport.hpp"

namespace veltro::testing {

// Times the POSTs whose URL holds `urlPart` out on the clock of the queue
// they answer on (the test's virtual clock) instead of the network thread's:
// the request goes out as it would, without the network's own idle time-out;
// once its time-out has passed on that clock without an answer, the exchange
// is cancelled and the caller hears HttpError::timedOut, as from the network
// transport's own time-out. Everything else travels unchanged.
class PostTimeOutOnTheClock final : public platform::HttpTransport {
public:
    PostTimeOutOnTheClock(std::shared_ptr<platform::HttpTransport> inner, std::string urlPart)
        : inner_(std::move(inner)), urlPart_(std::move(urlPart)) {}

    // Puts one in front of the shared transport; answers the transport it
    // replaced, which the test puts back when it ends.
    static std::shared_ptr<platform::HttpTransport> install(std::string urlPart) {
        auto replaced = platform::HttpTransport::shared();
        platform::HttpTransport::setShared(std::make_shared<PostTimeOutOnTheClock>(replaced, std::move(urlPart)));
        return replaced;
    }

    platform::HttpTaskId send(platform::HttpRequest request, platform::HttpCompletion completion,
                              std::shared_ptr<platform::DispatchQueue> queue) override {
        if (request.method != "POST" || request.url.find(urlPart_) == std::string::npos) {
            return inner_->send(std::move(request), std::move(completion), std::move(queue));
        }
        ++posts_;
        auto target = queue ? std::move(queue) : platform::DispatchQueue::currentOrMain();
        const double seconds = request.timeoutSeconds;
        request.timeoutSeconds = 0;
        // Exactly one answer reaches the caller: the network's or the time-out.
        auto answered = std::make_shared<std::atomic<bool>>(false);
        auto caller = std::make_shared<platform::HttpCompletion>(std::move(completion));
        const platform::HttpTaskId task = inner_->send(
            std::move(request),
            [answered, caller](platform::HttpResult result) {
                if (!answered->exchange(true) && *caller) (*caller)(std::move(result));
            },
            target);
        target->asyncAfter(seconds, [inner = std::weak_ptr<platform::HttpTransport>(inner_), task, answered, caller] {
            if (answered->exchange(true)) return;
            if (*caller) (*caller)(platform::HttpError{platform::HttpError::timedOut, "The request timed out."});
            if (auto network = inner.lock()) network->cancel(task);
        });
        return task;
    }
    void cancel(platform::HttpTaskId task) override { inner_->cancel(task); }
    // The posts handed over so far whose time-out runs on the clock.
    int posts() const { return posts_.load(); }
    // The one in front of the shared transport, if any.
    static std::shared_ptr<PostTimeOutOnTheClock> installed() {
        return std::dynamic_pointer_cast<PostTimeOutOnTheClock>(platform::HttpTransport::shared());
    }

private:
    std::shared_ptr<platform::HttpTransport> inner_;
    std::string urlPart_;
    std::atomic<int> posts_{0};
};

} // namespace veltro::testing
