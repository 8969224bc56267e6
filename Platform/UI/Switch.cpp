/*
 * Speaks the state alone, or after the label when there is one: "Sound" switched on gives "Sound,
 * on".
 */
#include "Platform/UI/Switch.hpp"

namespace platform {

void Switch::setOn(bool on, bool) { assign(on_, on); }
void Switch::setOnTintColor(std::optional<Color> color) { assign(onTintColor_, color); }

std::string Switch::spokenText() const {
    auto label = accessibilityLabel();
    const std::string state = on_ ? "on" : "off";
    return label.empty() ? state : label + ", " + state;
}

} // namespace platform
