#pragma once

#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

namespace veltro::testing {

// The Sandbox set-up with the device session of the default MDN (account
// 100000001) signed in and its account data loaded.
class DeviceSessionEndToEnd : public SandboxEndToEnd {
protected:
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        Outcome<> signedIn;
        rizirara::AuthenticationInteractorImpl().magLogin(signedIn.succeed(), signedIn.fail(), nullptr);
        waitFor(signedIn);
        ASSERT_TRUE(signedIn.value) << signedIn.code();
    }
};

} // namespace veltro::testing
