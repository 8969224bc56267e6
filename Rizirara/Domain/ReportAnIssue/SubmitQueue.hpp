#pragma once

#include <atomic>
#include <memory>

namespace rizirara {

// The queue of unsent network-issue reports. Reports cannot be stored yet, so
// starting the queue only counts itself.
class SubmitQueue {
public:
    static const std::shared_ptr<SubmitQueue>& sharedInstance();

    virtual ~SubmitQueue() = default;

    // Starts sending the stored reports; returns at once and reports nothing.
    virtual void startSubmitting();

    // How often sending was started in this process.
    int startRequests() const { return starts_.load(); }

private:
    std::atomic<int> starts_{0};
};

} // namespace rizirara
