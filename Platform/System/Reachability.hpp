#pragma once

#include <memory>

namespace platform {

// Status of the default route to the internet.
enum class ReachabilityStatus { notReachable, reachableViaWiFi, reachableViaWWAN };

// Answers the current status each time it is asked; no change notifications.
class ReachabilityProvider {
public:
    virtual ~ReachabilityProvider() = default;
    virtual ReachabilityStatus currentStatus() const = 0;
};

// The process-wide provider.
class Reachability {
public:
    // Never null: a SystemReachability until setShared() installs another.
    static std::shared_ptr<ReachabilityProvider> shared();
    // Installs a provider for the whole process (tests); nullptr restores the system one.
    static void setShared(std::shared_ptr<ReachabilityProvider> provider);
};

} // namespace platform
