/*
 * Caches the row count of each wheel from the data source and keeps a selected row beside it,
 * while titles and labels are asked of the delegate on demand. Both lists are resized together in
 * reloadAllComponents, so one component index fits both. Setting a data source reloads at once; if
 * its rows change later, the counts stay old until the next reload.
 */
#include "Platform/UI/PickerView.hpp"

#include <algorithm>

namespace platform {

void PickerView::setDataSource(const std::shared_ptr<PickerViewDataSource>& dataSource) {
    dataSource_ = dataSource;
    reloadAllComponents();
}

void PickerView::setDelegate(const std::shared_ptr<PickerViewDelegate>& delegate) {
    delegate_ = delegate;
    setNeedsDisplay();
}

int PickerView::numberOfRows(int component) const {
    return component >= 0 && component < static_cast<int>(rows_.size()) ? rows_[component] : 0;
}

std::string PickerView::title(int row, int component) const {
    auto d = delegate_.lock();
    if (!d || row < 0 || row >= numberOfRows(component)) {
        return {};
    }
    return d->titleForRow(const_cast<PickerView&>(*this), row, component);
}

std::string PickerView::componentLabel(int component) const {
    auto d = delegate_.lock();
    if (!d || component < 0 || component >= numberOfComponents()) return {};
    return d->accessibilityLabelForComponent(const_cast<PickerView&>(*this), component);
}

int PickerView::selectedRow(int component) const {
    return component >= 0 && component < static_cast<int>(selected_.size()) ? selected_[component] : -1;
}

void PickerView::selectRow(int row, int component, bool) {
    // numberOfRows gives 0 for an unknown component, so this test also guards the index below.
    if (row < 0 || row >= numberOfRows(component)) {
        return;
    }
    assign(selected_[component], row);
}

void PickerView::reloadAllComponents() {
    auto source = dataSource_.lock();
    const int components = source ? std::max(0, source->numberOfComponents(*this)) : 0;
    rows_.assign(components, 0);
    // Unlike the row counts, old selections survive here, to be fitted to the new counts below.
    selected_.resize(components, 0);
    for (int c = 0; c < components; ++c) {
        rows_[c] = std::max(0, source->numberOfRowsInComponent(*this, c));
        // Row 7 of a wheel that now has 5 rows becomes 4. An empty wheel holds -1, which turns
        // into 0 once rows arrive.
        selected_[c] = rows_[c] == 0 ? -1 : std::clamp(selected_[c], 0, rows_[c] - 1);
    }
    setNeedsDisplay();
}

} // namespace platform
