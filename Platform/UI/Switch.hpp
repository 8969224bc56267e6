#pragma once

#include "Platform/UI/Control.hpp"

namespace platform {

// An on/off switch; a user's flip sends valueChanged.
class Switch : public Control {
public:
    explicit Switch(Rect frame = {}) : Control(frame) {}

    bool isOn() const { return on_; }
    // Sets the state without sending valueChanged.
    void setOn(bool on, bool animated = false);
    std::optional<Color> onTintColor() const { return onTintColor_; }
    void setOnTintColor(std::optional<Color> color);

    std::string spokenText() const override;

protected:
    double contentHeight(double) const override { return 31.0; }

private:
    bool on_ = false;
    std::optional<Color> onTintColor_;
};

} // namespace platform
