/*
 * Stacks a tappable header row above a body that can be shown or hidden. A tap goes to
 * headerTapped(), which either toggles the body and then tells the delegate, or only tells the
 * delegate when the decision is left to it. The child views are built by make() or by the first
 * setter that needs them. The arrow and the header's accessibility traits are worked out again
 * from the stored flags after a change.
 */
#include "VeltroUICommon/Views/ExpandableView.hpp"

#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/ImageView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltroui {

// The children are not built here because weak_from_this() gives an empty pointer until a
// shared_ptr owns the view, and the header tap would then do nothing.
ExpandableView::ExpandableView() { setAxis(Axis::vertical); }

std::shared_ptr<ExpandableView> ExpandableView::make(std::string id) {
    auto view = std::make_shared<ExpandableView>();
    view->id_ = std::move(id);
    view->build();
    return view;
}

void ExpandableView::build() {
    setBackgroundColor(Colors::appWhiteColor());
    auto headerRow = std::make_shared<platform::StackView>();
    headerRow->setAxis(Axis::horizontal);
    header_ = std::make_shared<platform::StackView>();
    header_->setAxis(Axis::vertical);
    arrow_ = std::make_shared<platform::ImageView>();
    arrow_->setImageNamed(kArrowDownImage);
    headerRow->addArrangedSubview(header_);
    headerRow->addArrangedSubview(arrow_);
    // The view owns the recogniser, so a strong pointer in its handler would form a cycle and keep
    // both alive for good.
    std::weak_ptr<platform::View> weak = weak_from_this();
    headerTap_ = std::make_shared<platform::TapGestureRecognizer>([weak](auto&) {
        if (auto self = std::static_pointer_cast<ExpandableView>(weak.lock())) self->headerTapped();
    });
    headerTap_->setEnabled(expandable_);
    headerRow->addGestureRecognizer(headerTap_);
    headerRow_ = headerRow;
    headerRow->setAccessibilityTraits(headerTraits());
    body_ = std::make_shared<platform::StackView>();
    body_->setAxis(Axis::vertical);
    body_->setHidden(true);
    addArrangedSubview(headerRow);
    addArrangedSubview(body_);
}

void ExpandableView::addHeaderView(const std::shared_ptr<platform::View>& view) {
    if (!header_) build();
    if (view) header_->addArrangedSubview(view);
}

void ExpandableView::addBodyView(const std::shared_ptr<platform::View>& view) {
    if (!header_) build();
    if (view) body_->addArrangedSubview(view);
}

// Does not tell the delegate; only a toggle or a tap does. A delegate can therefore call this from
// its callback without being called again.
void ExpandableView::setExpanded(bool expanded) {
    if (!header_) build();
    // Stored first, since the arrow and the header traits below are both read from it.
    expanded_ = expanded;
    body_->setHidden(!expanded);
    showExpandControl();
    setAccessibilityValue(expanded ? "expanded" : "collapsed");
    if (headerRow_) headerRow_->setAccessibilityTraits(headerTraits());
}

void ExpandableView::setExpandable(bool expandable) {
    if (!header_) build();
    // Closes the body before the arrow and the tap go away, so it is not left open with no control
    // to close it.
    if (!expandable && expanded_) setExpanded(false);
    expandable_ = expandable;
    arrow_->setHidden(!expandable);
    // A header that opens nothing answers no tap, so the keyboard passes it by.
    if (headerTap_ && headerTap_->isEnabled() != expandable) {
        headerTap_->setEnabled(expandable);
        headerRow_->setNeedsDisplay();
    }
    if (headerRow_) headerRow_->setAccessibilityTraits(headerTraits());
}

// The header is the button that opens and closes the body, and says whether it is open.
std::uint32_t ExpandableView::headerTraits() const {
    using Traits = platform::AccessibilityTraits;
    if (!expandable_) return Traits::none;
    return Traits::button | Traits::expandable | (expanded_ ? Traits::expanded : Traits::none);
}

void ExpandableView::setIconName(std::string name) {
    if (!header_) build();
    iconName_ = std::move(name);
    showExpandControl();
}

void ExpandableView::showExpandControl() {
    // A custom icon wins in both states; with an empty name the arrow points up when expanded and
    // down when collapsed.
    arrow_->setImageNamed(!iconName_.empty() ? iconName_ : expanded_ ? kArrowUpImage : kArrowDownImage);
}

void ExpandableView::toggle() {
    if (!expandable_) return;
    // Keeps the view alive to the end of the method even if the delegate drops the last other
    // reference to it.
    auto self = shared_from_this();
    setExpanded(!expanded_);
    // Called after the change, so the delegate sees the new state.
    if (auto d = delegate()) d->selectedExpandableView(id_, *this);
}

void ExpandableView::headerTapped() {
    if (!expandable_) return;
    if (!delegateDecides_) {
        toggle();
        return;
    }
    // The body stays as it is here; the delegate opens or closes it with setExpanded() if it
    // chooses to.
    auto self = shared_from_this();
    if (auto d = delegate()) d->selectedExpandableView(id_, *this);
}

} // namespace veltroui
