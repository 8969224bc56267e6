#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class GestureRecognizer;
class KeyedArchive;
class ViewController;
class Window;

// What assistive technology is told about a view.
struct AccessibilityTraits {
    static constexpr std::uint32_t none = 0;
    static constexpr std::uint32_t button = 1u << 0;
    static constexpr std::uint32_t link = 1u << 1;
    static constexpr std::uint32_t header = 1u << 2;
    static constexpr std::uint32_t selected = 1u << 3;
    static constexpr std::uint32_t notEnabled = 1u << 4;
    static constexpr std::uint32_t staticText = 1u << 5;
    static constexpr std::uint32_t image = 1u << 6;
    static constexpr std::uint32_t adjustable = 1u << 7;
    // A card or row that opens and closes; with `expanded` while it is open.
    static constexpr std::uint32_t expandable = 1u << 8;
    static constexpr std::uint32_t expanded = 1u << 9;
    // One of the options a person picks one of (a delivery option, a plan, an
    // answer); with `selected` while it is the one picked.
    static constexpr std::uint32_t choice = 1u << 10;
    // A button that stays on or off (a store locator's filter): on while the control is selected.
    static constexpr std::uint32_t toggle = 1u << 11;
    // A line to read that the keyboard reaches all the same (a line of a
    // conversation): a stop said by its label, which nothing acts on.
    static constexpr std::uint32_t readByKeys = 1u << 12;
};

// Simple layout hints a renderer honours: fixed or minimum sizes and inner margins.
struct LayoutHints {
    std::optional<double> height{};
    std::optional<double> minimumHeight{};
    std::optional<double> width{};
    std::optional<double> minimumWidth{};
    // In a row, as wide as its content and never wider: the room a wide
    // window gives the row goes to the others (a button beside a title, a
    // unit beside its figures).
    bool hugsWidth = false;
    EdgeInsets margins{};

    friend bool operator==(const LayoutHints&, const LayoutHints&) = default;
};

// A headless view: the state a renderer shows. Views live on the main thread.
// Every change of visible state bumps the view's revision and the subtree
// revision of the view and its ancestors, so a renderer can skip what did not change.
class View : public std::enable_shared_from_this<View> {
public:
    explicit View(Rect frame = {});
    virtual ~View();

    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // --- Hierarchy -------------------------------------------------------
    // Nothing while the superview is still being constructed.
    std::shared_ptr<View> superview() const { return superview_ ? superview_->weak_from_this().lock() : nullptr; }
    // True when `parent` is this view's superview (also while `parent` is being constructed).
    bool isSubviewOf(const View& parent) const { return superview_ == &parent; }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    // Moves the view here from any other superview; appended on top.
    void addSubview(const std::shared_ptr<View>& view);
    // Inserts at `index` (clamped to the end).
    void insertSubview(const std::shared_ptr<View>& view, std::size_t index);
    void removeFromSuperview();
    void bringSubviewToFront(const std::shared_ptr<View>& view);
    void sendSubviewToBack(const std::shared_ptr<View>& view);
    bool isDescendant(const View& ancestor) const;
    // The window this view is shown in, if any.
    std::shared_ptr<Window> window() const;
    // The screen whose own view this is, if any.
    std::shared_ptr<ViewController> owningViewController() const { return owner_.lock(); }
    // The screen nearest up the tree that owns a view (this one's, or an ancestor's).
    std::shared_ptr<ViewController> parentViewController() const;
    void setOwningViewController(const std::shared_ptr<ViewController>& owner) { owner_ = owner; }
    // Depth-first search of the subtree (this view included).
    std::shared_ptr<View> findView(const std::function<bool(const View&)>& predicate);
    std::shared_ptr<View> viewWithAccessibilityIdentifier(const std::string& identifier);
    std::shared_ptr<View> viewWithTag(int tag);

