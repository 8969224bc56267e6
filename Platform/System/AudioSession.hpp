#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// Why the audio route changed (the phone's raw values).
enum class AudioRouteChangeReason : unsigned {
    unknown = 0,
    newDeviceAvailable = 1,
    oldDeviceUnavailable = 2,
    categoryChange = 3,
    override = 4,
    wakeFromSleep = 6,
    noSuitableRouteForCategory = 7,
    routeConfigurationChange = 8,
};

// The device's shared audio session: the output ports of the current route.
// A change is posted on the default notification centre, on the thread that
// changed the route, as kRouteChangeNotification with the user info
// "reason" (the raw reason) and "previousRouteOutputs" (the port types of the
// route before the change). A desktop's route is its built-in speaker and
// never changes; FakeAudioSession changes it.
class AudioSession {
public:
    static constexpr const char* kRouteChangeNotification = "AudioSessionRouteChangeNotification";
    // Port types.
    static constexpr const char* kPortHeadphones = "Headphones";  // wired headphones
    static constexpr const char* kPortBuiltInSpeaker = "Speaker";
    static constexpr const char* kPortBluetoothA2DP = "BluetoothA2DPOutput";

    virtual ~AudioSession() = default;

    // Port types of the current route's outputs.
    std::vector<std::string> currentRouteOutputs() const;

    static std::shared_ptr<AudioSession> shared();
    // Installs a session for the whole process (tests); nullptr restores the desktop one.
    static void setShared(std::shared_ptr<AudioSession> session);

protected:
    // Replaces the route and posts the change.
    void changeRoute(std::vector<std::string> outputs, AudioRouteChangeReason reason);

private:
    mutable std::mutex mutex_;
    std::vector<std::string> outputs_{kPortBuiltInSpeaker};
};

} // namespace platform
