/*
 * Stores a control's state through assign; none of these setters calls sendActions.
 */
#include "Platform/UI/Control.hpp"

#include <utility>

namespace platform {

void Control::setEnabled(bool enabled) { assign(enabled_, enabled); }
// Kept apart from enabled_: enabling the control leaves the reason in place.
void Control::setDisabledReason(std::string reason) { assign(disabledReason_, std::move(reason)); }
void Control::setSelected(bool selected) { assign(selected_, selected); }
void Control::setHighlighted(bool highlighted) { assign(highlighted_, highlighted); }

} // namespace platform
