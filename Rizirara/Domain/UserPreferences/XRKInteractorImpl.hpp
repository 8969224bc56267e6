#pragma once

#include <atomic>

namespace rizirara {

// Push registration with the push-registration service. The registration
// itself is not built yet: a call only counts itself.
class XRKInteractorImpl {
public:
    XRKInteractorImpl() = default;
    virtual ~XRKInteractorImpl() = default;

    // Registers the device's push token with the device session's number;
    // returns at once and reports nothing.
    virtual void registerWithXRK();

    // How often a registration was asked for in this process.
    static int registrationRequests();

private:
    static std::atomic<int> requests_;
};

} // namespace rizirara
