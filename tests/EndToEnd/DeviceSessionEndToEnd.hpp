#pragma once

#include "tests/EndToEnd/SandboxEndToEnd.hpp"

namespace veltro::testing {

// The Sandbox set-up with the device session of the default MDN (account
// 100000001) signed in and its account data loaded.
class DeviceSessionEndToEnd : public SandboxEndToEnd {
protected:
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        signInDevice();
    }
};

} // namespace veltro::testing
