#pragma once

#include "Platform/UI/ViewController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace veltro {

// The window's root screen for the life of the process. It shows no content of
// its own: exactly one child at a time (the welcome screen, then the what's-new
// screen when due, then the tab bar), swapped with a short cross-dissolve. It
// keeps the one link that arrived before the tab bar existed and hands it on
// once the tab bar shows, and sends the launch click report once per run.
class RootViewController : public platform::ViewController {
public:
    // Length of the cross-dissolve between two children, in seconds.
    static constexpr double kTransitionDuration = 0.3;

    // Starts with a new first screen of the storyboard "Welcome" (a plain
    // empty screen when that storyboard is not registered).
    RootViewController();

    // The child shown now; during a transition, the one going out. Both this
    // and deepLink() have getters alone, not settable (overridable) fields:
    // the child changes only through a transition, which
    // moves the views and the child list with it, so a child set from outside
    // would not be the one on screen; the link is set by
    // loadInitialViewController(), replaced by its redirect and cleared once
    // handled, and a link set elsewhere would never be started from the
    // welcome screen.
    std::shared_ptr<platform::ViewController> current() const { return current_; }
    std::shared_ptr<platform::ViewController> currentViewController() const { return current_; }
    // The link waiting for the tab bar.
    const std::optional<std::string>& deepLink() const { return deepLink_; }
    // Whether the launch click report is still due in this run.
    static bool scheduledZOPTrack();
    // Tests start each run afresh.
    static void setScheduledZOPTrack(bool scheduled);

    void viewDidLoad() override;
    // The window's top screen is looked for inside the child shown.
    std::shared_ptr<platform::ViewController> childShownWhole() const override { return current_; }

    // A new tab bar, then the launch report and the waiting link.
    virtual void loadTabsScreen();
    // The what's-new screen when its version is new, then the tab bar; else the tab bar at once.
    virtual void loadWhatsNew();
    // The launch click report, for an account that is explicitly not a
    // government account, once per run.
    virtual void trackAppLaunch();
    // The first screen of "WhatsNew" in a navigation stack; the completion runs
    // when the user leaves it. Nothing when that screen is not the what's-new screen.
    virtual void showWhatsNew(std::function<void()> completion = {});
    // Keeps the link (replacing one waiting, also by none) and starts again at
    // a new welcome screen. While what the window shows refuses to go (a
    // payment under way: Window::refusesToClose), or shows a payment's result
    // the person has not left yet (Window::holdsNewStart), the road does not
    // start anew: the start waits, with its link, and is tried again every
    // half second.
    virtual void loadInitialViewController(std::optional<std::string> deeplinkURL = std::nullopt);
    // A start waits for the window's screens to let go.
    bool startIsWaiting() const { return waitingStart_.has_value(); }
    static constexpr double kStartRetrySeconds = 0.5;
    // Swaps the shown child for `controller` with the cross-dissolve, on the
    // main queue's clock; the completion runs once the swap is done.
    virtual void animateTransition(const std::shared_ptr<platform::ViewController>& controller,
                                   std::function<void()> completion = {});
    // Swaps the shown child at once, without the cross-dissolve. No road of
    // the application calls it (every swap of the running program dissolves);
    // it lets a test put a child in place without waiting for the transition.
    void switchToViewController(const std::shared_ptr<platform::ViewController>& controller);

private:
    void install(const std::shared_ptr<platform::ViewController>& controller);
    void finishTransition(const std::shared_ptr<platform::ViewController>& controller);
    void callDeepLinkRedirect();
    void handleDeeplink();

    std::shared_ptr<platform::ViewController> current_;
    std::optional<std::string> deepLink_;
    // The link of a start that waits (itself optional: a start without one).
    std::optional<std::optional<std::string>> waitingStart_;
};

} // namespace veltro
