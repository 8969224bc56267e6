/*
 * Builds bar items in their four forms (title, image, system item, custom view), runs their action
 * and works out their caption. The factories leave the title empty except for the titled form,
 * which lets the caption fall through to the other sources. Setters for what is displayed report
 * to UIUpdates after storing the value, even when it is unchanged.
 */
#include "Platform/UI/BarButtonItem.hpp"

#include "Platform/Text/StringTable.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/View.hpp"

namespace platform {

BarButtonItem::BarButtonItem(std::string title, Style style, Action action)
    : title_(std::move(title)), style_(style), action_(std::move(action)) {}

std::shared_ptr<BarButtonItem> BarButtonItem::withTitle(std::string title, Action action, Style style) {
    return std::make_shared<BarButtonItem>(std::move(title), style, std::move(action));
}

std::shared_ptr<BarButtonItem> BarButtonItem::withImage(Image image, Action action) {
    auto item = std::make_shared<BarButtonItem>(std::string(), Style::plain, std::move(action));
    item->image_ = std::move(image);
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::system(SystemItem systemItem, Action action) {
    // Only the done item gets the emphasised style; the others are plain.
    auto item = std::make_shared<BarButtonItem>(std::string(),
                                                systemItem == SystemItem::done ? Style::done : Style::plain,
                                                std::move(action));
    item->systemItem_ = systemItem;
    return item;
}

std::shared_ptr<BarButtonItem> BarButtonItem::withCustomView(std::shared_ptr<View> view) {
    auto item = std::make_shared<BarButtonItem>();
    item->customView_ = std::move(view);
    return item;
}

void BarButtonItem::setTitle(std::string title) {
    title_ = std::move(title);
    UIUpdates::noteChange();
}

void BarButtonItem::setImage(std::optional<Image> image) {
    image_ = std::move(image);
    UIUpdates::noteChange();
}

void BarButtonItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    UIUpdates::noteChange();
}

void BarButtonItem::setTintColor(std::optional<Color> color) {
    tintColor_ = color;
    UIUpdates::noteChange();
}

bool BarButtonItem::trigger() {
    if (!enabled_ || !action_) {
        return false;
    }
    // Holds the item and a copy of its action for the length of the call, so the action may drop
    // the last other reference or call setAction. The item must be owned by a shared_ptr, or
    // shared_from_this throws.
    auto self = shared_from_this();
    auto action = action_;
    action();
    return true;
}

std::string BarButtonItem::caption() const {
    if (!title_.empty()) return title_;
    // A system item's word in the device's language (each key is the English word).
    switch (systemItem_) {
        case SystemItem::done: return StringTable::text("Done");
        case SystemItem::cancel: return StringTable::text("Cancel");
        case SystemItem::edit: return StringTable::text("Edit");
        case SystemItem::save: return StringTable::text("Save");
        case SystemItem::add: return "+";
        case SystemItem::close: return StringTable::text("Close");
        // Spaces and items without a system kind have no word and go on to the label below.
        default: break;
    }
    // The label is preferred to the image's name; with neither, the caption is empty.
    if (!accessibilityLabel_.empty()) return accessibilityLabel_;
    return image_ ? image_->name : std::string();
}

} // namespace platform
