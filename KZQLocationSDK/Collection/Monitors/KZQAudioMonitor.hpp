#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"

namespace platform {
class UserDefaults;
class AudioSession;
struct Notification;
}

namespace kzq {

// Counts how often and how long wired headphones were in use while the
// application ran: a use begins when headphones are plugged in (or the
// application comes to the foreground with them plugged in) and ends when
// they are unplugged or the application goes to the background. The count
// and the finished time live in the user defaults. Every change, and a
// collection's read-and-reset, is one guarded step. A change is not
// synchronised at once: the store writes each turn's changes itself (and
// what is pending at exit), and an immediate write would make the main
// queue wait for the disk on a foreground or route notification.
class KZQAudioMonitor : public std::enable_shared_from_this<KZQAudioMonitor> {
    struct Passkey {};

public:
    static constexpr const char* kAudioUseCountKey = "KZQLSDKAMAUCKey";
    static constexpr const char* kSavedAudioUseDurationKey = "KZQLSDKAMSAUDKey";

    struct Usage {
        std::uint64_t audioUseCount = 0;
        double audioUseDuration = 0;  // seconds
    };

    static std::shared_ptr<KZQAudioMonitor> sharedInstance();
    // nullptr parts: the standard user defaults, the shared audio session.
    static std::shared_ptr<KZQAudioMonitor> make(std::shared_ptr<platform::UserDefaults> userDefaults = nullptr,
                                                 std::shared_ptr<platform::AudioSession> audioSession = nullptr);
    KZQAudioMonitor(Passkey, std::shared_ptr<platform::UserDefaults> userDefaults,
                    std::shared_ptr<platform::AudioSession> audioSession);
    ~KZQAudioMonitor();

    // Starts observing, once. Headphones already plugged in are counted from
    // the next event that begins a use.
    void startMonitoring();
    // Stops observing, ends a running use and forgets the counts.
    void stopMonitoring();
    bool monitoring() const;

    bool headphonesConnected() const;
    std::optional<platform::TimePoint> lastAudioUseStart() const;
    std::uint64_t audioUseCount() const;
    double savedAudioUseDuration() const;
    double pendingAudioUseDuration() const;
    double audioUseDuration() const;

    void startAudioUse(const std::string& reason);
    void stopAudioUse(const std::string& reason);
    // A new counting period: a running use goes on into it with a count of 0.
    void resetCounters();
    // The count and time so far, then a new counting period, in one step.
    Usage takeUsage();

    // The handlers of the foreground, background and route-change notifications.
    void applicationWillEnterForegroundHandler();
    void applicationDidEnterBackgroundHandler();
    void audioSessionRouteChangeHandler(const platform::Notification& notification);

private:
    // With mutex_ held.
    void startUseLocked(const std::string& reason);
    void stopUseLocked(const std::string& reason);
    void resetLocked();
    std::uint64_t countLocked() const;
    void setCountLocked(std::uint64_t count);
    double savedLocked() const;
    double pendingLocked() const;

    const std::shared_ptr<platform::UserDefaults> userDefaults_;
    const std::shared_ptr<platform::AudioSession> audioSession_;
    mutable std::mutex mutex_;
    bool monitoring_ = false;
    std::optional<platform::TimePoint> lastAudioUseStart_;
    std::vector<std::uint64_t> observers_;
};

} // namespace kzq
