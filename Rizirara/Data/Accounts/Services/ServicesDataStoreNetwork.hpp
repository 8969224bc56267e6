/*
 * Declares the gateway source of a line's services as static functions without state.
 */
#pragma once

#include <memory>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

namespace rizirara {

// Sends through a gateway manager of its own.
class ServicesDataStoreNetwork {
public:
    // Must stay static: ServicesDataStore::of puts its address into a std::function without an
    // object, and a non-static member would not fit that signature.
    static void getCurrentServices(const std::string& accountId, const std::string& subscriptionId,
                                   veltro::ConnectionManager::SuccessBlock success,
                                   veltro::ConnectionManager::FailureBlock failure);

private:
    static std::shared_ptr<veltro::ConnectionRequest> createGetCurrentServicesRequest(
        const std::string& accountId, const std::string& subscriptionId);
};

} // namespace rizirara
