/*
 * Declares a message row that hands out its parts, so callers set the text, image and buttons on
 * them directly.
 */
#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
// Declarations are enough here, as the header only holds and returns shared pointers to these
// types.
class Button;
class ImageView;
class Label;
}

namespace veltroui {

// A message with an icon, and an optional action link and close button.
class MessageView : public platform::StackView {
public:
    static std::shared_ptr<MessageView> make();

    std::shared_ptr<platform::Label> messageLabel() const { return message_; }
    // The fixed-width column around the icon; iconImageView() gives the image inside it.
    std::shared_ptr<platform::View> iconView() const { return iconHolder_; }
    std::shared_ptr<platform::ImageView> iconImageView() const { return icon_; }
    std::shared_ptr<platform::Button> actionButton() const { return action_; }
    std::shared_ptr<platform::Button> closeButton() const { return close_; }

private:
    std::shared_ptr<platform::Label> message_;
    std::shared_ptr<platform::View> iconHolder_;
    std::shared_ptr<platform::ImageView> icon_;
    std::shared_ptr<platform::Button> action_;
    std::shared_ptr<platform::Button> close_;
};

} // namespace veltroui
