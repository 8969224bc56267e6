/*
 * Decides whether a view can be touched and, if not, builds the reason. `check` runs its tests in
 * a fixed order and returns the first refusal: the view's own chain, the screens that own it, its
 * window, then whatever lies above it. A view whose topmost ancestor is no window is judged by its
 * host instead, either the field being edited or the navigation bar that shows it, which leads
 * back into `check`. Refusals from these inner tests keep their code and gain a prefix naming the
 * outer view.
 */
#include "Platform/UI/ViewReach.hpp"

#include "Platform/UI/Application.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TabBarController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/ViewFinder.hpp"
#include "Platform/UI/Window.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

namespace platform {

namespace {


// The view drawn above `view` (a later sibling of the view or of an ancestor)
// that refuses touches to what lies below it.
std::shared_ptr<View> blockerAbove(const View& view) {
    // Climbs one level per turn, comparing `child` with its siblings at that level. Later siblings
    // are drawn on top, so the scan starts just after `child`: for siblings A, B, C and child B, C
    // alone is tested. The siblings themselves are asked, not their subviews, and no frames are
    // compared here.
    std::shared_ptr<const View> child = view.shared_from_this();
    for (auto parent = child->superview(); parent; child = parent, parent = parent->superview()) {
        const auto& siblings = parent->subviews();
        auto it = std::find_if(siblings.begin(), siblings.end(),
                               [&](const std::shared_ptr<View>& v) { return v.get() == child.get(); });
        for (++it; it < siblings.end(); ++it) {
            if ((*it)->blocksInteractionBelow() && !(*it)->isHidden() && (*it)->alpha() >= ViewReach::invisibleAlpha) {
                return *it;
            }
        }
    }
    return nullptr;
}

// The view with the focus (a field being edited) when `root` is the picker or
// bar it shows instead of the keyboard.
std::shared_ptr<View> fieldShowing(const View& root) {
    // Compared by identity, so `root` must be the topmost view of its tree; a button inside a
    // picker has to be resolved to that root first.
    auto field = View::currentFirstResponder();
    if (field && (field->inputView().get() == &root || field->inputAccessoryView().get() == &root)) return field;
    return nullptr;
}

DriverResult refusedFor(const View& view, Refusal refusal, const std::string& why) {
    // Nested refusals chain their prefixes, giving texts such as: Button "Done": shown for
    // TextField "Name": it is hidden.
    return DriverResult::refused(refusal, ViewReach::describe(view) + ": " + why);
}

bool showsOnBar(const ViewController& screen, const View& root) {
    const auto& item = screen.navigationItem();
    for (const auto* items : {&item.leftBarButtonItems(), &item.rightBarButtonItems()}) {
        for (const auto& i : *items) {
            if (i->customView().get() == &root) return true;
        }
    }
    return false;
}

// The screen below `screen` (itself, its children and what they present) whose bar holds `root`.
std::shared_ptr<ViewController> barOwner(const std::shared_ptr<ViewController>& screen, const View& root) {
    // Ends the recursion, and lets the last line pass on a presented screen that may be null.
    if (!screen) return nullptr;
    if (showsOnBar(*screen, root)) return screen;
    for (const auto& child : screen->children()) {
        if (auto found = barOwner(child, root)) return found;
    }
    return barOwner(screen->presentedViewController(), root);
}

} // namespace

DriverResult ViewReach::checkOwnChain(const View& view) {
    // Goes from the view upwards, so the refusal names the nearest obstacle. An alpha of 0.005
    // refuses while 0.02 passes; each view's alpha is tested alone, and the values are not
    // multiplied along the chain.
    for (std::shared_ptr<const View> v = view.shared_from_this(); v; v = v->superview()) {
        // Described only for a refusal: a reach is checked on every key typed.
        auto who = [&] { return v.get() == &view ? std::string("it is") : "its ancestor " + describe(*v) + " is"; };
        if (v->isHidden()) return refusedFor(view, Refusal::hidden, who() + " hidden");
        if (v->alpha() < ViewReach::invisibleAlpha) return refusedFor(view, Refusal::transparent, who() + " fully transparent");
        if (!v->isUserInteractionEnabled()) return refusedFor(view, Refusal::interactionDisabled, who() + " not taking touches");
    }
    // Being enabled is asked of the view itself, not of its ancestors, unlike the three tests
    // above.
    const auto* control = dynamic_cast<const Control*>(&view);
    const auto* field = dynamic_cast<const TextField*>(&view);
    if ((control && !control->isEnabled()) || (field && !field->isEnabled())) {
        return refusedFor(view, Refusal::disabled, "it is disabled");
    }
    return DriverResult::done();
}

DriverResult ViewReach::checkBar(const ViewController& owner) {
    if (!owner.isVisible()) return DriverResult::refused(Refusal::screenNotShown, describe(owner) + ": it is not shown");
    if (auto r = checkScreen(owner); !r) return r;
    auto nav = owner.navigationController();
    if (!nav) {
        return DriverResult::refused(Refusal::notFound,
                                     describe(owner) + ": it is in no navigation stack, so it has no bar");
    }
    if (nav->isNavigationBarHidden()) {
        return DriverResult::refused(Refusal::hidden, describe(owner) + ": its navigation bar is hidden");
    }
    auto chrome = nav->viewIfLoaded();
    if (!chrome) return DriverResult::refused(Refusal::screenNotShown, describe(*nav) + ": it has no view");
    // The owner's screen has passed by now; this covers the navigation controller's own view, with
    // its ancestors, window and overlays.
    return check(*chrome);
}

std::shared_ptr<ViewController> ViewReach::barShowing(const View& view) {
    // Climbs to the topmost view because `barOwner` compares bar buttons' custom views by
    // identity: a label inside such a view resolves to the custom view. A tree that ends in a
    // window is attached normally, so no bar is searched.
    std::shared_ptr<const View> root = view.shared_from_this();
    while (auto parent = root->superview()) root = parent;
    if (std::dynamic_pointer_cast<const Window>(root)) return nullptr;
    auto window = Application::shared()->keyWindow();
    return window ? barOwner(window->rootViewController(), *root) : nullptr;
}

DriverResult ViewReach::checkScreen(const ViewController& controller) {
    // Repeats the tests for each containing controller, since a screen on top of its own stack is
    // still out of reach when the stack sits on an unselected tab. A presented screen is reported
    // ahead of a pushed one or a tab.
    for (std::shared_ptr<const ViewController> x = controller.shared_from_this(); x; x = x->parent()) {
        auto who = [&] {
            return x.get() == &controller ? describe(controller) : describe(controller) + " (in " + describe(*x) + ")";
        };
        if (auto presented = x->presentedViewController()) {
            return DriverResult::refused(Refusal::coveredByScreen,
                                         who() + ": the screen " + describe(*presented) + " is presented over it");
        }
        auto parent = x->parent();
        if (auto nav = std::dynamic_pointer_cast<NavigationController>(parent)) {
            if (auto top = nav->topViewController(); top.get() != x.get()) {
                return DriverResult::refused(Refusal::underPushedScreen,
                                             who() + ": under the pushed screen " + (top ? describe(*top) : "?"));
            }
        }
        if (auto tabs = std::dynamic_pointer_cast<TabBarController>(parent)) {
            if (auto selected = tabs->selectedViewController(); selected.get() != x.get()) {
                return DriverResult::refused(Refusal::unselectedTab,
                                             who() + ": on a tab that is not selected (shown: " +
                                                 (selected ? describe(*selected) : "none") + ")");
            }
        }
    }
    return DriverResult::done();
}

DriverResult ViewReach::check(const View& view) {
    if (auto own = checkOwnChain(view); !own) return own;
    std::shared_ptr<const View> root;
    // Each controller met on the way up must have its screen on top. The loop runs at least once,
    // for the view itself, so `root` is never null afterwards and ends as the topmost view.
    for (std::shared_ptr<const View> v = view.shared_from_this(); v; v = v->superview()) {
        if (auto owner = v->owningViewController()) {
            if (auto screen = checkScreen(*owner); !screen) {
                return refusedFor(view, screen.refusal(), screen.reason());
            }
        }
        root = v;
    }
    auto window = std::dynamic_pointer_cast<const Window>(root);
    if (!window) {
        if (auto field = fieldShowing(*root)) {
            // The picker or bar is within reach just when the field it serves is, so the field
            // goes through the full check.
            if (auto host = check(*field); !host) {
                return refusedFor(view, host.refusal(), "shown for " + host.reason());
            }
            return DriverResult::done();
        }
        if (auto owner = barShowing(*root)) {
            if (auto bar = checkBar(*owner); !bar) return refusedFor(view, bar.refusal(), "on the bar of " + bar.reason());
            return DriverResult::done();
        }
        return refusedFor(view, Refusal::notInWindow, "it is in no window");
    }
    if (!window->isVisible()) return refusedFor(view, Refusal::windowNotShown, "its window was never shown");
    // Comes last, once the view is known to be in a visible window. A blocker owned by a
    // controller counts as a screen, one without an owner as an overlay.
    if (auto blocker = blockerAbove(view)) {
        if (auto owner = blocker->owningViewController()) {
            return refusedFor(view, Refusal::coveredByScreen, "the screen " + describe(*owner) + " lies above it");
        }
        return refusedFor(view, Refusal::coveredByOverlay, "the blocking overlay " + describe(*blocker) + " lies above it");
    }
    return DriverResult::done();
}

std::string ViewReach::describe(const View& view) {
    // `typeid` on a reference to a polymorphic object gives its actual class, so a button passed
    // as a `View` is named as a button.
    std::string text = typeName(typeid(view));
    auto shown = ViewFinder::shownTexts(view);
    // `shownTexts` can return a single empty string, for example for a button without a title, so
    // both the list and its first entry are tested before falling back to the accessibility label,
    // the identifier and then the owner.
    if (!shown.empty() && !shown.front().empty()) return text + " \"" + shown.front() + "\"";
    if (!view.accessibilityLabel().empty()) return text + " \"" + view.accessibilityLabel() + "\"";
    if (!view.accessibilityIdentifier().empty()) return text + " #" + view.accessibilityIdentifier();
    if (auto owner = view.owningViewController()) return text + " of " + describe(*owner);
    return text;
}

std::string ViewReach::typeName(const std::type_info& type) {
    const char* mangled = type.name();
    int status = 0;
    // The returned buffer is allocated with malloc and belongs to the caller. It is copied into
    // `name` before being freed, and `free` accepts the null left by a failure, in which case the
    // mangled name is used.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    // Keeps what follows the last "::", so platform::TableViewCell becomes TableViewCell.
    if (auto at = name.rfind("::"); at != std::string::npos) name = name.substr(at + 2);
    return name;
}

std::string ViewReach::describe(const ViewController& controller) {
    const auto& title = controller.title();
    return title.empty() ? controller.className() : controller.className() + " \"" + title + "\"";
}

} // namespace platform
