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
