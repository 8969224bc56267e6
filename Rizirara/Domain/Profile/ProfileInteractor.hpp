/*
 * Declares the asynchronous request for the profile of the current line, and the success callback
 * type that the profile repository interface reuses.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"

namespace rizirara {

class ProfileInteractor {
public:
    using ProfileBlock = std::function<void(std::shared_ptr<ProfileEntity>)>;

    virtual ~ProfileInteractor() = default;
    virtual void getProfileInfo(ProfileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
