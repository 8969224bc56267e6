#pragma once

#include "Platform/System/Reachability.hpp"

#include <atomic>

namespace platform {

// A provider with a settable status for tests (reachable via Wi-Fi at first).
class FakeReachability final : public ReachabilityProvider {
public:
    explicit FakeReachability(ReachabilityStatus status = ReachabilityStatus::reachableViaWiFi);

    ReachabilityStatus currentStatus() const override;
    void setStatus(ReachabilityStatus status);

private:
    std::atomic<ReachabilityStatus> status_;
};

} // namespace platform
