#include "Platform/UI/Control.hpp"

namespace platform {

void Control::setEnabled(bool enabled) { assign(enabled_, enabled); }
void Control::setSelected(bool selected) { assign(selected_, selected); }
void Control::setHighlighted(bool highlighted) { assign(highlighted_, highlighted); }

} // namespace platform
