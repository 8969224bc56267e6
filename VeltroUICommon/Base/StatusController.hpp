#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Timer;
class View;
class ViewController;
}

namespace veltroui {

// The loading screen: a spinner with a message over a screen (over its whole
// window when it is in one). In blocking mode nothing below it takes touches.
// Showing again while shown only updates it; hiding when hidden does nothing.
class StatusController : public std::enable_shared_from_this<StatusController> {
public:
    using Completion = std::function<void()>;

    StatusController();
    ~StatusController();

    // Shows the loading screen; the completion runs on the next main-queue turn,
    // once it is up. Without a screen nothing shows and the completion still runs.
    void showStatusController(const std::shared_ptr<platform::ViewController>& controller, const std::string& message,
                              bool blockUI, Completion completion = {});
    // A short-lived confirmation (icon and message) shown for `displayTime`
    // seconds; then it goes away, `completion` runs, then `dismissed`.
    void showTransientStatus(const std::shared_ptr<platform::ViewController>& controller, const std::string& message,
                             const std::optional<std::string>& icon, bool blockUI, double displayTime,
                             Completion completion, Completion dismissed = {});
    // Hides it, then runs the completion. A confirmation cut short still runs its completion.
    void dismiss(Completion completion = {});

    bool isShown() const;
    bool isBlocking() const { return blocking_; }
    bool isTransient() const { return transient_; }
    const std::string& message() const { return message_; }
    const std::optional<std::string>& icon() const { return icon_; }
    std::shared_ptr<platform::View> overlayView() const { return overlay_; }

private:
    void place(const std::shared_ptr<platform::ViewController>& controller);
    void update(const std::string& message, bool blockUI, const std::optional<std::string>& icon);

    std::shared_ptr<platform::View> overlay_;
    std::string message_;
    std::optional<std::string> icon_;
    bool blocking_ = false;
    bool transient_ = false;
    std::shared_ptr<platform::Timer> timer_;
    Completion transientCompletion_;
    Completion transientDismissed_;
};

} // namespace veltroui
