/*
 * Reads a configured limit under a lock and remembers it once the configuration has content.
 */
#include "Rizirara/Domain/Payment/PaymentLimit.hpp"

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

PaymentLimit::PaymentLimit(std::string_view key) : key_(key) {}

double PaymentLimit::value() {
    std::lock_guard lock(mutex_);
    if (kept_) {
        return *kept_;
    }
    const double read = veltro::ConfigManager().getDoubleValueForKey(key_);
    if (!veltro::ConfigManager::configurationDict().empty()) {
        // Whatever was read is kept, so a key missing from a loaded configuration stays at 0.
        kept_ = read;
    }
    return read;
}

} // namespace rizirara
