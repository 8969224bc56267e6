/*
 * Gathers the stored push token and the session's line identifiers into a registration body, asks
 * the repository whether it is new, and hands it over if so.
 */
#include "Rizirara/Domain/Notification/XRK/XRKInteractorImpl.hpp"

#include <utility>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Notification/XRK/XRKRepositoryImpl.hpp"
#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

XRKInteractorImpl::XRKInteractorImpl() : XRKInteractorImpl(std::make_shared<XRKRepositoryImpl>()) {}

XRKInteractorImpl::XRKInteractorImpl(std::shared_ptr<XRKRepository> xrkRepository)
    : xrkRepository(std::move(xrkRepository)) {}

void XRKInteractorImpl::registerWithXRK() {
    const auto token = platform::UserDefaults::standard()->stringForKey(std::string(veltro::APNS_TOKEN_KEY));
    const auto device = veltro::SessionRepository::sharedInstance()->getMagAccountData();
    // All four must be present before the dereferences below; a missing one ends the call
    // silently, so registration waits for a later call.
    if (!token || !device || !device->deviceMDN() || !device->deviceMEID()) {
        return;
    }
    const DeviceRegistrationEntity registration(*token, *device->deviceMDN(), *device->deviceMEID());
    if (!xrkRepository->isDeviceRegistrationModelChanged(registration)) {
        return;
    }
    // The callbacks capture this shared pointer instead of the interactor, so they keep the
    // repository alive and never touch an interactor that is already gone.
    auto repository = xrkRepository;
    repository->registerWithXRK(
        registration, [repository] { veltro::showDebugMessage("SUCCESS: Registration for APNS"); },
        [repository](std::shared_ptr<ErrorEntity>) { veltro::showDebugMessage("FAILED: Registration for APNS"); });
}

} // namespace rizirara
