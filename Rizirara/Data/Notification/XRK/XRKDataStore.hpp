#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// Sends one registration body; hands the raw answer on.
class XRKDataStore {
public:
    virtual ~XRKDataStore() = default;

    virtual void registerWithXRK(const std::string& data, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
