/*
 * Gives the process its one battery through SharedService, with SystemBattery as the kind made
 * when none has been installed.
 */
#include "Platform/System/Battery.hpp"

#include "Platform/System/SharedService.hpp"
#include "Platform/System/SystemBattery.hpp"

namespace platform {

std::shared_ptr<Battery> Battery::shared() {
    return SharedService<Battery>::get([] { return std::make_shared<SystemBattery>(); });
}

void Battery::setShared(std::shared_ptr<Battery> battery) {
    SharedService<Battery>::set(std::move(battery));
}

} // namespace platform
