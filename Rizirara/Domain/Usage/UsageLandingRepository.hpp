/*
 * Declares the source of usage answers as an abstract interface, which lets UsageLandingInteractor
 * work with any implementation handed to it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"

namespace rizirara {

class UsageLandingRepository {
public:
    using UsageBlock = std::function<void(std::shared_ptr<UsageEntity>)>;

    virtual ~UsageLandingRepository() = default;
    // The caller supplies both ids; UsageLandingInteractor looks them up before each call.
    virtual void getUsage(const std::string& accountId, const std::string& subscriberId, UsageBlock success,
                          FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
