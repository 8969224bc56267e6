#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The content-server requests of the care documents; each hands the raw answer on.
class CareContentDataStore {
public:
    using SuccessBlock = veltro::ConnectionManager::SuccessBlock;
    using FailureBlock = veltro::ConnectionManager::FailureBlock;

    virtual ~CareContentDataStore() = default;

    virtual void getIssues(const std::string& language, SuccessBlock success, FailureBlock failure) = 0;
    virtual void getCareContent(SuccessBlock success, FailureBlock failure) = 0;
    virtual void getCampaignContent(SuccessBlock success, FailureBlock failure) = 0;
    virtual void getATSTExclusions(SuccessBlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
