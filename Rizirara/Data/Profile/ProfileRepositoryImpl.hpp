#pragma once

#include "Rizirara/Data/Profile/ProfileDataStore.hpp"
#include "Rizirara/Domain/Profile/ProfileRepository.hpp"

namespace rizirara {

// The profile of the current account and line: the encrypted disk-cache entry
// of that account and line first (no status block), else the gateway through
// the status block. A 2xx answer is stored before it is decoded.
class ProfileRepositoryImpl : public ProfileRepository {
public:
    ProfileRepositoryImpl();
    explicit ProfileRepositoryImpl(ProfileDataStore dataStore);

    void getProfileInfo(ProfileBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    ProfileDataStore dataStore;
};

} // namespace rizirara
