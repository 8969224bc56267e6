#pragma once

#include "Rizirara/Domain/Profile/ProfileInteractor.hpp"

namespace rizirara {

// The profile facade: a new repository per call.
class ProfileInteractorImpl : public ProfileInteractor {
public:
    ProfileInteractorImpl() = default;
    void getProfileInfo(ProfileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
};

} // namespace rizirara
