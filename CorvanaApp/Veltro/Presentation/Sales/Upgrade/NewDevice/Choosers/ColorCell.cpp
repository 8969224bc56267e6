#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCell.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/ColorCellTapHandler.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

namespace veltro {

std::shared_ptr<ColorCell> ColorCell::make() { return std::make_shared<ColorCell>(); }

double ColorCell::aspectRatio() {
    static const double factor = veltroui::VeltroUIUtils::scaleFactor();
    return factor;
}

platform::Size ColorCell::cellSize() {
    static const platform::Size size{40.0 * aspectRatio(), 40.0 * aspectRatio()};
    return size;
}

double ColorCell::selectedCellSize() {
    static const double side = 40.0 * aspectRatio();
    return side;
}

ColorCell::ColorCell()
    : selectionColor_(veltroui::Colors::appBlueColor()),
      colorView_(std::make_shared<platform::View>()),
      selectionOutlineView_(std::make_shared<platform::View>()) {
    setup();
}

void ColorCell::awakeFromNib() { updateUI(); }

void ColorCell::setColor(platform::Color color) {
    color_ = color;
    updateUI();
}

void ColorCell::setSelectionColor(platform::Color color) {
    selectionColor_ = color;
    updateUI();
}

void ColorCell::setSelectionText(std::string text) {
    selectionText_ = std::move(text);
    updateUI();
}

void ColorCell::setSelected(bool selected) {
    selected_ = selected;
    // The animation block runs at once; nothing is kept for later.
    platform::View::animate(kSelectionFadeSeconds, [this] { updateUI(); });
}

void ColorCell::handleTap() {
    if (auto handler = tapHandler()) {
        handler->colorCellDidReceiveTap(std::static_pointer_cast<ColorCell>(shared_from_this()));
    }
}

void ColorCell::setup() {
    if (isSetup_) return;
    setupLayoutRules();
    setupViews();
    setupGestureRecognizer();
    isSetup_ = true;
}

// The square centred in the cell, the outline over it as large as the cell.
void ColorCell::setupLayoutRules() {
    const platform::Size own = cellSize();
    setFixedWidth(own.width);
    setFixedHeight(own.height);
    setAxis(Axis::horizontal);
    setAlignment(Alignment::center);
    addArrangedSubview(colorView_);
    // Meant as a soft grey shadow a point right of and below the square (a
    // light, 3-point blur): a view here keeps only whether it has a shadow,
    // drawn as the renderer can, with no colour, opacity, blur or offset to set.
    colorView_->setShadow(true);
    addSubview(selectionOutlineView_);
    setupColorViewConstraints();
    setupSelectionIndicatorConstraints();
}

// The square centred in the cell, `VERTICAL_OFFSET` below its middle: the
// cell's margins are what the square leaves on each side, rather than the
// square's centre pinned to the cell's.
void ColorCell::setupColorViewConstraints() {
    const double inset = (cellSize().width - actualCellSize()) / 2.0;
    setLayoutMargins({inset + VERTICAL_OFFSET, inset, inset - VERTICAL_OFFSET, inset});
}

// The outline as large as the cell and over it, so centred on it.
void ColorCell::setupSelectionIndicatorConstraints() {
    const platform::Size own = cellSize();
    selectionOutlineView_->setFrame({0.0, 0.0, own.width, own.height});
}

// The colour square `side` points wide and high.
void ColorCell::setColorViewSize(double side) {
    colorView_->setFixedWidth(side);
    colorView_->setFixedHeight(side);
}

void ColorCell::setupViews() {
    colorView_->setBackgroundColor(color_);
    setColorViewSize(actualCellSize());
    colorView_->setCornerRadius(CORNER_RADIUS);
    selectionOutlineView_->setBackgroundColor(platform::Color::clear());
    selectionOutlineView_->setBorderColor(selectionColor_);
    selectionOutlineView_->setBorderWidth(BORDER_WIDTH);
    selectionOutlineView_->setCornerRadius(CORNER_RADIUS);
    selectionOutlineView_->setHidden(false);
}

void ColorCell::setupGestureRecognizer() {
    // The recognizer belongs to the cell and fires while a tap on the cell is
    // being handled, as the cell's own control actions do.
    addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([this](platform::GestureRecognizer&) { handleTap(); }));
}

void ColorCell::updateUI() {
    selectionOutlineView_->setAlpha(selected_ ? 1.0 : 0.0);
    colorView_->setBackgroundColor(color_);
    selectionOutlineView_->setBorderColor(selectionColor_);
    // The swatch shows only its colour: a screen reader says the colour's name.
    setIsAccessibilityElement(true);
    setAccessibilityLabel(selectionText_);
    setAccessibilityTraits(platform::AccessibilityTraits::button | platform::AccessibilityTraits::choice |
                           (selected_ ? platform::AccessibilityTraits::selected : platform::AccessibilityTraits::none));
}

} // namespace veltro
