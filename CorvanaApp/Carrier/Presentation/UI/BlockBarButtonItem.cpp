/*
 * A bar button item that runs a given block when pressed, made from a title or an image; a missing
 * title becomes an empty one.
 */
#include "CorvanaApp/Carrier/Presentation/UI/BlockBarButtonItem.hpp"

namespace veltro {

BlockBarButtonItem::BlockBarButtonItem(std::optional<std::string> title, Style style, ActionHandler actionHandler)
    : platform::BarButtonItem(title.value_or(std::string()), style, std::move(actionHandler)) {}

BlockBarButtonItem::BlockBarButtonItem(std::optional<platform::Image> image, Style style, ActionHandler actionHandler)
    : platform::BarButtonItem(std::string(), style, std::move(actionHandler)) {
    // The base is built with an empty title, so the image is set afterwards.
    setImage(std::move(image));
}

void BlockBarButtonItem::barButtonItemPressed() {
    if (hasAction()) {
        trigger();
    }
}

} // namespace veltro
