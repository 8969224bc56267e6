/*
 * Keeps a tree of views in which a parent owns its subviews through shared pointers and each child
 * points back with a raw pointer. Insertion and detaching keep both directions in step, then mark
 * the parent for layout and report a change. Changes that need drawing reach setNeedsDisplay,
 * which stamps revisions up to the root and notifies UIUpdates. Layout, measuring, searching and
 * the accessibility transcript walk down the tree, while window and controller lookups walk up.
 * The first responder is a single slot shared by all views.
 */
#include "Platform/UI/View.hpp"

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/KeyedArchive.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/Window.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>

namespace platform {

namespace {
constexpr const char* kFrameKey = "frame";
constexpr const char* kBackgroundColorKey = "backgroundColor";

// Checking both the length and every item lets callers index the array and call get<double>()
// without an exception.
bool isNumberArray(const nlohmann::json& value, std::size_t size) {
    if (!value.is_array() || value.size() != size) {
        return false;
    }
    for (const auto& item : value) {
        if (!item.is_number()) {
            return false;
        }
    }
    return true;
}

std::weak_ptr<View>& firstResponderSlot() {
    // Weak, so being first responder does not keep a view alive; once the view is destroyed the
    // slot reads as null.
    static std::weak_ptr<View>* slot = new std::weak_ptr<View>;
    return *slot;
}
} // namespace

View::View(Rect frame) : frame_(frame) {}

View::~View() {
    // A subview may outlive its parent when someone else holds it, so its raw back pointer must be
    // cleared here.
    for (auto& child : subviews_) {
        child->superview_ = nullptr;
    }
}

// --- Hierarchy -------------------------------------------------------------

void View::addSubview(const std::shared_ptr<View>& view) { insertSubview(view, subviews_.size()); }

void View::insertSubview(const std::shared_ptr<View>& view, std::size_t index) {
    // isDescendant counts the view itself and walks upward, so this refuses any ancestor.
    // Accepting one would close a loop of owning pointers and make the upward walks endless.
    if (!view || view.get() == this || isDescendant(*view)) {
        return;  // a view cannot contain itself or an ancestor
    }
    // The argument may be a reference to an element of a subviews_ vector, which the erase below
    // would invalidate. This copy also keeps the view alive while no parent holds it.
    auto keep = view;
    if (keep->superview_ == this) {
        auto it = std::find(subviews_.begin(), subviews_.end(), keep);
        const auto current = static_cast<std::size_t>(it - subviews_.begin());
        subviews_.erase(it);
        // The index counts positions before the removal, so it drops by one when the view stood
        // earlier. With A, B, C, moving A to index 2 leaves B, C after the erase, and inserting at
        // 1 gives B, A, C.
        if (index > current) {
            --index;
        }
    } else {
        // Detaches without calling didMoveToSuperview, so a move between parents reports once, at
        // the end, with the new parent set.
        keep->detachFromSuperview();
    }
    // An index past the end appends.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<long>(index), keep);
    keep->superview_ = this;
    structureChanged();
    keep->didMoveToSuperview();
}

void View::detachFromSuperview() {
    View* parent = superview_;
    if (!parent) {
        return;
    }
    // The parent's list may hold the last reference, and the members used below must survive the
    // erase.
    auto self = shared_from_this();
    // Called while the view is still attached, so the parent can still find it among its subviews.
    parent->willRemoveSubview(*this);
    // A view is among its superview's subviews once; searched from the top,
    // so that emptying a view from its last subview on is linear.
    auto& siblings = parent->subviews_;
    if (auto it = std::find(siblings.rbegin(), siblings.rend(), self); it != siblings.rend()) {
        // A reverse iterator's base is one element further on, so stepping first gives the forward
        // iterator of the match. For C in A, B, C, base() of the match is the end, and base() of
        // the next one is C.
        siblings.erase(std::next(it).base());
    }
    superview_ = nullptr;
    parent->structureChanged();
    // A responder inside a detached subtree would otherwise keep the focus outside the tree. The
    // subtree's own links are intact, so the ancestor test still works here.
    if (isFirstResponder() || (currentFirstResponder() && currentFirstResponder()->isDescendant(*this))) {
        endEditing(true);
    }
}

void View::removeFromSuperview() {
    if (superview_ == nullptr) {
        return;
    }
    // Keeps the view alive through didMoveToSuperview, even if the parent held the last reference.
    auto self = shared_from_this();
    detachFromSuperview();
    didMoveToSuperview();
}

void View::bringSubviewToFront(const std::shared_ptr<View>& view) {
    // Without this test insertSubview would adopt a view that belongs to another parent. The index
    // refers to the list before the move, and insertSubview corrects it.
    if (view && view->isSubviewOf(*this)) {
        insertSubview(view, subviews_.size());
    }
}

void View::sendSubviewToBack(const std::shared_ptr<View>& view) {
    if (view && view->isSubviewOf(*this)) {
        insertSubview(view, 0);
    }
}

// A view counts as its own descendant, which insertSubview and endEditing both rely on.
bool View::isDescendant(const View& ancestor) const {
    for (auto view = this; view != nullptr;) {
        if (view == &ancestor) {
            return true;
        }
        view = view->superview_;
    }
    return false;
}

std::shared_ptr<Window> View::window() const {
    for (const View* view = this; view != nullptr; view = view->superview_) {
        if (auto window = dynamic_cast<const Window*>(view)) {
            // The raw pointer is turned back into shared ownership, so a window that no shared
            // pointer owns any longer gives null.
            auto owned = window->weak_from_this().lock();
            return std::const_pointer_cast<Window>(std::static_pointer_cast<const Window>(owned));
        }
    }
    return nullptr;
}

std::shared_ptr<ViewController> View::parentViewController() const {
    for (const View* view = this; view != nullptr; view = view->superview_) {
        // A view without a live owner is passed over, so the result is the controller of the
        // nearest ancestor that has one, starting with this view.
        if (auto owner = view->owner_.lock()) return owner;
    }
    return nullptr;
}

std::shared_ptr<View> View::findView(const std::function<bool(const View&)>& predicate) {
    // Tests the view before its subviews, depth first and in subview order, so the first match
    // wins when tags or identifiers repeat.
    if (predicate(*this)) {
        return shared_from_this();
    }
    for (const auto& child : subviews_) {
        if (auto found = child->findView(predicate)) {
            return found;
        }
    }
    return nullptr;
}

std::shared_ptr<View> View::viewWithAccessibilityIdentifier(const std::string& identifier) {
    return findView([&](const View& v) { return v.accessibilityIdentifier() == identifier; });
}

std::shared_ptr<View> View::viewWithTag(int tag) {
    return findView([&](const View& v) { return v.tag() == tag; });
}

// --- Appearance ------------------------------------------------------------

void View::setFrame(Rect frame) { assign(frame_, frame); }
void View::setHidden(bool hidden) { assign(hidden_, hidden); }

void View::setAlpha(double alpha) {
    // Comparisons with NaN are false, so clamp would let it through; it is treated as opaque
    // instead. Other values are limited, for example 1.5 becomes 1.
    if (std::isnan(alpha)) {
        alpha = 1.0;
    }
    assign(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void View::setBackgroundColor(std::optional<Color> color) { assign(backgroundColor_, color); }
void View::setTintColor(std::optional<Color> color) { assign(tintColor_, color); }
// The argument order matters: std::max returns its first argument when the comparison fails, so
// NaN as well as negative input becomes 0.
void View::setCornerRadius(double radius) { assign(cornerRadius_, std::max(0.0, radius)); }
void View::setBorderWidth(double width) { assign(borderWidth_, std::max(0.0, width)); }
void View::setBorderColor(std::optional<Color> color) { assign(borderColor_, color); }
void View::setShadow(bool shadow) { assign(shadow_, shadow); }
void View::setClipsToBounds(bool clips) { assign(clipsToBounds_, clips); }
void View::setCentredInSuperview(bool centred) { assign(centredInSuperview_, centred); }
void View::setUserInteractionEnabled(bool enabled) { assign(userInteractionEnabled_, enabled); }
void View::setBlocksInteractionBelow(bool blocks) { assign(blocksInteractionBelow_, blocks); }
// Stored directly, without asking for a redraw; the accessibility identifier is handled the same
// way.
void View::setTag(int tag) { tag_ = tag; }

// --- Accessibility ---------------------------------------------------------

void View::setIsAccessibilityElement(bool value) {
    // An unchanged value returns early, because a change marks every view in the subtree.
    if (accessibilityElement_ == value) return;
    accessibilityElement_ = value;
    subtreeNameChanged();
}

void View::setAccessibilityLabel(std::string label) {
    if (accessibilityLabel_ == label) return;
    accessibilityLabel_ = std::move(label);
    subtreeNameChanged();
}

void View::subtreeNameChanged() {
    // The views inside are said by the name of the nearest element above them
    // (AccessibleName): they change with it.
    setNeedsDisplay();
    for (const auto& child : subviews_) {
        if (child) child->subtreeNameChanged();
    }
}
void View::setAccessibilityValue(std::string value) { assign(accessibilityValue_, std::move(value)); }
void View::setAccessibilityHint(std::string hint) { assign(accessibilityHint_, std::move(hint)); }
void View::setAccessibilityIdentifier(std::string identifier) { accessibilityIdentifier_ = std::move(identifier); }
void View::setAccessibilityTraits(std::uint32_t traits) { assign(accessibilityTraits_, traits); }
void View::setAccessibilityElementsHidden(bool hidden) { assign(accessibilityElementsHidden_, hidden); }
void View::setShouldGroupAccessibilityChildren(bool group) { assign(groupAccessibilityChildren_, group); }

std::vector<std::shared_ptr<View>> View::accessibilityElements() const {
    std::vector<std::shared_ptr<View>> result;
    // The list holds weak references, so views destroyed since it was set drop out here.
    for (const auto& weak : accessibilityElements_) {
        if (auto view = weak.lock()) {
            result.push_back(view);
        }
    }
    return result;
}

void View::setAccessibilityElements(const std::vector<std::shared_ptr<View>>& elements) {
    accessibilityElements_.assign(elements.begin(), elements.end());
    setNeedsDisplay();
}

std::string View::spokenText() const {
    std::string text = accessibilityLabel_;
    if (!accessibilityValue_.empty()) {
        // Label "Volume" with value "50%" reads "Volume, 50%"; without a label the value stands
        // alone.
        text += text.empty() ? accessibilityValue_ : ", " + accessibilityValue_;
    }
    return text;
}

std::vector<std::string> View::accessibilityTranscript() const {
    std::vector<std::string> lines;
    // Returning here leaves out the whole subtree, not just this view's own text.
    if (hidden_ || accessibilityElementsHidden_) {
        return lines;
    }
    if (accessibilityElement_) {
        auto text = spokenText();
        if (!text.empty()) {
            lines.push_back(text);
        }
        return lines;  // an element hides its subviews from the reader
    }
    auto ordered = accessibilityElements();
    // An explicit element list replaces the subviews and sets the reading order. If it is empty,
    // or all its views are gone, the subviews are read in their own order.
    if (ordered.empty()) {
        ordered = subviews_;
    }
    std::vector<std::string> inner;
    for (const auto& child : ordered) {
        auto childLines = child->accessibilityTranscript();
        inner.insert(inner.end(), childLines.begin(), childLines.end());
    }
    // Grouping turns the inner lines into one, so "Name" and "Ann" become "Name, Ann". Without it
    // they stay separate lines.
    if (groupAccessibilityChildren_ && !inner.empty()) {
        std::string joined;
        for (const auto& line : inner) {
            joined += joined.empty() ? line : ", " + line;
        }
        lines.push_back(joined);
    } else {
        lines = std::move(inner);
    }
    return lines;
}

// --- Layout ----------------------------------------------------------------

void View::setLayoutHints(LayoutHints hints) { assign(layoutHints_, std::move(hints)); }

void View::setFixedHeight(std::optional<double> height) {
    // Changes one field in a copy and passes the whole set through setLayoutHints, as the other
    // hint setters below do, so they share one path for reporting a change.
    auto hints = layoutHints_;
    hints.height = height;
    setLayoutHints(hints);
}

void View::setMinimumHeight(std::optional<double> height) {
    auto hints = layoutHints_;
    hints.minimumHeight = height;
    setLayoutHints(hints);
}

void View::setFixedWidth(std::optional<double> width) {
    auto hints = layoutHints_;
    hints.width = width;
    setLayoutHints(hints);
}

void View::setHugsWidth(bool hugs) {
    auto hints = layoutHints_;
    hints.hugsWidth = hugs;
    setLayoutHints(hints);
}

void View::setLayoutMargins(EdgeInsets margins) {
    auto hints = layoutHints_;
    hints.margins = margins;
    setLayoutHints(hints);
}

double View::fittingHeight(double width) const {
    if (hidden_) {
        return 0.0;
    }
    // A fixed height replaces the measured one, but the minimum still applies to it: height 30
    // with minimum 44 gives 44. A hidden view takes no height, whatever its hints.
    double height = layoutHints_.height ? *layoutHints_.height : contentFittingHeight(width);
    if (layoutHints_.minimumHeight) {
        height = std::max(height, *layoutHints_.minimumHeight);
    }
    return height;
}

double View::contentFittingHeight(double width) const {
    const auto& m = layoutHints_.margins;
    // Margins narrow the width the content is measured at and are added back to the height. At
    // width 100 with margins of 10 on each side, the content is measured at 80, and a content
    // height of 40 gives 60.
    return contentHeight(std::max(0.0, width - m.left - m.right)) + m.top + m.bottom;
}

double View::contentHeight(double width) const {
    // Subviews are measured as if they overlap, so the tallest decides the height and a view
    // without subviews has none.
    double tallest = 0.0;
    for (const auto& child : subviews_) {
        tallest = std::max(tallest, child->fittingHeight(width));
    }
    return tallest;
}

void View::invalidateIntrinsicContentSize() {
    ++intrinsicSizeInvalidations_;
    setNeedsDisplay();
}

void View::layoutOwnSubviewsIfNeeded() {
    if (needsLayout_) {
        // Cleared before the call, so a structure change made inside layoutSubviews marks the view
        // again instead of being wiped out afterwards.
        needsLayout_ = false;
        layoutSubviews();
    }
}

void View::layoutIfNeeded() {
    layoutOwnSubviewsIfNeeded();
    // Iterates over a copy because laying out a child may add or remove subviews here. The parent
    // goes first, so children it adds or resizes are laid out in the same pass.
    for (const auto& child : std::vector<std::shared_ptr<View>>(subviews_)) {
        child->layoutIfNeeded();
    }
}

// --- Gestures and editing ---------------------------------------------------

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    if (!recognizer) {
        return;
    }
    // A recognizer belongs to one view at a time, so it leaves its previous view first. That
    // removal resets its back reference, which is why the new one is set last.
    if (auto previous = recognizer->view(); previous && previous.get() != this) {
        previous->removeGestureRecognizer(recognizer);
    }
    // Adding the same recognizer twice keeps a single entry.
    if (std::find(gestures_.begin(), gestures_.end(), recognizer) == gestures_.end()) {
        gestures_.push_back(recognizer);
    }
    recognizer->view_ = weak_from_this();
}

void View::removeGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer) {
    auto it = std::find(gestures_.begin(), gestures_.end(), recognizer);
    // A recognizer that is not attached here keeps its link to whichever view it belongs to.
    if (it != gestures_.end()) {
        (*it)->view_.reset();
        gestures_.erase(it);
    }
}

bool View::endEditing(bool force) {
    auto responder = currentFirstResponder();
    // Nothing being edited inside this view counts as success, and a responder elsewhere is left
    // alone.
    if (!responder || !responder->isDescendant(*this)) {
        return true;
    }
    bool resigned = responder->resignFirstResponder();
    // The responder may refuse to resign. With force the slot is cleared anyway, so false is
    // returned only for an unforced refusal.
    if (!resigned && force) {
        setCurrentFirstResponder(nullptr);
        resigned = true;
    }
    return resigned;
}

bool View::isFirstResponder() const { return firstResponderSlot().lock().get() == this; }

std::shared_ptr<View> View::currentFirstResponder() { return firstResponderSlot().lock(); }

void View::setCurrentFirstResponder(const std::shared_ptr<View>& view) { firstResponderSlot() = view; }

void View::animate(double, const std::function<void()>& animations, std::function<void(bool)> completion) {
    // The duration is ignored: changes apply at once, and the completion is queued on the main
    // queue, so it runs after this call instead of inside it.
    if (animations) {
        animations();
    }
    if (completion) {
        DispatchQueue::main()->async([completion = std::move(completion)] { completion(true); });
    }
}

// --- Change tracking -------------------------------------------------------

void View::setNeedsDisplay() {
    // One revision goes to the view and to subtreeRevision_ of every ancestor. If a leaf gets 7,
    // its parent and the root show 7 for their subtrees while its siblings keep their older
    // numbers, so comparing numbers finds the changed branch.
    const auto revision = UIUpdates::nextRevision();
    revision_ = revision;
    for (View* view = this; view != nullptr;) {
        view->subtreeRevision_ = revision;
        view = view->superview_;
    }
    UIUpdates::noteChange();
}

void View::structureChanged() {
    // Only the view whose list changed needs a new layout; its ancestors just receive the new
    // revision.
    needsLayout_ = true;
    setNeedsDisplay();
}

// --- Archive ---------------------------------------------------------------

nlohmann::json View::colorToJson(const Color& color) {
    return nlohmann::json::array({color.red, color.green, color.blue, color.alpha});
}

std::optional<Color> View::colorFromJson(const nlohmann::json& value) {
    if (!isNumberArray(value, 4)) {
        return std::nullopt;
    }
    return Color{value[0].get<double>(), value[1].get<double>(), value[2].get<double>(), value[3].get<double>()};
}

void View::encode(KeyedArchive& archive) const {
    archive.encodeObject(kFrameKey, nlohmann::json::array({frame_.x, frame_.y, frame_.width, frame_.height}));
    // A view without a background colour writes no key, which decode treats as absent. Subviews
    // are not written here.
    if (backgroundColor_) {
        archive.encodeObject(kBackgroundColorKey, colorToJson(*backgroundColor_));
    }
}

bool View::decode(const KeyedArchive& archive) {
    // An absent key leaves the current value alone, while one that is present but malformed makes
    // decode return false.
    if (auto frame = archive.decodeObject(kFrameKey)) {
        if (!isNumberArray(*frame, 4)) {
            return false;
        }
        frame_ = Rect{(*frame)[0].get<double>(), (*frame)[1].get<double>(), (*frame)[2].get<double>(),
                      (*frame)[3].get<double>()};
    }
    if (auto color = archive.decodeObject(kBackgroundColorKey)) {
        backgroundColor_ = colorFromJson(*color);
        if (!backgroundColor_) {
            return false;
        }
    }
    return true;
}

// Based on the address, so it identifies the object, and two views with equal contents are still
// different.
std::size_t View::hash() const { return std::hash<const View*>{}(this); }

} // namespace platform
