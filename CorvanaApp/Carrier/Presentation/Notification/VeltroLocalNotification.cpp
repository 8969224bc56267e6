/*
 * Turns a few texts, an action and a delay into one timed, non-repeating request for the
 * platform's notification centre. Scheduling copies the fields into the request and adds the JSON
 * that userInfo() builds from the same title, body and action. The answer's callback holds a
 * shared pointer to the instance, so the instance must already be owned by a shared_ptr when it is
 * scheduled, as one from make() is.
 */
#include "CorvanaApp/Carrier/Presentation/Notification/VeltroLocalNotification.hpp"

#include "Platform/UI/UserNotificationCenter.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

std::shared_ptr<VeltroLocalNotification> VeltroLocalNotification::make(double inSeconds, std::string identifier,
                                                                       std::string title, std::string body,
                                                                       rizirara::AemActionTypes action,
                                                                       std::string actionURI,
                                                                       Completion completionBlock) {
    return std::make_shared<VeltroLocalNotification>(inSeconds, std::move(identifier), std::move(title),
                                                     std::move(body), action, std::move(actionURI),
                                                     std::move(completionBlock));
}

VeltroLocalNotification::VeltroLocalNotification(double inSeconds, std::string identifier, std::string title,
                                                 std::string body, rizirara::AemActionTypes action,
                                                 std::string actionURI, Completion completionBlock)
    : inSeconds_(inSeconds),
      title_(std::move(title)),
      completionBlock_(std::move(completionBlock)),
      identifier_(std::move(identifier)),
      body_(std::move(body)),
      action_(action),
      actionURI_(std::move(actionURI)) {}

std::string VeltroLocalNotification::userInfo() const {
    // Each inner pair of a name and a value becomes an object member. With the title "A" and the
    // body "B" the second entry is written as "aps":{"alert":{"body":"B","title":"A"}}, the keys
    // in sorted order.
    const nlohmann::json payload = {
        {"actionItem", {{"actionType", std::string(rawValue(action_))}, {"actionUrl", actionURI_}}},
        {"aps", {{"alert", {{"title", title_}, {"body", body_}}}}},
    };
    // dump() throws if one of the texts is not valid UTF-8.
    return payload.dump();
}

void VeltroLocalNotification::scheduleNotification() {
    platform::NotificationRequest request;
    request.identifier = identifier_;
    request.content.title = title_;
    request.content.subtitle = "";
    request.content.body = body_;
    request.content.userInfo = userInfo();
    request.timeInterval = inSeconds_;
    request.repeats = false;
    platform::UserNotificationCenter::current()->add(
        std::move(request), [self = shared_from_this()](std::optional<platform::NotificationError> error) {
            // No error means the request was taken, so !error gives true. An empty completion is
            // skipped, because calling an empty std::function throws.
            if (self->completionBlock_) self->completionBlock_(!error);
        });
}

} // namespace veltro
