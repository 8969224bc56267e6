/*
 * Describes a bar button as a shared object that carries its look, its state and a callback. An
 * owner creates it through a factory, adjusts it with the setters, and a bar reads the caption and
 * calls trigger on a tap.
 */
#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Image.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A forward declaration is enough, as the view is held only through a shared_ptr.
class View;

// A button of a navigation bar or toolbar.
class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
    // Chosen at construction; there is no setter for it.
    enum class Style { plain, done };
    enum class SystemItem { none, done, cancel, edit, save, add, flexibleSpace, fixedSpace, close };
    using Action = std::function<void()>;

    // The defaults let make_shared build an item with no arguments, as the custom view form does.
    BarButtonItem(std::string title = {}, Style style = Style::plain, Action action = {});
    static std::shared_ptr<BarButtonItem> withTitle(std::string title, Action action, Style style = Style::plain);
    static std::shared_ptr<BarButtonItem> withImage(Image image, Action action);
    static std::shared_ptr<BarButtonItem> system(SystemItem item, Action action = {});
    static std::shared_ptr<BarButtonItem> withCustomView(std::shared_ptr<View> view);

    const std::string& title() const { return title_; }
    void setTitle(std::string title);
    const std::optional<Image>& image() const { return image_; }
    void setImage(std::optional<Image> image);
    Style style() const { return style_; }
    SystemItem systemItem() const { return systemItem_; }
    std::shared_ptr<View> customView() const { return customView_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    std::optional<Color> tintColor() const { return tintColor_; }
    void setTintColor(std::optional<Color> color);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier) { accessibilityIdentifier_ = std::move(identifier); }

    // Takes effect from the next trigger; a call already running keeps its own copy. An empty
    // function makes trigger return false.
    void setAction(Action action) { action_ = std::move(action); }
    bool hasAction() const { return static_cast<bool>(action_); }
    // What a tap does: the action, when enabled. False when nothing ran.
    bool trigger();
    // The caption a renderer shows: title, else the system item's word, else the image's name.
    std::string caption() const;

private:
    std::string title_;
    std::optional<Image> image_;
    // Has no initializer of its own, so a constructor has to set it.
    Style style_;
    SystemItem systemItem_ = SystemItem::none;
    std::shared_ptr<View> customView_;
    bool enabled_ = true;
    // Absent means the item sets no tint of its own.
    std::optional<Color> tintColor_;
    int tag_ = 0;
    std::string accessibilityLabel_;
    std::string accessibilityIdentifier_;
    Action action_;
};

} // namespace platform
