#pragma once

#include "Platform/UI/View.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Button;
class TapGestureRecognizer;
}

namespace veltroui {

// A card around a view: rounded corners, an optional shadow, an optional
// overflow button, a tap action, and a selected look.
class CardView : public platform::View {
public:
    static std::shared_ptr<CardView> wrapping(const std::shared_ptr<platform::View>& content, bool applyShadow);

    std::shared_ptr<platform::View> backgroundView() const { return background_; }
    std::shared_ptr<platform::View> contentView() const { return content_; }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    // A tap anywhere on the card runs the action (replacing any earlier one).
    void setTapAction(std::function<void()> action);
    // The "more" button at the card's top right, beside the content, made on first use.
    std::shared_ptr<platform::Button> overflowButton();
    // Makes the corner button an edit button: titled (by default the
    // localised "Edit"), running `action` on a tap in place of any earlier one.
    std::shared_ptr<platform::Button> setOverflowEditButton(std::optional<std::string> title, std::function<void()> action);

private:
    std::shared_ptr<platform::View> background_;
    std::shared_ptr<platform::View> content_;
    std::shared_ptr<platform::Button> overflow_;
    std::shared_ptr<platform::TapGestureRecognizer> tap_;
    bool selected_ = false;
    // The card's own ground, given back when it is no longer picked.
    std::optional<platform::Color> groundUnselected_;
};

} // namespace veltroui
