/*
 * Stores titles, images and colours in one map per kind, keyed by control state, and resolves what
 * to show from the button's present state. Setters go through store and ask for a redraw; the
 * current... getters try the present state first and then normal, with further fallbacks for the
 * colour and an empty string for the title.
 */
#include "Platform/UI/Button.hpp"

namespace platform {

namespace {
template <typename T>
void store(std::map<ControlState, T>& values, ControlState state, std::optional<T> value) {
    if (value) {
        values[state] = std::move(*value);
    } else {
        // An absent value removes the entry, which brings back the fallback to normal. A stored
        // empty title is still a value and hides the normal one.
        values.erase(state);
    }
}
} // namespace

template <typename T>
std::optional<T> Button::lookup(const std::map<ControlState, T>& values, ControlState state) {
    auto it = values.find(state);
    if (it == values.end()) {
        return std::nullopt;
    }
    return it->second;
}

void Button::setTitle(std::optional<std::string> title, ControlState state) {
    store(titles_, state, std::move(title));
    setNeedsDisplay();
}
std::optional<std::string> Button::title(ControlState state) const { return lookup(titles_, state); }

void Button::setAttributedTitle(std::optional<AttributedString> title, ControlState state) {
    store(attributedTitles_, state, std::move(title));
    setNeedsDisplay();
}
std::optional<AttributedString> Button::attributedTitle(ControlState state) const {
    return lookup(attributedTitles_, state);
}

void Button::setImage(std::optional<Image> image, ControlState state) {
    store(images_, state, std::move(image));
    setNeedsDisplay();
}
std::optional<Image> Button::image(ControlState state) const { return lookup(images_, state); }

void Button::setTitleColor(std::optional<Color> color, ControlState state) {
    store(titleColors_, state, color);
    setNeedsDisplay();
}
std::optional<Color> Button::titleColor(ControlState state) const { return lookup(titleColors_, state); }

// The order decides when several flags hold: a disabled button that is also selected reports
// disabled.
ControlState Button::currentState() const {
    if (!isEnabled()) return ControlState::disabled;
    if (isHighlighted()) return ControlState::highlighted;
    if (isSelected()) return ControlState::selected;
    return ControlState::normal;
}

std::string Button::currentTitle() const {
    // An attributed title wins over plain ones, even across states. With "Send" attributed for
    // normal and "Wait" plain for disabled, a disabled button still gives "Send".
    if (auto attributed = currentAttributedTitle()) {
        return attributed->string();
    }
    auto value = lookup(titles_, currentState());
    if (!value) value = lookup(titles_, ControlState::normal);
    return value.value_or("");
}

std::optional<AttributedString> Button::currentAttributedTitle() const {
    auto value = lookup(attributedTitles_, currentState());
    return value ? value : lookup(attributedTitles_, ControlState::normal);
}

std::optional<Image> Button::currentImage() const {
    auto value = lookup(images_, currentState());
    return value ? value : lookup(images_, ControlState::normal);
}

Color Button::currentTitleColor() const {
    auto value = lookup(titleColors_, currentState());
    if (!value) value = lookup(titleColors_, ControlState::normal);
    // Grey applies only when neither the state nor normal has a colour, so a button with a red
    // normal title stays red when disabled. An enabled one falls to its tint, then to system blue.
    if (!value && !isEnabled()) value = Color::lightGray();
    return value.value_or(tintColor().value_or(Color::systemBlue()));
}

void Button::setTitleFont(Font font) { assign(titleFont_, std::move(font)); }
void Button::setContentEdgeInsets(EdgeInsets insets) { assign(contentEdgeInsets_, insets); }

std::string Button::spokenText() const {
    auto own = View::spokenText();
    return own.empty() ? currentTitle() : own;
}

double Button::contentHeight(double) const {
    // The height never drops below 44: a 20 point line with insets of 5 and 5 gives 44, with 15
    // and 15 it gives 50.
    return std::max(44.0, titleFont_.lineHeight() + contentEdgeInsets_.top + contentEdgeInsets_.bottom);
}

} // namespace platform
