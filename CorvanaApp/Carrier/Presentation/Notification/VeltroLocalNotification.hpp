#pragma once

#include "Rizirara/Domain/ActionList/AemActionTypes.hpp"

#include <functional>
#include <memory>
#include <string>

namespace veltro {

// One local notice of the application: after `inSeconds` it shows `title` and
// `body`, and its payload has the form of a push (an "aps" alert and an
// "actionItem" with the action kind and link), so a tap on it takes the road
// of a push. The completion learns whether the notification centre took the
// request; it runs on the centre's queue, not on the main queue.
class VeltroLocalNotification : public std::enable_shared_from_this<VeltroLocalNotification> {
public:
    using Completion = std::function<void(bool scheduled)>;

    static std::shared_ptr<VeltroLocalNotification> make(double inSeconds, std::string identifier, std::string title,
                                                         std::string body, rizirara::AemActionTypes action,
                                                         std::string actionURI, Completion completionBlock);

    VeltroLocalNotification(double inSeconds, std::string identifier, std::string title, std::string body,
                            rizirara::AemActionTypes action, std::string actionURI, Completion completionBlock);

    // Read-only once made: a request handed to the notification centre is a
    // copy, so a value changed after scheduling would reach nothing shown.
    double inSeconds() const { return inSeconds_; }
    const std::string& title() const { return title_; }
    const Completion& completionBlock() const { return completionBlock_; }
    const std::string& identifier() const { return identifier_; }
    const std::string& body() const { return body_; }
    rizirara::AemActionTypes action() const { return action_; }
    const std::string& actionURI() const { return actionURI_; }

    // Hands the notice to the notification centre; each call adds a request,
    // and a request replaces a pending one of the same identifier. The caller
    // may let the instance go at once.
    void scheduleNotification();
    // The payload the notice carries (JSON text).
    std::string userInfo() const;

private:
    double inSeconds_;
    std::string title_;
    Completion completionBlock_;
    std::string identifier_;
    std::string body_;
    rizirara::AemActionTypes action_;
    std::string actionURI_;
};

} // namespace veltro
