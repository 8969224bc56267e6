#pragma once

#include "Platform/UI/View.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class ImageView;
class Label;
class RefreshControl;
class ScrollView;
}

namespace veltro {

// The dark panel a landing screen lays over its content when its page did not
// load: an image, a message (the panel's own text when none is given) and the
// "Pull to refresh" caption, in white, over a scroll view whose refresh control
// (white on black) runs the trigger once per pull. The desktop has no pull
// gesture: it draws the control as a button over the panel that says what a
// click does ("Refresh", "Refreshing…" while the page reloads) in place of the
// title a phone shows while it is pulled.
class RefreshView : public platform::View {
public:
    // The interface file of the panel's content: a view holding the scroll
    // view, the image, the message and the caption.
    static constexpr const char* kNibName = "RefreshView";
    static void registerNib();

    // The panel with the main screen's size; an empty message leaves the panel's own text.
    explicit RefreshView(const std::string& message = "");

    // Creates the view with the main screen's size over `view` (its topmost
    // subview) and keeps the trigger.
    static std::shared_ptr<RefreshView> addRefreshView(const std::shared_ptr<platform::View>& view,
                                                       const std::string& message,
                                                       std::function<void()> pullToRefreshTrigger);

    // Stops the spinner; the view stays.
    void endRefreshing();
    // Stops the spinner and leaves the superview.
    void remove();
    bool isRefreshing() const;

    // The panel's views, made with it. Getters alone, and the control
    // public: the panel lays them out and wires
    // the control to the trigger itself, and tests and the window's drawing
    // read them (the control as the button a click presses).
    std::shared_ptr<platform::ScrollView> scrollView() const { return scrollView_; }
    std::shared_ptr<platform::ImageView> refreshImageView() const { return refreshImageView_; }
    std::shared_ptr<platform::Label> messageLabel() const { return messageLabel_; }
    // The caption asking to pull, named for what it is, since pullToRefresh
    // would read as an action.
    std::shared_ptr<platform::Label> pullToRefreshLabel() const { return pullToRefresh_; }
    std::shared_ptr<platform::View> contentView() const { return content_; }
    std::shared_ptr<platform::RefreshControl> refreshControl() const { return refreshControl_; }

private:
    void refresh();
    void nibSetup();
    // The content view of the interface file, its outlets taken.
    std::shared_ptr<platform::View> loadViewFromNib();

    std::shared_ptr<platform::View> content_;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::RefreshControl> refreshControl_;
    std::shared_ptr<platform::ImageView> refreshImageView_;
    std::shared_ptr<platform::Label> messageLabel_;
    std::shared_ptr<platform::Label> pullToRefresh_;
    std::function<void()> trigger_;
    std::string message_;
};

} // namespace veltro
