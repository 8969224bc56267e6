/*
 * Holds the shared application object, turns state changes into delegate calls and notifications,
 * routes links by their scheme and delivers the push service's answer. For each step of a state
 * change the delegate is called before the notification is posted.
 */
#include "Platform/UI/Application.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Notification.hpp"
#include "Platform/UI/NotificationCenter.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// The pointer is allocated once and not deleted, so it stays usable while other statics are
// destroyed at exit. resetShared replaces the object in it, and holders of the earlier one keep
// that one.
std::shared_ptr<Application>& slot() {
    static auto* s = new std::shared_ptr<Application>(std::make_shared<Application>());
    return *s;
}
const std::set<std::string> kExternalSchemes = {"http", "https", "mailto", "tel", "telprompt", "sms", "app-settings"};
} // namespace

std::shared_ptr<Application> Application::shared() { return slot(); }
void Application::resetShared() { slot() = std::make_shared<Application>(); }

void Application::setState(State state) {
    if (state == state_) return;
    const State old = state_;
    // Stored before anyone is told, so a delegate or observer that reads state() sees the new
    // value.
    state_ = state;
    auto center = NotificationCenter::defaultCenter();
    auto delegate = delegate_.lock();
    // The four checks combine into the passages: active to background resigns and then enters the
    // background, background to active enters the foreground and then becomes active, and
    // background to inactive only enters the foreground.
    if (old == State::active) {
        if (delegate) delegate->applicationWillResignActive();
        center->post({kWillResignActiveNotification});
    }
    if (state == State::background) {
        if (delegate) delegate->applicationDidEnterBackground();
        center->post({kDidEnterBackgroundNotification});
    }
    if (old == State::background) {
        if (delegate) delegate->applicationWillEnterForeground();
        center->post({kWillEnterForegroundNotification});
    }
    if (state == State::active) {
        if (delegate) delegate->applicationDidBecomeActive();
        center->post({kDidBecomeActiveNotification});
    }
}

void Application::terminate() {
    if (auto delegate = delegate_.lock()) delegate->applicationWillTerminate();
}

void Application::registerForRemoteNotifications() {
    ++pushRegistrations_;
    PushRegistration answer;
    if (pushService_) {
        answer = pushService_();
    } else {
        answer.error = "This device has no push service.";
    }
    std::weak_ptr<Application> weakApplication = weak_from_this();
    // The service has already answered by now; only the delivery waits. The weak pointer keeps a
    // pending answer from holding the application alive, and the delegate is looked up on
    // delivery, so one set after the request still hears it.
    DispatchQueue::main()->async([weakApplication, answer = std::move(answer)] {
        auto application = weakApplication.lock();
        auto delegate = application ? application->delegate() : nullptr;
        if (!delegate) return;
        if (answer.deviceToken) {
            delegate->didRegisterForRemoteNotifications(*answer.deviceToken);
        } else {
            delegate->didFailToRegisterForRemoteNotifications(answer.error);
        }
    });
}

std::string Application::schemeOf(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    }
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

void Application::addOwnScheme(const std::string& scheme) {
    std::string lower = scheme;
    // schemeOf returns lower case, so a scheme stored as "MyApp" would not be found without this.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    ownSchemes_.insert(lower);
}

// Looks at the scheme alone; whether a handler is set matters only to open().
bool Application::canOpenURL(const std::string& url) const {
    const auto scheme = schemeOf(url);
    return kExternalSchemes.contains(scheme) || ownSchemes_.contains(scheme);
}

bool Application::open(const std::string& url) {
    // Recorded before any decision, so refused links are listed too.
    opened_.push_back(url);
    const auto scheme = schemeOf(url);
    // Own schemes are checked first, so one that is also in kExternalSchemes stays inside, and
    // without an own handler it is refused rather than passed on.
    if (ownSchemes_.contains(scheme)) {
        if (!own_) return false;
        own_(url);
        return true;
    }
    if (!kExternalSchemes.contains(scheme) || !external_) return false;
    external_(url);
    return true;
}

} // namespace platform
