#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Shared/Constants/TabTypes.hpp"

namespace rizirara {

// The gateway request of a call to action; hands the raw answer on.
class CTADataStore {
public:
    virtual ~CTADataStore() = default;

    virtual void getCTA(const std::string& accountId, const std::string& subscriptionId, veltro::TabTypes tab,
                        const std::string& realTimeInd, veltro::ConnectionManager::SuccessBlock success,
                        veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
