#include "Platform/UI/StackView.hpp"

#include <algorithm>
#include <vector>

namespace platform {

StackView::StackView(const std::vector<std::shared_ptr<View>>& arranged) {
    for (const auto& view : arranged) {
        insertArrangedSubview(view, arranged_.size());
    }
}

std::vector<std::shared_ptr<View>>::iterator StackView::findArranged(const View& view) {
    const auto it = std::find_if(arranged_.rbegin(), arranged_.rend(),
                                 [&view](const std::shared_ptr<View>& v) { return v.get() == &view; });
    return it == arranged_.rend() ? arranged_.end() : std::next(it).base();
}

void StackView::willRemoveSubview(View& subview) {
    if (auto it = findArranged(subview); it != arranged_.end()) {
        arranged_.erase(it);
    }
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) { insertArrangedSubview(view, arranged_.size()); }

void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view) {
        return;
    }
    // The arranged views are always subviews: only one already here can be
    // arranged already, and one that cannot be a subview (an ancestor) is not arranged.
    const bool here = view->isSubviewOf(*this);
    if (here) {
        if (auto it = findArranged(*view); it != arranged_.end()) {
            arranged_.erase(it);
        }
    }
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<long>(index), view);
    if (!here) {
        addSubview(view);
        if (!view->isSubviewOf(*this)) {
            if (auto it = findArranged(*view); it != arranged_.end()) arranged_.erase(it);
            return;
        }
    }
    structureChanged();
}

void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) {
    if (!view) {
        return;
    }
    if (auto it = findArranged(*view); it != arranged_.end()) {
        arranged_.erase(it);
        structureChanged();
    }
}

void StackView::setAxis(Axis axis) { assign(axis_, axis); }
void StackView::setSpacing(double spacing) { assign(spacing_, spacing); }
void StackView::setAlignment(Alignment alignment) { assign(alignment_, alignment); }
void StackView::setDistribution(Distribution distribution) { assign(distribution_, distribution); }

// Side by side, a view is measured at the width it is given in the row, not
// the row's whole width: a view of a fixed width takes that width, and the
// others share what is left after the spacing (a caption beside its value
// wraps in its half of the row, as the window draws it, and the row must be
// that tall). A row measured at its whole width came out one line short, and
// its wrapped words were cut.
double StackView::contentHeight(double width) const {
    std::vector<const View*> shownViews;
    for (const auto& view : arranged_) {
        if (view->isSubviewOf(*this) && !view->isHidden()) shownViews.push_back(view.get());
    }
    const int shown = static_cast<int>(shownViews.size());
    double share = width;
    if (axis_ == Axis::horizontal && shown > 1) {
        double fixed = 0.0;
        int sharing = 0;
        for (const View* view : shownViews) {
            if (view->layoutHints().width) {
                fixed += *view->layoutHints().width;
            } else {
                ++sharing;
            }
        }
        if (sharing > 0) share = std::max(0.0, (width - spacing_ * (shown - 1) - fixed) / sharing);
    }
    double total = 0.0;
    for (const View* view : shownViews) {
        const bool fixedWidth = axis_ == Axis::horizontal && view->layoutHints().width;
        const double h = view->fittingHeight(fixedWidth ? *view->layoutHints().width : share);
        if (axis_ == Axis::vertical) {
            total += h;
        } else {
            total = std::max(total, h);
        }
    }
    if (axis_ == Axis::vertical && shown > 1) {
        total += spacing_ * (shown - 1);
    }
    return total;
}

} // namespace platform
