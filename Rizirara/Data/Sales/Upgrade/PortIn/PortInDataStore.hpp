#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class PortInDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~PortInDataStore() = default;
    virtual void getNumberSetupOptions(const std::string& orderID, Success success, Failure failure) = 0;
    virtual void getNumberSetup(const std::string& orderID, Success success, Failure failure) = 0;
    virtual void postNumberSetup(const std::string& orderID, std::string data, Success success, Failure failure) = 0;
};

// The number set-up requests of the gateway, each sent through a gateway
// connection manager of its own.
class PortInDataStoreNetwork : public PortInDataStore {
public:
    void getNumberSetupOptions(const std::string& orderID, Success success, Failure failure) override;
    void getNumberSetup(const std::string& orderID, Success success, Failure failure) override;
    void postNumberSetup(const std::string& orderID, std::string data, Success success, Failure failure) override;
};

} // namespace rizirara
