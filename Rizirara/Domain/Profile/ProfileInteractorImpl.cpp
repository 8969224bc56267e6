/*
 * Serves each profile request from a repository created for that call, so the class holds no state
 * between calls.
 */
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"

#include "Rizirara/Data/Profile/ProfileRepositoryImpl.hpp"

namespace rizirara {

void ProfileInteractorImpl::getProfileInfo(ProfileBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) {
    auto repository = std::make_shared<ProfileRepositoryImpl>();
    // Both callbacks capture `repository`, since the local pointer is the only other owner and
    // ends with this method. Empty callbacks are skipped.
    repository->getProfileInfo(
        [repository, success](std::shared_ptr<ProfileEntity> profile) {
            if (success) success(std::move(profile));
        },
        [repository, failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(std::move(error));
        },
        std::move(showStatusBlock));
}

} // namespace rizirara
