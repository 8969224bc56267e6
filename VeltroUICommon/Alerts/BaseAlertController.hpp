#pragma once

#include "Platform/UI/AlertController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltroui {

// The application's alerts and action sheets.
class BaseAlertController : public platform::AlertController {
public:
    using platform::AlertController::AlertController;
    static std::shared_ptr<BaseAlertController> make(std::optional<std::string> title,
                                                     std::optional<std::string> message,
                                                     Style style = Style::alert);

    std::optional<platform::TextAlignment> messageAlignment() const { return messageAlignment_; }
    void setMessageAlignment(std::optional<platform::TextAlignment> alignment) { messageAlignment_ = alignment; }

    // A one-button alert over `target` (else the key window's top screen); the
    // closure runs after it is closed. Nothing shows, and nothing is returned,
    // when there is no screen to show it over.
    static std::shared_ptr<BaseAlertController> showSimpleAlert(
        const std::string& title, const std::string& message, const std::string& cancelTitle = "OK",
        std::optional<platform::TextAlignment> messageAlignment = std::nullopt,
        std::shared_ptr<platform::ViewController> target = nullptr, std::function<void()> completed = {});

private:
    std::optional<platform::TextAlignment> messageAlignment_;
};

} // namespace veltroui
