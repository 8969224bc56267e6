#pragma once

#include "Platform/UI/View.hpp"

#include <memory>

namespace platform {

class ViewController;

// The top of a view tree: shows its root screen, and above it whatever screens
// are presented. Presented screens refuse touches to what lies below them.
class Window : public View {
public:
    explicit Window(Rect frame = {0, 0, 390, 844});

    std::shared_ptr<ViewController> rootViewController() const { return root_; }
    // Replaces the root; when the window is visible the old root disappears and the new one appears.
    void setRootViewController(std::shared_ptr<ViewController> controller);
    // Shows the window and makes it the application's key window.
    void makeKeyAndVisible();
    bool isVisible() const { return visible_; }

    // The screen a user sees on top: the last presented screen, else the root's
    // visible screen (the top of a navigation stack, the selected tab).
    std::shared_ptr<ViewController> topViewController() const;
    // The screen a user sees of `controller`: down its navigation stack, its
    // selected tab, the child it shows whole, and what each of those presented.
    static std::shared_ptr<ViewController> topScreenFrom(std::shared_ptr<ViewController> controller);
    // Whether what the window shows may not go now: one of its screens
    // refuses (ViewController::refusesToClose), or an overlay holds the input
    // back while what the person asked for is under way (a payment's
    // "Processing"). The window's close, Escape and a new start's link ask it.
    bool refusesToClose() const;
    // Whether a new start's link must wait: the window refuses to close, or
    // one of its screens shows a result the person has not left yet
    // (ViewController::holdsNewStart).
    bool holdsNewStart() const;
    // The overlay that holds the input back (not a presented screen's view), when one shows.
    bool holdsInputBack() const;

    // Used by presentations.
    void showPresentedView(const std::shared_ptr<View>& view);
    void hidePresentedView(const std::shared_ptr<View>& view);

private:
    std::shared_ptr<ViewController> root_;
    bool visible_ = false;
};

} // namespace platform
