#pragma once

#include <memory>

#include "Platform/System/Reachability.hpp"
#include "VeltroCommon/Data/Connectivity/DataConnectionResolverProtocol.hpp"

namespace veltro {

// Whether the device can reach the internet now, and over which kind of
// connection. The status is read anew on every question. It is `final`:
// what varies (a test's network, the desktop's own) is the reachability
// provider it is made with, and readers that need another answer take a
// DataConnectionResolverProtocol, so nothing has a reason to derive from it.
class DataConnectionResolver final : public DataConnectionResolverProtocol {
public:
    // The one resolver, made on first use (safe against concurrent first use).
    static DataConnectionResolver& sharedInstance();

    // Reads `reachability` on every question; without one the device counts as
    // offline (isConnectedToInternet false, dataConnectionType unknown).
    explicit DataConnectionResolver(std::shared_ptr<platform::ReachabilityProvider> reachability);

    bool isConnectedToInternet() const override;
    DataConnectionType dataConnectionType() const override;

private:
    // The internet's reachability, with the trailing underscore that marks a
    // private field here; a provider rather than the platform's
    // reachability object, which a desktop does not have.
    std::shared_ptr<platform::ReachabilityProvider> internetReachability_;
};

} // namespace veltro
