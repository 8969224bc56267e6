/*
 * Declares a control whose title, image and title colour may differ by state. Callers fill in the
 * states they care about, and the current... getters pick the value for the state the control's
 * flags add up to.
 */
#pragma once

#include "Platform/UI/AttributedString.hpp"
#include "Platform/UI/Control.hpp"
#include "Platform/UI/Font.hpp"
#include "Platform/UI/Image.hpp"

#include <map>
#include <optional>
#include <string>

namespace platform {

// The states a button keeps a title, image and title colour for.
enum class ControlState { normal, highlighted, disabled, selected };

// A tappable button with a title and image per state.
class Button : public Control {
public:
    explicit Button(Rect frame = {}) : Control(frame) {}

    // Passing nullopt for this or the other per-state setters clears that state's value.
    void setTitle(std::optional<std::string> title, ControlState state = ControlState::normal);
    // The getters that take a state report just what was stored for it, with no fallback to
    // normal.
    std::optional<std::string> title(ControlState state) const;
    void setAttributedTitle(std::optional<AttributedString> title, ControlState state = ControlState::normal);
    std::optional<AttributedString> attributedTitle(ControlState state) const;
    void setImage(std::optional<Image> image, ControlState state = ControlState::normal);
    std::optional<Image> image(ControlState state) const;
    void setTitleColor(std::optional<Color> color, ControlState state = ControlState::normal);
    std::optional<Color> titleColor(ControlState state) const;

    // What the button shows now: the current state's value, else the normal one.
    ControlState currentState() const;
    // Plain text of the attributed title if one applies, else the plain title, else empty.
    std::string currentTitle() const;
    std::optional<AttributedString> currentAttributedTitle() const;
    std::optional<Image> currentImage() const;
    Color currentTitleColor() const;

    const Font& titleFont() const { return titleFont_; }
    void setTitleFont(Font font);
    EdgeInsets contentEdgeInsets() const { return contentEdgeInsets_; }
    void setContentEdgeInsets(EdgeInsets insets);

    // The view's own spoken text if it has one, else the current title.
    std::string spokenText() const override;

protected:
    double contentHeight(double width) const override;

private:
    template <typename T>
    static std::optional<T> lookup(const std::map<ControlState, T>& values, ControlState state);

    // These maps hold entries only for states that were set; a missing key is what triggers the
    // fallback.
    std::map<ControlState, std::string> titles_;
    std::map<ControlState, AttributedString> attributedTitles_;
    std::map<ControlState, Image> images_;
    std::map<ControlState, Color> titleColors_;
    Font titleFont_ = Font::systemFont(17.0);
    EdgeInsets contentEdgeInsets_;
};

} // namespace platform
