#pragma once

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace veltro {

// Fetches the configuration documents of the device language from the
// content server and hands on the raw result records.
class ConfigDataStore {
public:
    virtual ~ConfigDataStore() = default;

    virtual void getConfigData(ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) = 0;
    virtual void getData(ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) = 0;
};

} // namespace veltro
