#pragma once

#include <memory>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace veltro {

// Base of the network data stores: sends each request through a new gateway
// manager and hands the raw result records on unchanged.
class BaseDataStore {
public:
    BaseDataStore() = default;
    virtual ~BaseDataStore() = default;

    // Overridable, as a data store that reaches its server another way may
    // need; none here does.
    virtual void sendDataStoreRequest(std::shared_ptr<ConnectionRequest> request, ConnectionManager::SuccessBlock success,
                              ConnectionManager::FailureBlock failure);
};

} // namespace veltro
