#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace platform {

// Why a driver did not do what it was asked; `none` when it did.
enum class Refusal {
    none,
    missing,              // nothing to act on (no view, no screen)
    notInWindow,          // the view is in no window
    windowNotShown,       // its window was never shown
    hidden,               // the view, an ancestor or its bar is hidden
    transparent,          // the view or an ancestor has alpha 0
    interactionDisabled,  // the view or an ancestor takes no touches
    disabled,             // a disabled control, segment, item or action
    coveredByScreen,      // a presented screen lies above it
    coveredByOverlay,     // a blocking overlay (a loading screen) lies above it
    underPushedScreen,    // its screen is not the top of its navigation stack
    unselectedTab,        // its screen is on a tab that is not selected
    screenNotShown,       // its screen is not shown (a bar button, an alert)
    notFound,             // no such text, title, link or row
    outOfRange,           // no such index
    declined,             // the delegate or the view said no
    noAction,             // nothing answers a tap there
    notEditable,          // it takes no typing (a picker field, read-only text, not editing)
    timedOut,             // a wait ran out of virtual time
    unavailable,          // the act needs something absent (a test run loop)
};

// The raw name of a refusal ("unselectedTab").
std::string_view name(Refusal refusal);
std::ostream& operator<<(std::ostream& out, Refusal refusal);

// The answer of a driver's act: done, or refused with the reason a person
// would give (a hidden button, a screen above it, a field that takes no letters).
// Tests read it as a bool; the reason goes into their failure messages.
class DriverResult {
public:
    static DriverResult done() { return {}; }
    static DriverResult refused(Refusal refusal, std::string reason);

    bool ok() const { return refusal_ == Refusal::none; }
    explicit operator bool() const { return ok(); }
    Refusal refusal() const { return refusal_; }
    // Empty when done; else what stood in the way ("Button \"Pay\": on the unselected tab \"Bill\"").
    const std::string& reason() const { return reason_; }
    // What the person who acted is told, in the device's language, when the act
    // has words of its own for its answer (which character a field refused and
    // what it kept, a tab that is shown already); empty otherwise.
    const std::string& words() const { return words_; }
    // The same answer with those words.
    DriverResult saying(std::string words) const;

private:
    Refusal refusal_ = Refusal::none;
    std::string reason_;
    std::string words_;
};

// "done", or "refused (kind): reason".
std::ostream& operator<<(std::ostream& out, const DriverResult& result);

} // namespace platform
