/*
 * Reduces the stored choice to a yes or no, settles its time stamp, and sends both with the ids
 * through sendDataStoreRequest.
 */
#include "Rizirara/Data/UserPreferences/UserPreferenceDataStoreNetwork.hpp"

#include <utility>

#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/UserPreferencesEndPoint.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"

namespace rizirara {

void UserPreferenceDataStoreNetwork::saveUserLocationPreference(const std::shared_ptr<UserPreference>& pref,
                                                                const std::string& accountId,
                                                                const std::string& subscriberId,
                                                                const std::string& timeStamp,
                                                                veltro::ConnectionManager::SuccessBlock success,
                                                                veltro::ConnectionManager::FailureBlock failure) {
    // Sharing is allowed only by an explicit true; a null `pref` or one without a value gives
    // false.
    const bool allowed = pref && pref->preference.value_or(false);
    // A given stamp is sent unchanged, so a choice that is sent again later keeps the time it was
    // made. The current time only fills in for an empty one.
    const std::string stamp = timeStamp.empty() ? veltro::iso8601(platform::Clock::current()->now()) : timeStamp;
    const auto endpoint = veltro::UserPreferencesEndPoint::locationPreference(accountId, subscriberId, allowed, stamp);
    sendDataStoreRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

} // namespace rizirara
