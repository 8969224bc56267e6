#include "CorvanaApp/Carrier/Presentation/XRK/XRKNotificationManager.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

XRKNotificationManager& XRKNotificationManager::sharedInstance() {
    static auto* manager = new XRKNotificationManager();
    return *manager;
}

void XRKNotificationManager::handlePushNotification(const nlohmann::json&,
                                                    std::function<void(std::optional<std::string>)>) {}

} // namespace veltro
