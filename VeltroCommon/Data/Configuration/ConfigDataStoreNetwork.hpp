#pragma once

#include "VeltroCommon/Data/Configuration/ConfigDataStore.hpp"

namespace veltro {

// Sends a GET for the remote configuration or the dynamic strings of the
// device language through a new content-server connection manager.
class ConfigDataStoreNetwork : public ConfigDataStore {
public:
    void getConfigData(ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) override;
    void getData(ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) override;
    ConfigDataStoreNetwork() = default;
};

} // namespace veltro
