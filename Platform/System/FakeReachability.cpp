/*
 * Holds one status in an atomic, so a test may change it while other threads read it.
 */
#include "Platform/System/FakeReachability.hpp"

namespace platform {

FakeReachability::FakeReachability(ReachabilityStatus status) : status_(status) {}

ReachabilityStatus FakeReachability::currentStatus() const {
    return status_.load();
}

void FakeReachability::setStatus(ReachabilityStatus status) {
    status_.store(status);
}

} // namespace platform
