/*
 * Registers the device with the push service and tells callers whether a registration is needed at
 * all. The entity is serialised to a body and compared with the one kept in GatewayCache;
 * registering sends that body through XRKDataStoreNetwork, and only an accepted answer replaces
 * the kept one. Both methods must build the body in the same way, or an unchanged device would
 * look changed at each comparison.
 */
#include "Rizirara/Data/Notification/XRK/XRKRepositoryImpl.hpp"

#include <memory>
#include <utility>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Notification/XRK/XRKDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

namespace {

using veltro::ApiType;
using veltro::CacheNames;

// One key serves twice: it names the field read from the service's answer and the user-defaults
// entry the value is stored under.
const std::string kDeviceIdentifier(veltro::DEVICE_IDENTIFIER);

} // namespace

bool XRKRepositoryImpl::isDeviceRegistrationModelChanged(const DeviceRegistrationEntity& deviceRegistrationEntity) {
    const auto stored = GatewayCache::load(CacheNames::notificationRegistration, "", ApiType::XRK, false);
    // Nothing kept, as before the first accepted registration, counts as changed, so that one gets
    // sent.
    if (!stored) {
        return true;
    }
    const auto body = veltro::toData(deviceRegistrationEntity.toDictionary());
    // A body that cannot be serialised also counts as changed; registerWithXRK then reports it as
    // an internal error.
    if (body && *body == *stored) {
        veltro::showDebugMessage("XRK models equal");
        return false;
    }
    veltro::showDebugMessage("XRK models NOT equal");
    return true;
}

void XRKRepositoryImpl::registerWithXRK(const DeviceRegistrationEntity& deviceRegistrationEntity, VoidBlock success,
                                        FailureBlock failure) {
    auto body = veltro::toData(deviceRegistrationEntity.toDictionary());
    if (!body) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    std::make_shared<XRKDataStoreNetwork>()->registerWithXRK(
        *body,
        [sent = *body, success](std::shared_ptr<veltro::ConnectionResponse> response) {
            // With an identifier already stored, the answer's body is not read.
            if (!hasDeviceIdentifier()) {
                saveDeviceIdentifier(response ? response->data : std::string());
            }
            // The body sent is cached in place of the answer's, because the next comparison is
            // between sent bodies. Without a response object the status falls back to 200 and the
            // headers to an empty object.
            veltro::ConnectionResponse accepted(nullptr, response ? response->status : 200, sent,
                                                response ? response->headers : nlohmann::json::object());
            GatewayCache::save(CacheNames::notificationRegistration, "", accepted, ApiType::XRK);
            if (success) success();
        },
        [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
            if (failure) failure(RepositoryErrors::gateway(error));
        });
}

void XRKRepositoryImpl::saveDeviceIdentifier(const std::string& data) {
    const auto answer = veltro::BaseEntity::parseJSON(data);
    // An answer that is no object, or has no string under the key, is only logged: the
    // registration still counts as accepted, and the next accepted one tries again.
    if (answer && answer->is_object()) {
        const auto identifier = answer->find(kDeviceIdentifier);
        if (identifier != answer->end() && identifier->is_string()) {
            platform::UserDefaults::standard()->setString(kDeviceIdentifier, identifier->get<std::string>());
            return;
        }
    }
    veltro::showDebugMessage("Error saving XRK Device Identifier");
}

bool XRKRepositoryImpl::hasDeviceIdentifier() {
    return platform::UserDefaults::standard()->stringForKey(kDeviceIdentifier).has_value();
}

} // namespace rizirara
