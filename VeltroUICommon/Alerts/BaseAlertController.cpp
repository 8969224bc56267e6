/*
 * Builds alerts, and shows a one-button alert on a given screen or, when none is given, on one
 * found through the key window. showSimpleAlert creates the alert, sets its alignment and button,
 * and only then presents and returns it.
 */
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include "Platform/UI/Application.hpp"
#include "Platform/UI/Window.hpp"

namespace veltroui {

std::shared_ptr<BaseAlertController> BaseAlertController::make(std::optional<std::string> title,
                                                               std::optional<std::string> message, Style style) {
    return std::make_shared<BaseAlertController>(std::move(title), std::move(message), style);
}

std::shared_ptr<BaseAlertController> BaseAlertController::showSimpleAlert(
    const std::string& title, const std::string& message, const std::string& cancelTitle,
    std::optional<platform::TextAlignment> messageAlignment, std::shared_ptr<platform::ViewController> target,
    std::function<void()> completed) {
    if (!target) {
        // The screen on top, from the outermost container that holds it: a
        // stack that a tab's screen presented is no presentation of the root's.
        if (auto window = platform::Application::shared()->keyWindow()) {
            target = window->topViewController();
            while (target && target->parent()) target = target->parent();
        }
    }
    // Null tells the caller that nothing was shown, because there was no key window or no screen
    // on it; completed is not called then.
    if (!target) return nullptr;
    auto alert = make(title, message, Style::alert);
    alert->setMessageAlignment(messageAlignment);
    // The action holds its own copy of completed, as the button can be pressed long after this
    // call has returned.
    alert->addAction(platform::AlertAction::make(cancelTitle, platform::AlertAction::Style::cancel,
                                                 [completed](platform::AlertAction&) {
                                                     if (completed) completed();
                                                 }));
    target->present(alert, true);
    return alert;
}

} // namespace veltroui
