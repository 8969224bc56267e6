/*
 * Declares the data side of the profile request, with its callback type taken from the interactor
 * interface so that both signatures stay the same.
 */
#pragma once

#include "Rizirara/Domain/Profile/ProfileInteractor.hpp"

namespace rizirara {

class ProfileRepository {
public:
    using ProfileBlock = ProfileInteractor::ProfileBlock;

    virtual ~ProfileRepository() = default;
    virtual void getProfileInfo(ProfileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
