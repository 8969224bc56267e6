#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooser.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorChooserDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SimpleColorChoice.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

#include <algorithm>
#include <cmath>

namespace veltro {

std::shared_ptr<ColorChooser> ColorChooser::make() { return std::make_shared<ColorChooser>(); }

ColorChooser::ColorChooser() : choices_{std::make_shared<SimpleColorChoice>("", platform::Color::clear(), "")} {
    setupAccessibility();
}

void ColorChooser::awakeFromNib() {
    setupAccessibility();
    reload();
}

// The element a screen reader steps through (also in code, so that the
// window's arrow keys reach every chooser). The chooser writes its own label
// here and its value on every change of selection; neither is read-only:
// a view's accessibility texts are plain fields of the platform's
// view, not properties a subclass can close, and nothing else writes them on
// a chooser.
void ColorChooser::setupAccessibility() {
    setIsAccessibilityElement(true);
    setAccessibilityTraits(accessibilityTraits() | platform::AccessibilityTraits::adjustable);
    setAccessibilityLabel(NSLocalizedAccessibilityString("Accessibility.NewDeviceColorHeading.Lbl", "device color"));
    updateAccessibility();
}

void ColorChooser::setChoices(std::vector<std::shared_ptr<const ColorChoice>> choices) {
    choices_ = std::move(choices);
    reload();
    invalidateIntrinsicContentSize();
}

std::shared_ptr<const ColorChoice> ColorChooser::getCurrentSelection() const {
    if (selection_ && *selection_ < choices_.size()) return choices_[*selection_];
    return choices_.empty() ? nullptr : choices_.front();
}

void ColorChooser::setCurrentSelection(std::size_t index) {
    if (index >= buttons_.size()) return;
    if (selection_) buttons_[*selection_]->setSelected(false);
    selection_ = index;
    buttons_[index]->setSelected(true);
    updateAccessibility();
}

void ColorChooser::clearPreviousSelection() {
    if (!selection_) return;
    buttons_[*selection_]->setSelected(false);
    selection_.reset();
    updateAccessibility();
}

void ColorChooser::reload() {
    cleanup();
    buttons_ = buildCellArray();
    updateAccessibility();
}

void ColorChooser::cleanup() {
    selection_.reset();
    buttons_.clear();
    for (const auto& subview : std::vector<std::shared_ptr<platform::View>>(subviews())) subview->removeFromSuperview();
}

// As many swatches as fit the screen's width less its margins, with the
// spacing between them; a screen too narrow for one still shows one per row.
std::size_t ColorChooser::numberOfCellsToFit() {
    const double width = platform::Screen::main()->bounds().width;
    const double fit = std::floor((width - kScreenMargin - kScreenMargin) / (kSpacing + ColorCell::selectedCellSize()));
    return fit >= 1.0 ? static_cast<std::size_t>(fit) : 1;
}

std::vector<std::shared_ptr<ColorCell>> ColorChooser::buildCellArray() {
    std::vector<std::shared_ptr<ColorCell>> cells;
    cells.reserve(choices_.size());
    const std::size_t perRow = numberOfCellsToFit();
    const auto handler = std::dynamic_pointer_cast<ColorCellTapHandler>(
        std::static_pointer_cast<ColorChooser>(weak_from_this().lock()));
    auto rows = std::make_shared<platform::StackView>();
    rows->setAxis(platform::StackView::Axis::vertical);
    rows->setAlignment(platform::StackView::Alignment::leading);
    rows->setSpacing(kSpacing);
    for (std::size_t start = 0; start < choices_.size(); start += perRow) {
        auto row = std::make_shared<platform::StackView>();
        row->setAxis(platform::StackView::Axis::horizontal);
        row->setSpacing(kSpacing);
        for (std::size_t i = start; i < std::min(start + perRow, choices_.size()); ++i) {
            auto cell = ColorCell::make();
            cell->setId(choices_[i]->id());
            cell->setColor(choices_[i]->color());
            cell->setSelectionText(choices_[i]->name());
            cell->setTapHandler(handler);
            cells.push_back(cell);
            row->addArrangedSubview(cell);
        }
        rows->addArrangedSubview(row);
    }
    // Not pinned to the chooser's edges by frame: the chooser is built before
    // its container gives it a frame, so a pin here would copy an empty one;
    // the stack sits at the chooser's top-left, where flush pinning puts it,
    // and lays its rows out from there.
    addSubview(rows);
    return cells;
}

void ColorChooser::colorCellDidReceiveTap(const std::shared_ptr<ColorCell>& cell) {
    const auto it = std::find(buttons_.begin(), buttons_.end(), cell);
    if (it == buttons_.end()) return;
    setCurrentSelection(static_cast<std::size_t>(it - buttons_.begin()));
    if (auto listener = delegate()) {
        listener->colorChooser(std::static_pointer_cast<ColorChooser>(shared_from_this()), cell->id(),
                               cell->selectionText());
    }
}

platform::Size ColorChooser::intrinsicContentSize() const {
    const platform::Size cell = ColorCell::cellSize();
    const double height = buttons_.empty() ? cell.height : buttons_.front()->intrinsicContentSize().height;
    return {cell.width * static_cast<double>(choices_.size()), height * veltroui::VeltroUIUtils::scaleFactor()};
}

void ColorChooser::accessibilityIncrement() { step(1); }

void ColorChooser::accessibilityDecrement() { step(-1); }

// The neighbour of the selected swatch (of the first when none is) acts as tapped.
void ColorChooser::step(int by) {
    const long target = static_cast<long>(selection_.value_or(0)) + by;
    if (target < 0 || target >= static_cast<long>(buttons_.size())) return;
    const auto cell = buttons_[static_cast<std::size_t>(target)];
    cell->setSelected(true);
    cell->handleTap();
}

void ColorChooser::updateAccessibility() {
    const auto current = getCurrentSelection();
    setAccessibilityValue(current ? current->name() : std::string());
}

} // namespace veltro
