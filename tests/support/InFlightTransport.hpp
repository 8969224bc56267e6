#pragma once

#include "Platform/Net/HttpTransport.hpp"

#include <cstddef>
#include <memory>
#include <mutex>

namespace testsupport {

// Sends every request through the transport it wraps and counts the exchanges
// whose answer has not yet been handed to its completion. A test that drives
// the main queue with virtual time asks it whether anything is still to come
// in real time: while nothing is in flight, waiting on the wall clock could
// only wait for nothing.
class InFlightTransport final : public platform::HttpTransport,
                                public std::enable_shared_from_this<InFlightTransport> {
public:
    explicit InFlightTransport(std::shared_ptr<platform::HttpTransport> inner);

    platform::HttpTaskId send(platform::HttpRequest request, platform::HttpCompletion completion,
                              std::shared_ptr<platform::DispatchQueue> queue = nullptr) override;
    void cancel(platform::HttpTaskId task) override;

    // Exchanges sent whose completion has not begun yet.
    std::size_t inFlight() const;

private:
    std::shared_ptr<platform::HttpTransport> inner_;
    mutable std::mutex mutex_;
    std::size_t inFlight_ = 0;
};

} // namespace testsupport
