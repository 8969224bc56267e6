/*
 * Assembles an alert from its texts, actions and fields, and turns a tap into a dismissal followed
 * by the action's handler. A tap by title finds the action and passes it to the other overload,
 * which makes the checks.
 */
#include "Platform/UI/AlertController.hpp"

#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIUpdates.hpp"

namespace platform {

void AlertAction::setEnabled(bool enabled) {
    enabled_ = enabled;
    UIUpdates::noteChange();
}

void AlertAction::run() {
    // Keeps the action alive until its handler returns, even if the handler drops the last other
    // reference; the action must therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    if (handler_) handler_(*this);
}

AlertController::AlertController(std::optional<std::string> title, std::optional<std::string> message, Style style)
    : style_(style), alertTitle_(std::move(title)), message_(std::move(message)) {
    // The controller's title is empty when none was given, while alertTitle_ still tells a missing
    // title from an empty one.
    setTitle(alertTitle_.value_or(""));
    setModalPresentationStyle(ModalPresentationStyle::overFullScreen);
}

std::shared_ptr<AlertController> AlertController::make(std::optional<std::string> title,
                                                       std::optional<std::string> message, Style style) {
    return std::make_shared<AlertController>(std::move(title), std::move(message), style);
}

void AlertController::loadView() {
    auto stack = std::make_shared<StackView>();
    stack->setAxis(StackView::Axis::vertical);
    for (const auto& field : textFields_) stack->addArrangedSubview(field);
    setView(stack);
}

void AlertController::setMessage(std::optional<std::string> message) {
    message_ = std::move(message);
    UIUpdates::noteChange();
}

void AlertController::setAttributedMessage(std::optional<AttributedString> message) {
    attributedMessage_ = std::move(message);
    UIUpdates::noteChange();
}

void AlertController::addAction(const std::shared_ptr<AlertAction>& action) {
    if (action) actions_.push_back(action);
    UIUpdates::noteChange();
}

void AlertController::addTextField(const std::function<void(TextField&)>& configure) {
    if (style_ != Style::alert) return;
    auto field = std::make_shared<TextField>();
    if (configure) configure(*field);
    textFields_.push_back(field);
    // Before the view is loaded the cast gives null, and loadView later adds the field from
    // textFields_; afterwards the field must be added here.
    if (auto stack = std::dynamic_pointer_cast<StackView>(viewIfLoaded())) stack->addArrangedSubview(field);
}

bool AlertController::userTapAction(const std::string& title) {
    for (const auto& action : actions_) {
        // The first action with the title decides: if it is disabled the tap is refused, even when
        // a later one shares the title.
        if (action->title() == title) return userTapAction(action);
    }
    return false;
}

bool AlertController::userTapAction(const std::shared_ptr<AlertAction>& action) {
    if (!action || !action->isEnabled() || !presentingViewController()) return false;
    auto self = shared_from_this();
    // The lambda holds its own reference to the action, so it is still there when the dismissal is
    // done.
    dismiss(true, [action] { action->run(); });
    return true;
}

} // namespace platform