    // --- Appearance ------------------------------------------------------
    Rect frame() const { return frame_; }
    void setFrame(Rect frame);

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden);
    double alpha() const { return alpha_; }
    // Clamped to 0..1 (NaN reads as 1).
    void setAlpha(double alpha);
    // Empty: no background of its own.
    std::optional<Color> backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::optional<Color> color);
    std::optional<Color> tintColor() const { return tintColor_; }
    void setTintColor(std::optional<Color> color);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    double borderWidth() const { return borderWidth_; }
    void setBorderWidth(double width);
    std::optional<Color> borderColor() const { return borderColor_; }
    void setBorderColor(std::optional<Color> color);
    // A card shadow; the renderer draws it as it can.
    bool hasShadow() const { return shadow_; }
    void setShadow(bool shadow);
    bool clipsToBounds() const { return clipsToBounds_; }
    void setClipsToBounds(bool clips);
    // A stack's subview that is not arranged, drawn at its frame's size centred
    // on the stack (a pulse over a control whose place only the renderer knows)
    // rather than at its frame's origin.
    bool isCentredInSuperview() const { return centredInSuperview_; }
    void setCentredInSuperview(bool centred);
    // Whether the view and its subviews take taps and typing.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled);
    // A view that refuses touches to whatever lies below it (a blocking overlay, a modal screen).
    bool blocksInteractionBelow() const { return blocksInteractionBelow_; }
    void setBlocksInteractionBelow(bool blocks);

    int tag() const { return tag_; }
    void setTag(int tag);
    // Any value the owner attaches (an option's identifier, a row's model).
    std::any& bindingData() { return bindingData_; }
    const std::any& bindingData() const { return bindingData_; }
    void setBindingData(std::any data) { bindingData_ = std::move(data); }

    // --- Accessibility ---------------------------------------------------
    bool isAccessibilityElement() const { return accessibilityElement_; }
    // Overridable: a view may stay one element whatever its owner asks.
    virtual void setIsAccessibilityElement(bool value);
    const std::string& accessibilityLabel() const { return accessibilityLabel_; }
    void setAccessibilityLabel(std::string label);
    const std::string& accessibilityValue() const { return accessibilityValue_; }
    void setAccessibilityValue(std::string value);
    const std::string& accessibilityHint() const { return accessibilityHint_; }
    void setAccessibilityHint(std::string hint);
    const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
    void setAccessibilityIdentifier(std::string identifier);
    std::uint32_t accessibilityTraits() const { return accessibilityTraits_; }
    void setAccessibilityTraits(std::uint32_t traits);
    bool accessibilityElementsHidden() const { return accessibilityElementsHidden_; }
    void setAccessibilityElementsHidden(bool hidden);
    bool shouldGroupAccessibilityChildren() const { return groupAccessibilityChildren_; }
    void setShouldGroupAccessibilityChildren(bool group);
    // An explicit reading order of the view's elements; empty: subview order.
    std::vector<std::shared_ptr<View>> accessibilityElements() const;
    void setAccessibilityElements(const std::vector<std::shared_ptr<View>>& elements);
    // The label spoken for this view: its own label, else what its kind shows.
    virtual std::string spokenText() const;
    // The spoken texts of the subtree in reading order (elements only).
    std::vector<std::string> accessibilityTranscript() const;
    // An adjustable element's step up and step down (a swipe up or down of the
    // screen reader, an arrow key in the window); nothing by default.
    virtual void accessibilityIncrement() {}
    virtual void accessibilityDecrement() {}

    // --- Layout ----------------------------------------------------------
    const LayoutHints& layoutHints() const { return layoutHints_; }
    void setLayoutHints(LayoutHints hints);
    void setFixedHeight(std::optional<double> height);
    void setMinimumHeight(std::optional<double> height);
    void setFixedWidth(std::optional<double> width);
    void setHugsWidth(bool hugs);
    void setLayoutMargins(EdgeInsets margins);
    // The height the view wants at `width` (0 for a hidden view).
    double fittingHeight(double width) const;
    // The height its content wants at `width`, margins included, whatever
    // height the view is given: the height the content alone sizes it to.
    double contentFittingHeight(double width) const;
    void invalidateIntrinsicContentSize();
    int intrinsicContentSizeInvalidations() const { return intrinsicSizeInvalidations_; }
    void setNeedsLayout() { needsLayout_ = true; }
    // Runs layoutSubviews() when a layout is pending, here and below.
    void layoutIfNeeded();
    // Runs this view's own pending layoutSubviews() only (a renderer that
    // visits every view it draws).
    void layoutOwnSubviewsIfNeeded();

    // --- Gestures and editing --------------------------------------------
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return gestures_; }
    // Ends editing of any text input in the subtree (the keyboard goes away).
    bool endEditing(bool force = true);
    virtual bool canBecomeFirstResponder() const { return false; }
    // What the view shows instead of the keyboard while it has the focus (a
    // picker), and above it (a toolbar); nothing by default.
    virtual std::shared_ptr<View> inputView() const { return nullptr; }
    virtual std::shared_ptr<View> inputAccessoryView() const { return nullptr; }
    virtual bool resignFirstResponder() { return true; }
    bool isFirstResponder() const;
    // The one view that has keyboard focus, if any.
    static std::shared_ptr<View> currentFirstResponder();

    // Animation: the changes apply at once; the completion runs on the next
    // turn of the main queue with `finished` true.
    static void animate(double duration, const std::function<void()>& animations,
                        std::function<void(bool)> completion = {});

    // --- Change tracking ---------------------------------------------------
    std::uint64_t revision() const { return revision_; }
    std::uint64_t subtreeRevision() const { return subtreeRevision_; }
    // Marks the view's visible state as changed.
    void setNeedsDisplay();

    // --- Archive and life cycle -----------------------------------------
    // Called after a view read from an archive has received its designer-set values.
    virtual void awakeFromNib() {}
    // Called before the interface designer renders the view.
    virtual void prepareForInterfaceBuilder() {}
    virtual void encode(KeyedArchive& archive) const;
    // Reads what encode() stores; false when the archive holds a malformed value.
    virtual bool decode(const KeyedArchive& archive);

    // The identity hash of the object.
    std::size_t hash() const;

