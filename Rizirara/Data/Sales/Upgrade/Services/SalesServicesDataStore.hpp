/*
 * Interface through which the services repository asks the gateway, with the values of the session
 * passed in so that an implementation need not read the session itself.
 */
#pragma once

#include <optional>
#include <string>

#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The services lookup of the gateway; the answer is handed on raw.
class SalesServicesDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~SalesServicesDataStore() = default;
    // The line id and the plan may both be given; the network implementation lets the flow decide
    // which one is sent.
    virtual void getLookupServices(const std::string& accountId, const std::optional<std::string>& subscriberId,
                                   const std::string& itemId, const std::string& contractId,
                                   ShoppingEntity::Flow flow, const std::optional<std::string>& newPlanSOC,
                                   Success success, Failure failure) = 0;
};

} // namespace rizirara
