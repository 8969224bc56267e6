/*
 * Serves the profile of the current account and line from the encrypted cache or, failing that,
 * from the gateway. Control runs in a fixed order: refuse a session without sign-in, read the ids,
 * try the cache, then send through GatewayWrite::run. The closures handed to it carry copies of
 * the ids, callbacks and store function, so they do not depend on the repository.
 */
#include "Rizirara/Data/Profile/ProfileRepositoryImpl.hpp"

#include "Rizirara/Data/Accounts/AccountsRepositoryImpl.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Data/Profile/ProfileDataStoreNetwork.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

namespace rizirara {

ProfileRepositoryImpl::ProfileRepositoryImpl() : ProfileRepositoryImpl(ProfileDataStoreNetwork::type()) {}

ProfileRepositoryImpl::ProfileRepositoryImpl(ProfileDataStore dataStore) : dataStore(std::move(dataStore)) {}

void ProfileRepositoryImpl::getProfileInfo(ProfileBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) {
    // The profile carries the account's PIN and security answer: a device
    // session gets none of it, not even a copy a sign-in left in the cache.
    if (GatewayWrite::refusedWithoutSignIn(failure)) return;
    // Both ids are fixed here for the whole call. If the person switches line while the request is
    // out, the answer is still stored under the line it was asked for.
    const auto subscriberId = SubscriberRepositoryImpl().getCurrentSubscriberId();
    const auto accountId = AccountsRepositoryImpl().getCurrentAccountId();
    // A cached body that no longer decodes is not a failure: control falls through to the gateway,
    // whose answer then replaces the entry.
    if (auto body = ProfileCache::load(accountId, subscriberId)) {
        if (auto profile = ProfileEntity::parse(*body)) {
            if (success) success(std::move(profile));
            return;
        }
    }
    auto getProfile = dataStore.getProfile;
    GatewayWrite::run(
        [getProfile, accountId, subscriberId](veltro::ConnectionManager::SuccessBlock done,
                                              veltro::ConnectionManager::FailureBlock failed) {
            // Calling an empty std::function would throw, so a store without its operation ends in
            // an internal error through the failure callback.
            if (!getProfile) {
                if (failed) failed(std::make_shared<veltro::ConnectionErrorResponse>(
                    nullptr, veltro::ErrorConstants::error_INTERNAL));
                return;
            }
            getProfile(accountId, subscriberId, std::move(done), std::move(failed));
        },
        [accountId, subscriberId, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
            const std::string body = response ? response->data : std::string();
            // With no response there is nothing to store, and an earlier entry stays untouched.
            if (response) {
                ProfileCache::save(accountId, subscriberId, body);
            }
            auto profile = ProfileEntity::parse(body);
            // The body is already in the cache at this point. The next call finds it, fails to
            // decode it in the same way and asks the gateway again.
            if (!profile) {
                RepositoryErrors::logUndecodable("getProfileInfo(success:failure:showStatusBlock:)");
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(std::move(profile));
        },
        failure, showStatusBlock);
}

} // namespace rizirara
