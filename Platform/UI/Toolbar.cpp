/*
 * Replaces the bar's items and marks it for a redraw.
 */
#include "Platform/UI/Toolbar.hpp"

namespace platform {

void Toolbar::setItems(std::vector<std::shared_ptr<BarButtonItem>> items) {
    items_ = std::move(items);
    setNeedsDisplay();
}

} // namespace platform
