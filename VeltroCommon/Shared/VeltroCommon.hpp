#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace platform {
class UserDefaults;
}

namespace veltro {

// The application's callback for the network activity indicator.
class VeltroCommonDelegate {
public:
    virtual ~VeltroCommonDelegate() = default;
    virtual void showActivityIndicator(bool show) = 0;
};

// The framework's set-up object: filled once at launch with the settings of the
// build kind, read by the rest of the framework for the whole run. Every
// accessor may be called from any thread. The stored fields are a getter and
// setter each, not public fields, because readers on other threads (the debug
// log, the transport) read them while the launch may still set them: the
// texts and the delegate are read under a lock, the flags are atomic.
class VeltroCommon {
public:
    // The one instance, created on first access.
    static const std::shared_ptr<VeltroCommon>& shared();

    std::shared_ptr<VeltroCommonDelegate> delegate() const;
    void setDelegate(std::shared_ptr<VeltroCommonDelegate> delegate);

    // QA build kind: the debug log writes and the QA-only behaviour is on.
    bool isQAMode() const;
    void setIsQAMode(bool on);
    // Debug build: the debug log goes to standard output instead of the system log.
    bool isDebugMode() const;
    void setIsDebugMode(bool on);

    std::optional<std::string> keychainGroup() const;
    void setKeychainGroup(std::optional<std::string> group);
    // Application-group identifier: the shared defaults suite and container.
    std::optional<std::string> defaultsGroup() const;
    void setDefaultsGroup(std::optional<std::string> group);
    // The defaults suite of the defaults group, else the standard defaults.
    std::shared_ptr<platform::UserDefaults> groupDefaults() const;
    std::optional<std::string> keychainService() const;
    void setKeychainService(std::optional<std::string> service);

    // Stores the three texts; an absent argument clears its field.
    void setGroups(std::optional<std::string> service, std::optional<std::string> keychain,
                   std::optional<std::string> defaults);
    // Writes the mode flags and the two groups to the debug log.
    void printInfo() const;
    // Calls the delegate, when set, on the calling thread.
    void displayActivityIndicator(bool show) const;
    // Hands the environment list file name to the environment repository.
    void setEnvironments(const std::string& from) const;

private:
    VeltroCommon() = default;

    mutable std::mutex mutex_;
    std::shared_ptr<VeltroCommonDelegate> delegate_;
    std::atomic<bool> isQAMode_{false};
    std::atomic<bool> isDebugMode_{false};
    std::optional<std::string> keychainGroup_;
    std::optional<std::string> defaultsGroup_;
    std::optional<std::string> keychainService_;
};

} // namespace veltro
