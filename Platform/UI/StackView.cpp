#include "Platform/UI/StackView.hpp"

#include <algorithm>

namespace platform {

StackView::StackView(const std::vector<std::shared_ptr<View>>& arranged) {
    for (const auto& view : arranged) {
        insertArrangedSubview(view, arranged_.size());
    }
}

void StackView::pruneArranged() {
    // A view removed from the stack's subviews is no longer arranged.
    std::erase_if(arranged_, [this](const std::shared_ptr<View>& v) { return !v->isSubviewOf(*this); });
}

void StackView::addArrangedSubview(const std::shared_ptr<View>& view) {
    pruneArranged();
    insertArrangedSubview(view, arranged_.size());
}

void StackView::insertArrangedSubview(const std::shared_ptr<View>& view, std::size_t index) {
    if (!view) {
        return;
    }
    pruneArranged();
    std::erase(arranged_, view);
    index = std::min(index, arranged_.size());
    arranged_.insert(arranged_.begin() + static_cast<long>(index), view);
    if (!view->isSubviewOf(*this)) {
        addSubview(view);
    }
    structureChanged();
}

void StackView::removeArrangedSubview(const std::shared_ptr<View>& view) {
    const auto before = arranged_.size();
    std::erase(arranged_, view);
    if (arranged_.size() != before) {
        structureChanged();
    }
}

void StackView::setAxis(Axis axis) { assign(axis_, axis); }
void StackView::setSpacing(double spacing) { assign(spacing_, spacing); }
void StackView::setAlignment(Alignment alignment) { assign(alignment_, alignment); }
void StackView::setDistribution(Distribution distribution) { assign(distribution_, distribution); }

double StackView::contentHeight(double width) const {
    double total = 0.0;
    int shown = 0;
    for (const auto& view : arranged_) {
        if (!view->isSubviewOf(*this) || view->isHidden()) {
            continue;
        }
        const double h = view->fittingHeight(width);
        if (axis_ == Axis::vertical) {
            total += h;
        } else {
            total = std::max(total, h);
        }
        ++shown;
    }
    if (axis_ == Axis::vertical && shown > 1) {
        total += spacing_ * (shown - 1);
    }
    return total;
}

} // namespace platform
