#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The content-server request of the action-list document; hands the raw answer on.
class ActionListDataStore {
public:
    virtual ~ActionListDataStore() = default;

    virtual void getActionList(const std::string& language, const std::string& appVersion,
                               const std::string& deviceModel, const std::string& osVersion,
                               const std::string& campaignId, veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
