#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/ViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TextField;

// A button of an alert or action sheet.
class AlertAction : public std::enable_shared_from_this<AlertAction> {
public:
    enum class Style { standard, cancel, destructive };
    using Handler = std::function<void(AlertAction&)>;

    AlertAction(std::string title, Style style = Style::standard, Handler handler = {})
        : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
    static std::shared_ptr<AlertAction> make(std::string title, Style style = Style::standard, Handler handler = {}) {
        return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
    }

    const std::string& title() const { return title_; }
    Style style() const { return style_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) { accessibilityIdentifier_ = std::move(identifier); }
    void run();

private:
    std::string title_;
    Style style_;
    Handler handler_;
    bool enabled_ = true;
    std::string accessibilityIdentifier_;
};

// An alert or an action sheet. A tapped action first dismisses the alert; its
// handler runs once the dismissal is done.
class AlertController : public ViewController {
public:
    enum class Style { actionSheet, alert };

    AlertController(std::optional<std::string> title, std::optional<std::string> message, Style style);
    static std::shared_ptr<AlertController> make(std::optional<std::string> title, std::optional<std::string> message,
                                                 Style style = Style::alert);

    Style preferredStyle() const { return style_; }
    const std::optional<std::string>& message() const { return message_; }
    void setMessage(std::optional<std::string> message);
    const std::optional<std::string>& alertTitle() const { return alertTitle_; }
    // A styled message shown instead of the plain one.
    const std::optional<AttributedString>& attributedMessage() const { return attributedMessage_; }
    void setAttributedMessage(std::optional<AttributedString> message);

    void addAction(const std::shared_ptr<AlertAction>& action);
    const std::vector<std::shared_ptr<AlertAction>>& actions() const { return actions_; }
    std::shared_ptr<AlertAction> preferredAction() const { return preferred_; }
    void setPreferredAction(std::shared_ptr<AlertAction> action) { preferred_ = std::move(action); }
    // Alerts only; `configure` runs on the new field at once.
    void addTextField(const std::function<void(TextField&)>& configure = {});
    const std::vector<std::shared_ptr<TextField>>& textFields() const { return textFields_; }

    // A user's tap on the action with that title: refused when the alert is not
    // shown or the action is disabled.
    bool userTapAction(const std::string& title);
    bool userTapAction(const std::shared_ptr<AlertAction>& action);

    // An alert that tells what became of something the person did (a
    // payment's outcome) keeps a new start waiting until it is answered.
    void setHoldsNewStart(bool holds) { holdsNewStart_ = holds; }
    bool holdsNewStart() const override { return holdsNewStart_ || ViewController::holdsNewStart(); }

protected:
    void loadView() override;

private:
    bool holdsNewStart_ = false;
    Style style_;
    std::optional<std::string> alertTitle_;
    std::optional<std::string> message_;
    std::optional<AttributedString> attributedMessage_;
    std::vector<std::shared_ptr<AlertAction>> actions_;
    std::shared_ptr<AlertAction> preferred_;
    std::vector<std::shared_ptr<TextField>> textFields_;
};

} // namespace platform
