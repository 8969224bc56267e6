#include "CorvanaApp/Carrier/Presentation/Utils/ExpandingView.hpp"

namespace veltro {

void ExpandingView::setExpanded(bool expanded) {
    expanded_ = expanded;
    updateHeight();
}

void ExpandingView::awakeFromNib() {
    View::awakeFromNib();
    setClipsToBounds(true);
    updateHeight();
}

// The zero-height rule is a fixed height of 0 in the view's layout hints (the
// view layer has no constraints); the hint it replaced comes back with the
// expansion, so a second collapse leaves no rule behind.
void ExpandingView::updateHeight() {
    if (expanded_) {
        if (collapsed_) {
            collapsed_ = false;
            setFixedHeight(heightBeforeRule_);
            heightBeforeRule_.reset();
        }
        return;
    }
    if (!collapsed_) {
        heightBeforeRule_ = layoutHints().height;
        collapsed_ = true;
    }
    setFixedHeight(0.0);
}

} // namespace veltro
