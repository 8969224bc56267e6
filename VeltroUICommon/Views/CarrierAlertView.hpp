#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/StackView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class ImageView;
class Label;
}

namespace veltroui {

// The inline alert banner of list rows: an icon beside a title and a
// subtitle (styled texts win over plain ones), on the background it is given.
class CarrierAlertView : public platform::StackView {
public:
    struct Content {
        std::optional<std::string> message;
        std::optional<std::string> subTitle;
        std::optional<platform::AttributedString> attributedMessage;
        std::optional<platform::AttributedString> attributedSubTitle;
        std::optional<std::string> icon;
        // Hexadecimal text; none leaves the background clear.
        std::optional<std::string> color;
        std::function<void()> buttonAction;
    };

    static std::shared_ptr<CarrierAlertView> make(Content content);
    // The row height an alert banner takes for a message of that many lines.
    static double rowHeight(int lines = 1);
    // The height every banner row is given: a title's line and a subtitle of two.
    static double viewHt();

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Label> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::ImageView> iconView() const { return iconView_; }

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Label> subTitleLabel_;
    std::shared_ptr<platform::ImageView> iconView_;
};

} // namespace veltroui
