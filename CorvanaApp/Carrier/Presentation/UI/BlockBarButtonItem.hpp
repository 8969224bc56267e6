#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/Image.hpp"

namespace veltro {

// A bar button that runs its closure when tapped; it is its own target, so
// nothing else needs to stay alive for the tap to arrive. The closure lives as
// long as the item.
class BlockBarButtonItem : public platform::BarButtonItem {
public:
    using ActionHandler = std::function<void()>;

    // An item without a closure: a tap does nothing.
    BlockBarButtonItem() = default;
    BlockBarButtonItem(std::optional<std::string> title, Style style, ActionHandler actionHandler);
    // A pictured item. No screen makes one yet: the keyboard toolbar's done
    // button, the one user, is titled.
    BlockBarButtonItem(std::optional<platform::Image> image, Style style, ActionHandler actionHandler);

    // Runs the closure once, when there is one, as a tap does: an item that is
    // switched off runs nothing, since the window gives it no tap either.
    void barButtonItemPressed();
};

} // namespace veltro
