#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ViewController;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

// Carries out what a tapped list-row item asks for, as far as that needs no
// knowledge of the application's screens: in-app web pages, outside and mail
// links, phone calls; and the navigation steps every action needs. The
// operations are static rather than dispatched through a receiver: the
// application's handler replaces only `execute` and keeps the other three, so
// no call needs a subclass's version.
class BaseActionHandler {
public:
    // WEBVIEW pushes the in-app web page (then runs the completion); APP opens
    // a web link outside, a mail link in the mail composer (or an alert when
    // the device has no mail account), and routes any other link that names an
    // action inside the tab bar; CALL places the call. False for an APP link
    // that is unusable, leads nowhere inside or was not routed, or a CALL
    // number that is unusable or a call the device cannot place.
    static bool execute(const std::shared_ptr<veltroui::ListRowItem>& item,
                        const std::shared_ptr<platform::ViewController>& viewController,
                        std::function<void()> completion = {});
    // Pushes the storyboard's first screen (a base screen) at once, with the
    // query items of `url` as its parameters; nothing for a storyboard that is
    // not there, or when the same kind of screen is already on top of the selected tab.
    // True when the screen was pushed or is already on top, or when the
    // sign-in screen was pushed in its place (signInFirst).
    static bool launchStoryboard(const std::string& storyboard,
                                 const std::shared_ptr<platform::ViewController>& viewController,
                                 const std::optional<std::string>& url = std::nullopt);
    // Pushes on a later main-queue turn, then runs the completion (also without
    // a navigation controller); the sign-in screen in its place as signInFirst says.
    static void pushViewController(const std::shared_ptr<platform::ViewController>& vc,
                                   const std::shared_ptr<platform::ViewController>& currentVC,
                                   std::function<void()> completion = {});
    // The two guards below sit here, in the base's push and storyboard steps,
    // rather than in the subclass's own checks: every road to a screen (a
    // server row, a deep link, a presenter's push) passes these two steps, so
    // none opens a protected screen around them.
    // A screen that needs a full sign-in (SignedInMarker) asked for while no
    // one is signed in: the sign-in screen is pushed from `from` instead, and
    // `open` runs once the person has signed in there (never when they leave
    // it). True when it asked; false when `screen` may open now.
    static bool signInFirst(const platform::ViewController& screen,
                            const std::shared_ptr<platform::ViewController>& from, std::function<void()> open);
    // A screen that pays with the account's own methods (AccountHolderMarker)
    // asked for by a line's user signed in: the Billing tab is selected
    // instead (its express pay). True when it did; false when `screen` may open.
    static bool accountHoldersOnly(const platform::ViewController& screen);
    // Pops the stack of `vc` to its root screen, animated; nothing without a
    // navigation controller. The third of the steps every action may need, kept
    // beside the other two for the application's handler: no action or screen
    // pops through it yet (a screen that goes back uses its own navigation
    // controller, a row that goes back its Back).
    static void popViewController(const std::shared_ptr<platform::ViewController>& vc);
};

} // namespace veltro
