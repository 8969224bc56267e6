/*
 * Keeps one process-wide provider in SharedService, with a factory that makes a
 * SystemLocationProvider by its default constructor, which reads its setting from the environment.
 */
#include "Platform/Location/LocationProvider.hpp"

#include "Platform/Location/SystemLocationProvider.hpp"
#include "Platform/System/SharedService.hpp"

namespace platform {

std::shared_ptr<LocationProvider> LocationProvider::shared() {
    return SharedService<LocationProvider>::get([] { return std::make_shared<SystemLocationProvider>(); });
}

void LocationProvider::setShared(std::shared_ptr<LocationProvider> provider) {
    SharedService<LocationProvider>::set(std::move(provider));
}

} // namespace platform
