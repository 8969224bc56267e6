#pragma once

#include "Platform/UI/StackView.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class Button;
class Label;

// The banner of a notice that arrives while the application is in the
// foreground: its title and body, and "Open" beside them, which opens the
// notice. It lies over the top of the key window without covering the rest,
// and only its "Open" takes a click: one elsewhere on it is meant for the
// screen below, which takes it (a field the banner came over as the person
// reached for it).
class NotificationBannerView : public StackView {
public:
    static std::shared_ptr<NotificationBannerView> make(const std::string& identifier, const std::string& title,
                                                        const std::string& body, std::function<void()> open);

    const std::string& identifier() const { return identifier_; }
    std::shared_ptr<Label> titleLabel() const { return title_; }
    std::shared_ptr<Label> bodyLabel() const { return body_; }
    std::shared_ptr<Button> openButton() const { return open_; }

    NotificationBannerView() = default;

private:
    std::string identifier_;
    std::shared_ptr<Label> title_;
    std::shared_ptr<Label> body_;
    std::shared_ptr<Button> open_;
};

} // namespace platform
