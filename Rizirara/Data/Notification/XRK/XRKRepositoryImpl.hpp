#pragma once

#include <string>

#include "Rizirara/Domain/Notification/XRK/XRKRepository.hpp"

namespace rizirara {

// Remembers the body of the last accepted registration (disk cache
// "notificationRegistration", 365 days) and the device identifier the service
// returned for the first one (user defaults "deviceidentifier", kept for good).
class XRKRepositoryImpl : public XRKRepository {
public:
    XRKRepositoryImpl() = default;

    // True unless the serialised body equals, byte for byte, the last accepted one.
    bool isDeviceRegistrationModelChanged(const DeviceRegistrationEntity& deviceRegistrationEntity) override;
    // On acceptance: the identifier of the answer when none is stored yet, then
    // the sent body as the last accepted one, then `success`. A failure keeps both.
    void registerWithXRK(const DeviceRegistrationEntity& deviceRegistrationEntity, VoidBlock success,
                         FailureBlock failure) override;

private:
    static void saveDeviceIdentifier(const std::string& data);
    static bool hasDeviceIdentifier();
};

} // namespace rizirara
