#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

namespace platform {
class UserDefaults;
class CallCenter;
struct Call;
}

namespace kzq {

// Counts the calls that came in and went out since the last collection. The
// counters live in the user defaults, so they survive a restart; every
// change of them, and a collection's read-and-reset, is one guarded step.
// A change is not synchronised at once: the store writes each turn's changes
// itself (and what is pending at exit), and an immediate write would make
// the thread that counts, the main queue among them, wait for the disk.
class KZQCallsMonitor : public std::enable_shared_from_this<KZQCallsMonitor> {
    struct Passkey {};

public:
    static constexpr const char* kCallReceivedKey = "KZQCMCRecUDKey";
    static constexpr const char* kCallOutKey = "KZQCMCOutUDKey";

    struct Counts {
        std::uint64_t callReceived = 0;
        std::uint64_t callOut = 0;
    };

    // The process-wide monitor.
    static std::shared_ptr<KZQCallsMonitor> sharedInstance();
    // nullptr parts: the standard user defaults, the shared call observer.
    static std::shared_ptr<KZQCallsMonitor> make(std::shared_ptr<platform::UserDefaults> userDefaults = nullptr,
                                                 std::shared_ptr<platform::CallCenter> callCenter = nullptr);
    KZQCallsMonitor(Passkey, std::shared_ptr<platform::UserDefaults> userDefaults,
                    std::shared_ptr<platform::CallCenter> callCenter);
    ~KZQCallsMonitor();

    // Starts observing calls; again, it replaces the observer. The platform's
    // call observer is the one call source: a desktop has no older telephony
    // call centre to fall back on, so there is no second source, nor its log
    // line.
    void startMonitoring();
    // Stops observing and forgets the counts.
    void stopMonitoring();
    bool isMonitoring() const;

    // A change counts when the call has not connected, has not ended and is
    // not on hold: outgoing or incoming by its direction.
    void callChanged(const platform::Call& call);
    void handleIncomingCall();
    void handleOutgoingCall();

    std::uint64_t callReceived() const;
    std::uint64_t callOut() const;
    void resetCounters();
    // The counts, set back to 0 in the same step.
    Counts takeCounters();

    const std::shared_ptr<platform::UserDefaults>& userDefaults() const { return userDefaults_; }

private:
    // One more call under the key, in one guarded step.
    void count(const char* key, const char* direction);
    std::uint64_t read(const char* key) const;
    void write(const char* key, std::uint64_t value);

    const std::shared_ptr<platform::UserDefaults> userDefaults_;
    const std::shared_ptr<platform::CallCenter> callCenter_;
    // The counts' lock: every change of
    // the counts and a collection's read-and-reset take it, so a call that
    // lands between a collection's read and its reset is still counted.
    mutable std::mutex mutex_;
    // The shared call centre's observation of
    // this monitor, while it monitors.
    std::optional<std::uint64_t> observer_;
};

} // namespace kzq
