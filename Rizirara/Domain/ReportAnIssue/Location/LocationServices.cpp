/*
 * Creates the shared LocationServices on first use over the shared DeviceLocator; the second
 * constructor gives an instance that works with whichever LocatorProtocol is passed in.
 */
#include "Rizirara/Domain/ReportAnIssue/Location/LocationServices.hpp"

#include "Rizirara/Domain/ReportAnIssue/Location/DeviceLocator.hpp"

namespace rizirara {

const std::shared_ptr<LocationServices>& LocationServices::sharedInstance() {
    static const std::shared_ptr<LocationServices> instance = std::make_shared<LocationServices>();
    return instance;
}

LocationServices::LocationServices() : LocationServices(DeviceLocator::sharedInstance()) {}

LocationServices::LocationServices(std::shared_ptr<LocatorProtocol> locator) : locationServices(std::move(locator)) {}

} // namespace rizirara
