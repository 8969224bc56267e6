#include "tests/support/InFlightTransport.hpp"

#include <utility>

namespace testsupport {

InFlightTransport::InFlightTransport(std::shared_ptr<platform::HttpTransport> inner) : inner_(std::move(inner)) {}

platform::HttpTaskId InFlightTransport::send(platform::HttpRequest request, platform::HttpCompletion completion,
                                             std::shared_ptr<platform::DispatchQueue> queue) {
    {
        std::lock_guard lock(mutex_);
        ++inFlight_;
    }
    // The count drops as the completion begins, on the queue it runs on: once
    // the main queue is idle with nothing in flight, every answer was taken in.
    auto counted = [weak = weak_from_this(), completion = std::move(completion)](platform::HttpResult result) {
        if (auto self = weak.lock()) {
            std::lock_guard lock(self->mutex_);
            --self->inFlight_;
        }
        completion(std::move(result));
    };
    return inner_->send(std::move(request), std::move(counted), std::move(queue));
}

void InFlightTransport::cancel(platform::HttpTaskId task) {
    inner_->cancel(task);
}

std::size_t InFlightTransport::inFlight() const {
    std::lock_guard lock(mutex_);
    return inFlight_;
}

} // namespace testsupport
