#pragma once

#include "Platform/System/AudioSession.hpp"

namespace platform {

// An audio session for tests; each change posts the route-change notification.
class FakeAudioSession final : public AudioSession {
public:
    void setRoute(std::vector<std::string> outputs, AudioRouteChangeReason reason) {
        changeRoute(std::move(outputs), reason);
    }
    void plugInHeadphones() { setRoute({kPortHeadphones}, AudioRouteChangeReason::newDeviceAvailable); }
    void unplugHeadphones() { setRoute({kPortBuiltInSpeaker}, AudioRouteChangeReason::oldDeviceUnavailable); }
};

} // namespace platform
