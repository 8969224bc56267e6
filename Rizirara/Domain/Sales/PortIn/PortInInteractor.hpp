/*
 * Declares the asynchronous calls that read the options, read the current set-up and send a
 * changed one. Results come back through the success and failure callbacks, never as return
 * values.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/PortIn/PortInRepository.hpp"

namespace rizirara {

// The number set-up (port-in) of the new lines of the current order.
class PortInInteractor {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~PortInInteractor() = default;
    virtual void getNumberSetupOptions(PortInRepository::OptionsBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) = 0;
    virtual void getNumberSetup(PortInRepository::SetupBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) = 0;
    virtual void postNumberSetupOptions(std::shared_ptr<PortInEntity> entity, VoidBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
