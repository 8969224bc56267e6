#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooser.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleSizeChoice.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeChooserDelegate.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include <algorithm>

namespace veltro {

std::shared_ptr<SizeChooser> SizeChooser::make() {
    auto chooser = std::make_shared<SizeChooser>();
    chooser->reload();
    return chooser;
}

SizeChooser::SizeChooser() : choices_{std::make_shared<SimpleSizeChoice>("", "", "")} { setup(); }

void SizeChooser::awakeFromNib() {
    setup();
    reload();
}

// The frame, and the element a screen reader steps through (also in code, so
// that the window's arrow keys reach every chooser).
void SizeChooser::setup() {
    setBorderWidth(BORDER_WIDTH);
    setCornerRadius(CORNER_RADIUS);
    setBorderColor(veltroui::Colors::gray8());
    setAxis(Axis::horizontal);
    setAlignment(Alignment::center);
    setSpacing(1.0);
    setLayoutMargins({1.0, 1.0, 1.0, 1.0});
    setIsAccessibilityElement(true);
    setAccessibilityTraits(accessibilityTraits() | platform::AccessibilityTraits::adjustable);
    setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.NewDeviceMemoryHeading.Lbl", "device memory"));
}

void SizeChooser::setChoices(std::vector<std::shared_ptr<const SizeChoice>> choices) {
    choices_ = std::move(choices);
    reload();
    invalidateIntrinsicContentSize();
}

std::shared_ptr<const SizeChoice> SizeChooser::getCurrentSelection() const {
    if (selection_ && *selection_ < choices_.size()) return choices_[*selection_];
    return choices_.empty() ? nullptr : choices_.front();
}

void SizeChooser::setCurrentSelection(std::size_t index) {
    if (index >= buttons_.size()) return;
    if (selection_) buttons_[*selection_]->setSelected(false);
    selection_ = index;
    buttons_[index]->setSelected(true);
    updateAccessibility();
}

void SizeChooser::clearPreviousSelection() {
    if (!selection_) return;
    buttons_[*selection_]->setSelected(false);
    selection_.reset();
    updateAccessibility();
}

void SizeChooser::reload() {
    cleanup();
    buttons_ = buildButtons();
    layoutButtons();
    updateAccessibility();
}

void SizeChooser::cleanup() {
    selection_.reset();
    buttons_.clear();
    for (const auto& arranged : std::vector<std::shared_ptr<platform::View>>(arrangedSubviews())) {
        removeArrangedSubview(arranged);
    }
    for (const auto& subview : std::vector<std::shared_ptr<platform::View>>(subviews())) subview->removeFromSuperview();
}

std::vector<std::shared_ptr<SizeCell>> SizeChooser::buildButtons() {
    std::vector<std::shared_ptr<SizeCell>> cells;
    cells.reserve(choices_.size());
    // Built in code as the factory does; before it the chooser has no owner to hand out.
    const auto handler = std::dynamic_pointer_cast<SizeCellTapHandler>(
        std::static_pointer_cast<SizeChooser>(weak_from_this().lock()));
    for (const auto& choice : choices_) {
        auto cell = SizeCell::make();
        cell->setId(choice->id());
        cell->setSize(choice->size() + " " + choice->unit());
        cell->setTapHandler(handler);
        cells.push_back(cell);
    }
    return cells;
}

// The cells side by side in choice order, 1 point from the frame's edges and
// from each other, and each cell 1 point from the top and bottom. The
// desktop's views have no constraint language to build that row from a
// format string over a map of the cells by name, so the chooser is a
// horizontal stack whose 1-point spacing and margins (setup) give the same
// row, and no format string or name map is made.
void SizeChooser::layoutButtons() {
    for (const auto& cell : buttons_) addArrangedSubview(cell);
}

void SizeChooser::sizeCellDidReceiveTap(const std::shared_ptr<SizeCell>& cell) {
    const auto it = std::find(buttons_.begin(), buttons_.end(), cell);
    if (it == buttons_.end()) return;
    setCurrentSelection(static_cast<std::size_t>(it - buttons_.begin()));
    if (auto listener = delegate()) {
        listener->sizeChooser(std::static_pointer_cast<SizeChooser>(shared_from_this()), cell->id(), cell->size());
    }
}

platform::Size SizeChooser::intrinsicContentSize() const {
    const platform::Size cell = SizeCell::cellSize();
    return {cell.width * static_cast<double>(choices_.size()) + sizeOffset,
            cell.height * veltroui::VeltroUIUtils::scaleFactor()};
}

void SizeChooser::accessibilityIncrement() { step(1); }

void SizeChooser::accessibilityDecrement() { step(-1); }

// The neighbour of the selected button (of the first when none is) acts as tapped.
void SizeChooser::step(int by) {
    const long target = static_cast<long>(selection_.value_or(0)) + by;
    if (target < 0 || target >= static_cast<long>(buttons_.size())) return;
    const auto cell = buttons_[static_cast<std::size_t>(target)];
    cell->setSelected(true);
    cell->handleTap();
}

void SizeChooser::updateAccessibility() {
    const auto current = getCurrentSelection();
    setAccessibilityValue(current ? current->size() + current->unit() : std::string());
}

} // namespace veltro
