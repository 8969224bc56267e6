/*
 * Keeps one provider for the process behind a mutex, creating the system one when a request finds
 * the slot empty.
 */
#include "Platform/System/Reachability.hpp"

#include "Platform/System/SystemReachability.hpp"

#include <mutex>

namespace platform {
namespace {

std::mutex& providerMutex() {
    static std::mutex m;
    return m;
}

std::shared_ptr<ReachabilityProvider>& installedReachability() {
    static std::shared_ptr<ReachabilityProvider> provider;
    return provider;
}

} // namespace

std::shared_ptr<ReachabilityProvider> Reachability::shared() {
    std::lock_guard<std::mutex> lock(providerMutex());
    auto& provider = installedReachability();
    if (!provider) {
        provider = std::make_shared<SystemReachability>();
    }
    // The copy is made under the lock, so a caller's provider stays alive after setShared()
    // replaces it.
    return provider;
}

void Reachability::setShared(std::shared_ptr<ReachabilityProvider> provider) {
    std::lock_guard<std::mutex> lock(providerMutex());
    installedReachability() = std::move(provider);
}

} // namespace platform
