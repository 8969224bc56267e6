#pragma once

#include "Platform/System/CallCenter.hpp"

namespace platform {

// A call observer for tests: simulate() reports a call change as the phone would.
class FakeCallCenter final : public CallCenter {
public:
    void simulate(const Call& call) { report(call); }
    // A new outgoing or incoming call that has not connected yet.
    void dial(const std::string& uuid) { simulate(Call{uuid, true, false, false, false}); }
    void ring(const std::string& uuid) { simulate(Call{uuid, false, false, false, false}); }
};

} // namespace platform
