/*
 * Contract between the push registration logic and the code that compares and sends the
 * registration body.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Notification/XRK/Entity/DeviceRegistrationEntity.hpp"

namespace rizirara {

// The push registration of this installation.
class XRKRepository {
public:
    virtual ~XRKRepository() = default;

    // Asked before registerWithXRK; on false the interactor sends nothing, so an implementation
    // must answer true for a body still to be sent.
    virtual bool isDeviceRegistrationModelChanged(const DeviceRegistrationEntity& deviceRegistrationEntity) = 0;
    virtual void registerWithXRK(const DeviceRegistrationEntity& deviceRegistrationEntity, VoidBlock success,
                                 FailureBlock failure) = 0;
};

} // namespace rizirara
