#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Window;

// The running application: its key window, its state, and links it hands to
// the system. Main thread only.
class Application {
public:
    enum class State { active, inactive, background };
    using URLHandler = std::function<void(const std::string& url)>;

    static constexpr const char* kWillEnterForegroundNotification = "ApplicationWillEnterForegroundNotification";
    static constexpr const char* kDidBecomeActiveNotification = "ApplicationDidBecomeActiveNotification";
    static constexpr const char* kWillResignActiveNotification = "ApplicationWillResignActiveNotification";
    static constexpr const char* kDidEnterBackgroundNotification = "ApplicationDidEnterBackgroundNotification";

    static std::shared_ptr<Application> shared();

    std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }
    void setKeyWindow(const std::shared_ptr<Window>& window) { keyWindow_ = window; }

    State state() const { return state_; }
    // Moves to a state and posts the notifications the move means.
    void setState(State state);

    // Hands a link to the system. Every request is recorded. Web, mail and
    // phone links go to the external handler (a desktop's browser); links of
    // the application's own schemes go to the own handler and never outside.
    // False when no handler took the link.
    bool open(const std::string& url);
    bool canOpenURL(const std::string& url) const;
    const std::vector<std::string>& openedURLs() const { return opened_; }
    void setExternalURLHandler(URLHandler handler) { external_ = std::move(handler); }
    void addOwnScheme(const std::string& scheme);
    void setOwnURLHandler(URLHandler handler) { own_ = std::move(handler); }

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
};

} // namespace platform
