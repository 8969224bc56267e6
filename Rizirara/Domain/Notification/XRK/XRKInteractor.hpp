#pragma once

namespace rizirara {

// Registers the installation for push, when there is anything new to register.
class XRKInteractor {
public:
    virtual ~XRKInteractor() = default;

    virtual void registerWithXRK() = 0;
};

} // namespace rizirara
