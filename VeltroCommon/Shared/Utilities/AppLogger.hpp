#pragma once

#include <memory>
#include <string>

namespace platform {
class ViewController;
class Event;
} // namespace platform

namespace veltro {

// The session logger: supplies the session id; its hooks for the start,
// screen layouts, events and control actions accept their calls and do nothing.
class AppLogger {
public:
    virtual ~AppLogger() = default;

    static std::shared_ptr<AppLogger> sharedInstance();
    static void setSharedInstance(std::shared_ptr<AppLogger> logger);

    virtual void start();
    virtual void logScreenLayout(const std::shared_ptr<platform::ViewController>& viewController, double delay);
    // Nothing calls this: the desktop's window hands the application no event
    // objects of its own to dispatch (platform::Event is only named here), so
    // the application class reports control actions through sendAction alone.
    virtual void sendEvent(const platform::Event& event);
    // `action` names the control action; target, sender and event may be absent.
    virtual void sendAction(const std::string& action, const void* target, const void* sender,
                            const platform::Event* event);
    // The vendor identifier without its hyphens; empty while there is none.
    virtual std::string getSessionId();
};

} // namespace veltro
