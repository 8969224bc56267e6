#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// The notification centre of the device: the user's permission, the delegate
// that hears of taps and of notices arriving while the application is in front,
// and the local notices waiting for their time (each fires on a main-queue
// timer and is then delivered). Main thread only, except where said.
class UserNotificationCenter : public std::enable_shared_from_this<UserNotificationCenter> {
public:
    enum Option : unsigned { alert = 1, sound = 2, badge = 4 };
    struct Request {
        std::string identifier;
        std::string title;
        std::string body;
        std::shared_ptr<const nlohmann::json> userInfo;  // an object; may be absent
        double delaySeconds = 0;
    };
    class Delegate {
    public:
        virtual ~Delegate() = default;
        // A tap on a notice (local or remote); `completion` must be called.
        virtual void didReceive(const nlohmann::json& userInfo, std::function<void()> completion) = 0;
        // A notice arriving while the application is in front: how to show it.
        virtual void willPresent(const nlohmann::json& userInfo, std::function<void(unsigned options)> completion) = 0;
    };
    // The user's answer to a permission request: granted, or refused with an error text.
    using AuthorizationAnswer = std::function<void(bool granted, std::optional<std::string> error)>;
    // How the device answers permission requests (tests, the desktop). The
    // default grants every request.
    using AuthorizationPolicy = std::function<bool(unsigned options)>;

    static std::shared_ptr<UserNotificationCenter> current();
    static void resetCurrent();

    void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }

    // The answer comes later on a global queue, never inside the call.
    void requestAuthorization(unsigned options, AuthorizationAnswer answer);
    void setAuthorizationPolicy(AuthorizationPolicy policy) { policy_ = std::move(policy); }
    int authorizationRequests() const { return authorizationRequests_; }
    unsigned lastRequestedOptions() const { return lastOptions_; }

    // Adds a local notice (replacing a pending one of the same identifier);
    // `completion` gets whether it was accepted (on the main queue, later).
    void add(Request request, std::function<void(bool accepted)> completion = {});
    void removePendingNotificationRequests(const std::vector<std::string>& identifiers);
    std::vector<Request> pendingRequests() const;
    // Notices whose time came, oldest first.
    const std::vector<Request>& deliveredNotifications() const { return delivered_; }

    // A notice reaching the device from outside (a push) or delivered here:
    // in front the delegate says how to show it; the options are kept.
    void present(const nlohmann::json& userInfo);
    std::optional<unsigned> lastPresentationOptions() const { return lastPresentation_; }
    // The user taps a notice: the delegate hears of it; true once it called
    // its completion.
    bool tap(const nlohmann::json& userInfo);

private:
    struct Pending;
    void deliver(const std::string& identifier);

    std::weak_ptr<Delegate> delegate_;
    AuthorizationPolicy policy_;
    int authorizationRequests_ = 0;
    unsigned lastOptions_ = 0;
    std::vector<std::shared_ptr<Pending>> pending_;
    std::vector<Request> delivered_;
    std::optional<unsigned> lastPresentation_;
};

} // namespace platform
