#include "VeltroCommon/Data/Connectivity/DataConnectionResolver.hpp"

#include <utility>

namespace veltro {
namespace {

// Asks the process-wide provider each time, so a provider installed later
// (tests, the desktop shell) is honoured by the shared resolver.
class ProcessReachability final : public platform::ReachabilityProvider {
public:
    platform::ReachabilityStatus currentStatus() const override {
        return platform::Reachability::shared()->currentStatus();
    }
};

} // namespace

DataConnectionResolver& DataConnectionResolver::sharedInstance() {
    static DataConnectionResolver localSharedInstance(std::make_shared<ProcessReachability>());
    return localSharedInstance;
}

DataConnectionResolver::DataConnectionResolver(std::shared_ptr<platform::ReachabilityProvider> reachability)
    : internetReachability_(std::move(reachability)) {}

bool DataConnectionResolver::isConnectedToInternet() const {
    return internetReachability_ &&
           internetReachability_->currentStatus() != platform::ReachabilityStatus::notReachable;
}

DataConnectionType DataConnectionResolver::dataConnectionType() const {
    if (!internetReachability_) {
        return DataConnectionType::unknown;
    }
    switch (internetReachability_->currentStatus()) {
        case platform::ReachabilityStatus::notReachable: return DataConnectionType::notConnected;
        case platform::ReachabilityStatus::reachableViaWiFi: return DataConnectionType::wifi;
        case platform::ReachabilityStatus::reachableViaWWAN: return DataConnectionType::carrier;
    }
    return DataConnectionType::unknown;
}

} // namespace veltro
