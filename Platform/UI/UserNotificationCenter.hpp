#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class NotificationBannerView;
class Timer;
class UserNotificationCenter;

// What a notice shows, and the payload a tap hands back (JSON text).
struct NotificationContent {
    std::string title;
    std::string subtitle;
    std::string body;
    std::string userInfo = "{}";
};

// A notice for the notification centre: shown `timeInterval` seconds after it
// was added (a local notice), or at once when the push service delivers it.
struct NotificationRequest {
    std::string identifier;
    NotificationContent content;
    double timeInterval = 0;
    bool repeats = false;
};

struct NotificationError {
    std::string description;
};

// Options of the authorisation request and of a notice shown in the foreground.
enum NotificationOption : std::uint32_t {
    kNotificationAlert = 1u << 0,
    kNotificationSound = 1u << 1,
    kNotificationBadge = 1u << 2,
};

class UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate() = default;
    // A notice arrives while the application is active: the completion gets
    // the options to show it with (an alert shows the in-window banner).
    virtual void willPresent(UserNotificationCenter&, const NotificationRequest&,
                             std::function<void(std::uint32_t options)> completion) {
        completion(0);
    }
    // The user opened a notice (its banner, or the list of delivered notices).
    virtual void didReceive(UserNotificationCenter&, const NotificationRequest&, std::function<void()> completion) {
        completion();
    }
};

// The device's notification centre on the desktop: it asks for authorisation,
// keeps pending local notices and delivers each on a main run-loop timer (so
// tests drive it with the virtual clock), lists delivered notices, and shows a
// notice that arrives while the application is active as a banner at the top
// of the key window. Main thread only; answers of authorisation and of adding a
// request arrive on a global queue, as the phone's centre answers on its own.
class UserNotificationCenter : public std::enable_shared_from_this<UserNotificationCenter> {
public:
    using AuthorizationCompletion = std::function<void(bool granted, std::optional<NotificationError> error)>;
    using AddCompletion = std::function<void(std::optional<NotificationError> error)>;

    // Seconds a banner stays when nobody opens it.
    static constexpr double kBannerSeconds = 5;

    static std::shared_ptr<UserNotificationCenter> current();
    // Tests install a fake (nullptr: a fresh stand-in on next use).
    static void setCurrent(std::shared_ptr<UserNotificationCenter> center);

    UserNotificationCenter() = default;
    virtual ~UserNotificationCenter();

    void setDelegate(const std::shared_ptr<UserNotificationCenterDelegate>& delegate) { delegate_ = delegate; }
    std::shared_ptr<UserNotificationCenterDelegate> delegate() const { return delegate_.lock(); }

    virtual void requestAuthorization(std::uint32_t options, AuthorizationCompletion completion);
    // Adds a local notice; one with the identifier of a pending notice takes its
    // place. A delay of zero or less is refused, as the phone's trigger refuses it.
    void add(NotificationRequest request, AddCompletion completion = {});
    void removePendingNotificationRequests(const std::vector<std::string>& identifiers);
    std::vector<NotificationRequest> pendingNotificationRequests() const;
    std::vector<NotificationRequest> deliveredNotifications() const;

    // The push service delivers a notice now.
    void receiveRemoteNotification(NotificationRequest request);
    // The user opens a delivered notice: the banner goes and the delegate's
    // didReceive runs. False when no notice is delivered under the identifier.
    bool openNotification(const std::string& identifier);
    // The banner on screen, or none.
    std::shared_ptr<NotificationBannerView> banner() const { return banner_; }

protected:
    // Why the centre refuses a request, or none.
    virtual std::optional<NotificationError> refusal(const NotificationRequest& request) const;

private:
    void deliver(const std::string& identifier);
    void present(const NotificationRequest& request);
    void showBanner(const NotificationRequest& request);
    void hideBanner();

    struct Pending {
        NotificationRequest request;
        std::shared_ptr<Timer> timer;
    };
    std::weak_ptr<UserNotificationCenterDelegate> delegate_;
    std::vector<Pending> pending_;
    std::vector<NotificationRequest> delivered_;
    std::shared_ptr<NotificationBannerView> banner_;
    std::shared_ptr<Timer> bannerTimer_;
};

// A notification centre whose answers a test sets.
class FakeUserNotificationCenter : public UserNotificationCenter {
public:
    void setAuthorizationAnswer(bool granted, std::optional<NotificationError> error = std::nullopt) {
        granted_ = granted;
        authorizationError_ = std::move(error);
    }
    // Every later request is refused with the error (none: accepted again).
    void refuseRequests(std::optional<NotificationError> error) { requestError_ = std::move(error); }
    void requestAuthorization(std::uint32_t options, AuthorizationCompletion completion) override;
    int authorizationRequests() const { return authorizationRequests_; }
    std::uint32_t lastAuthorizationOptions() const { return lastOptions_; }

protected:
    std::optional<NotificationError> refusal(const NotificationRequest& request) const override;

private:
    bool granted_ = true;
    std::optional<NotificationError> authorizationError_;
    std::optional<NotificationError> requestError_;
    int authorizationRequests_ = 0;
    std::uint32_t lastOptions_ = 0;
};

} // namespace platform
