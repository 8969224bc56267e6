#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/UserPreferences/UserPreferenceDataStore.hpp"
#include "Rizirara/Domain/UserPreferences/UserPreferenceRepository.hpp"

namespace rizirara {

// Delivers a choice to the gateway for its account and line, keeping it under
// "PendingLocationSDKPreference" from just before the request until the
// gateway accepts it, so a failed delivery can be made again later (with the
// same time stamp, account and line).
class UserPreferenceRepositoryImpl : public UserPreferenceRepository {
public:
    UserPreferenceRepositoryImpl();
    explicit UserPreferenceRepositoryImpl(std::shared_ptr<UserPreferenceDataStore> dataStore);

    // A new choice goes to the current account and line and gets the current
    // time when it has no time stamp; both are set on the caller's object. A
    // choice that already belongs to an account and line (a pending one) goes
    // to them, and only while that account is the current one. error_INTERNAL
    // without an account or line: nothing is stored or sent. On acceptance the
    // pending copy is removed only when it is still the one this call stored.
    void saveUserLocationPreference(std::shared_ptr<UserPreference> pref, VoidBlock success,
                                    FailureBlock failure) override;

    // Stores the archive of the choice as the pending one; the archive, or none
    // when it could not be stored.
    std::optional<std::string> enablePendingFlag(const UserPreference& pref);
    // Removes whatever choice is pending. The delivery itself does not call
    // it: an accepted choice removes the pending copy only while that copy is
    // still its own, so a newer choice made meanwhile stays pending.
    void disablePendingFlag();

    // The pending choice; nullptr when there is none or it does not read back.
    // No screen reads it through here: the application's location check reads
    // the stored item itself and hands the choice to the interactor.
    static std::shared_ptr<UserPreference> pendingPreference();

private:
    std::shared_ptr<UserPreferenceDataStore> dataStore_;
};

} // namespace rizirara