protected:
    static nlohmann::json colorToJson(const Color& color);
    static std::optional<Color> colorFromJson(const nlohmann::json& value);

    // Height the view's own content wants (no hints, no margins); the default
    // stacks nothing and takes the tallest subview.
    virtual double contentHeight(double width) const;
    virtual void layoutSubviews() {}
    virtual void didMoveToSuperview() {}
    // Called on the superview just before `subview` leaves it (removed, or
    // moved to another superview).
    virtual void willRemoveSubview(View& /*subview*/) {}
    // Sets a field and marks the change when the value differs.
    template <typename T, typename U>
    void assign(T& field, U&& value) {
        if (!(field == value)) {
            field = std::forward<U>(value);
            setNeedsDisplay();
        }
    }
    void structureChanged();
    // Marks this view and every view inside it changed: their spoken names follow this one's.
    void subtreeNameChanged();
    // Records (or clears, with nullptr) the view with keyboard focus.
    static void setCurrentFirstResponder(const std::shared_ptr<View>& view);

private:
    void detachFromSuperview();

    // The parent owns its subviews and clears this pointer when it goes, so a
    // raw link is safe; it also works for subviews added in a constructor.
    View* superview_ = nullptr;
    std::weak_ptr<ViewController> owner_;
    std::vector<std::shared_ptr<View>> subviews_;
    Rect frame_;
    bool hidden_ = false;
    double alpha_ = 1.0;
    std::optional<Color> backgroundColor_;
    std::optional<Color> tintColor_;
    double cornerRadius_ = 0.0;
    double borderWidth_ = 0.0;
    std::optional<Color> borderColor_;
    bool shadow_ = false;
    bool clipsToBounds_ = false;
    bool centredInSuperview_ = false;
    bool userInteractionEnabled_ = true;
    bool blocksInteractionBelow_ = false;
    int tag_ = 0;
    std::any bindingData_;
    bool accessibilityElement_ = false;
    std::string accessibilityLabel_;
    std::string accessibilityValue_;
    std::string accessibilityHint_;
    std::string accessibilityIdentifier_;
    std::uint32_t accessibilityTraits_ = AccessibilityTraits::none;
    bool accessibilityElementsHidden_ = false;
    bool groupAccessibilityChildren_ = false;
    std::vector<std::weak_ptr<View>> accessibilityElements_;
    LayoutHints layoutHints_;
    int intrinsicSizeInvalidations_ = 0;
    bool needsLayout_ = true;
    std::vector<std::shared_ptr<GestureRecognizer>> gestures_;
    std::uint64_t revision_ = 0;
    std::uint64_t subtreeRevision_ = 0;
};

} // namespace platform
