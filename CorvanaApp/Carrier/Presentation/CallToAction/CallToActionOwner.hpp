#pragma once

#include <memory>

namespace platform {
class ImageView;
class Label;
class View;
}

namespace veltro {

class ActionHolderView;

// What the interface file "CallToAction" hands over while a call-to-action
// view is built: its root and its parts. The outlets do not own them.
class CallToActionOwner {
public:
    std::shared_ptr<ActionHolderView> ctaView() const { return ctaView_.lock(); }
    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_.lock(); }
    std::shared_ptr<platform::Label> messageLabel() const { return messageLabel_.lock(); }
    std::shared_ptr<platform::ImageView> iconView() const { return iconView_.lock(); }

    // Connects the outlets to the file's root view and the parts it holds;
    // false when the root is no call-to-action view.
    bool connect(const std::shared_ptr<platform::View>& root);

private:
    std::weak_ptr<ActionHolderView> ctaView_;
    std::weak_ptr<platform::Label> titleLabel_;
    std::weak_ptr<platform::Label> messageLabel_;
    std::weak_ptr<platform::ImageView> iconView_;
};

} // namespace veltro
