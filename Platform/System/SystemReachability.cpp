/*
 * Decides the reachability status afresh on each call, from the environment and the host's network
 * interfaces. currentStatus() goes from the strongest source to the weakest and returns at the
 * first that settles it. The interface scan is its only cached step, shared by all instances; an
 * injected probe is asked every time.
 */
#include "Platform/System/SystemReachability.hpp"

#include <chrono>
#include <mutex>
#include <optional>

#include <cstdlib>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <utility>

namespace platform {
namespace {

struct OverrideName {
    std::string_view text;
    ReachabilityStatus status;
};

constexpr OverrideName kOverrides[] = {
    {"none", ReachabilityStatus::notReachable},
    {"wifi", ReachabilityStatus::reachableViaWiFi},
    {"wwan", ReachabilityStatus::reachableViaWWAN},
};

} // namespace

SystemReachability::SystemReachability(InterfaceProbe probe) : probe_(std::move(probe)) {}

std::optional<ReachabilityStatus> SystemReachability::statusFromOverride(std::string_view text) {
    for (const auto& entry : kOverrides) {
        // The match is exact and case-sensitive: "WiFi" gives nullopt, and currentStatus() goes on
        // as if no override were set.
        if (entry.text == text) {
            return entry.status;
        }
    }
    return std::nullopt;
}

bool SystemReachability::hasActiveInterface() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    for (ifaddrs* it = list; it != nullptr && !found; it = it->ifa_next) {
        // An entry can come without an address, so the null test must precede the read of
        // `sa_family` below.
        if (it->ifa_addr == nullptr || (it->ifa_flags & IFF_UP) == 0 || (it->ifa_flags & IFF_LOOPBACK) != 0) {
            continue;
        }
        const int family = it->ifa_addr->sa_family;
        // The list also holds link-layer entries, which an interface has even before it gets an IP
        // address; only IPv4 and IPv6 count.
        found = family == AF_INET || family == AF_INET6;
    }
    ::freeifaddrs(list);
    return found;
}

namespace {

// The interface scan costs a netlink round trip; every request asks, so the
// answer is kept for a second of real time (the phone's flag is just as fresh).
bool recentlyHadActiveInterface() {
    using Steady = std::chrono::steady_clock;
    static std::mutex mutex;
    static std::optional<Steady::time_point> readAt;
    static bool active = false;
    // Held during the scan too, so threads asking at the same moment wait for one result instead
    // of each scanning.
    std::lock_guard lock(mutex);
    const auto now = Steady::now();
    // After a scan at 10.0 s, a call at 10.9 s gets the kept answer and one at 11.0 s scans again.
    // A negative answer is kept just as long.
    if (!readAt || now - *readAt >= std::chrono::seconds(1)) {
        active = SystemReachability::hasActiveInterface();
        readAt = now;
    }
    return active;
}

} // namespace

ReachabilityStatus SystemReachability::currentStatus() const {
    if (const char* value = std::getenv("VELTRO_REACHABILITY")) {
        if (auto status = statusFromOverride(value)) {
            return *status;
        }
    }
    if (probe_ ? probe_() : recentlyHadActiveInterface()) {
        return ReachabilityStatus::reachableViaWiFi;
    }
    const char* assume = std::getenv("VELTRO_ASSUME_ONLINE");
    if (assume != nullptr && std::strcmp(assume, "1") == 0) {
        return ReachabilityStatus::reachableViaWiFi;
    }
    return ReachabilityStatus::notReachable;
}

} // namespace platform
