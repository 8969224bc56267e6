/*
 * Sets the contract for loading the content document; the connection's answer is handed on
 * undecoded through the blocks.
 */
#pragma once

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class LumoraContentDataStore {
public:
    virtual ~LumoraContentDataStore() = default;
    virtual void getAEMContent(veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
