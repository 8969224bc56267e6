#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The number set-up of an order at the gateway; the answers are handed on raw.
class PortInDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~PortInDataStore() = default;
    virtual void getNumberSetupOptions(const std::string& orderID, Success success, Failure failure) = 0;
    virtual void getNumberSetup(const std::string& orderID, Success success, Failure failure) = 0;
    virtual void postNumberSetup(const std::string& orderID, std::string data, Success success, Failure failure) = 0;
};

} // namespace rizirara
