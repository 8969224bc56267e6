#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Window;

// The running application: its key window, its state, and links it hands to
// the system. Main thread only.
class Application : public std::enable_shared_from_this<Application> {
public:
    enum class State { active, inactive, background };
    using URLHandler = std::function<void(const std::string& url)>;

    // What the application's delegate hears from the system: the passage
    // between foreground and background (before the notifications of setState
    // are posted), the end of the process, and the push service's answer.
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void applicationWillResignActive() {}
        virtual void applicationDidEnterBackground() {}
        virtual void applicationWillEnterForeground() {}
        virtual void applicationDidBecomeActive() {}
        virtual void applicationWillTerminate() {}
        // The device token's bytes.
        virtual void didRegisterForRemoteNotifications(const std::string& deviceToken) {}
        virtual void didFailToRegisterForRemoteNotifications(const std::string& error) {}
    };
    // The platform's push service: a registration ends in the device token's
    // bytes or in an error text. A desktop has none.
    struct PushRegistration {
        std::optional<std::string> deviceToken;
        std::string error;
    };
    using PushService = std::function<PushRegistration()>;

    static constexpr const char* kWillEnterForegroundNotification = "ApplicationWillEnterForegroundNotification";
    static constexpr const char* kDidBecomeActiveNotification = "ApplicationDidBecomeActiveNotification";
    static constexpr const char* kWillResignActiveNotification = "ApplicationWillResignActiveNotification";
    static constexpr const char* kDidEnterBackgroundNotification = "ApplicationDidEnterBackgroundNotification";

    // The link to the application's own page of the device's settings.
    static constexpr const char* kOpenSettingsURLString = "app-settings:";

    static std::shared_ptr<Application> shared();

    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }
    void setKeyWindow(const std::shared_ptr<Window>& window) { keyWindow_ = window; }

    State state() const { return state_; }
    // Moves to a state and posts the notifications the move means.
    void setState(State state);

    // Hands a link to the system. Every request is recorded. Web, mail and
    // phone links, and the settings link, go to the external handler (a
    // desktop's browser); links of
    // the application's own schemes go to the own handler and never outside.
    // False when no handler took the link.
    bool open(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    const std::vector<std::string>& openedURLs() const { return opened_; }
    void setExternalURLHandler(URLHandler handler) { external_ = std::move(handler); }
    void addOwnScheme(const std::string& scheme);
    void setOwnURLHandler(URLHandler handler) { own_ = std::move(handler); }

    void setDelegate(std::weak_ptr<Delegate> delegate) { delegate_ = std::move(delegate); }
    std::shared_ptr<Delegate> delegate() const { return delegate_.lock(); }
    // The process is about to end: the delegate hears of it.
    void terminate();

    // Asks the push service for a device token; the delegate gets the answer
    // later on the main queue. Without a push service the registration fails.
    void registerForRemoteNotifications();
    void setPushService(PushService service) { pushService_ = std::move(service); }
    int pushRegistrations() const { return pushRegistrations_; }

    int applicationIconBadgeNumber() const { return badge_; }
    void setApplicationIconBadgeNumber(int number) { badge_ = number; }
    bool isNetworkActivityIndicatorVisible() const { return networkActivity_; }
    void setNetworkActivityIndicatorVisible(bool visible) { networkActivity_ = visible; }

    // Tests start from a fresh application.
    static void resetShared();

private:
    static std::string schemeOf(const std::string& url);

    std::weak_ptr<Window> keyWindow_;
    State state_ = State::active;
    std::vector<std::string> opened_;
    URLHandler external_;
    URLHandler own_;
    std::set<std::string> ownSchemes_;
    std::weak_ptr<Delegate> delegate_;
    PushService pushService_;
    int pushRegistrations_ = 0;
    int badge_ = 0;
    bool networkActivity_ = false;
};

} // namespace platform
