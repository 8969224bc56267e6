#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCell.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/NewDevice/Choosers/SizeCellTapHandler.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/VeltroUIUtils.hpp"

namespace veltro {

std::shared_ptr<SizeCell> SizeCell::make() { return std::make_shared<SizeCell>(); }

double SizeCell::aspectRatio() {
    static const double factor = veltroui::VeltroUIUtils::scaleFactor();
    return factor;
}

platform::Size SizeCell::cellSize() {
    static const platform::Size size{71.0 * aspectRatio(), 40.0 * aspectRatio()};
    return size;
}

SizeCell::SizeCell() : selectionColor_(veltroui::Colors::appBlueColor()), sizeLabel_(std::make_shared<platform::Label>()) {
    setup();
}

void SizeCell::awakeFromNib() {
    setup();
    updateUI();
}

void SizeCell::setSize(std::string size) {
    size_ = std::move(size);
    updateUI();
}

void SizeCell::setDescriptor(std::string descriptor) {
    descriptor_ = std::move(descriptor);
    updateUI();
}

void SizeCell::setSelectionColor(platform::Color color) {
    selectionColor_ = color;
    updateUI();
}

void SizeCell::setSelected(bool selected) {
    selected_ = selected;
    updateUI();
}

void SizeCell::handleTap() {
    if (auto handler = tapHandler()) {
        handler->sizeCellDidReceiveTap(std::static_pointer_cast<SizeCell>(shared_from_this()));
    }
}

void SizeCell::setup() {
    if (isSetup_) return;
    setBorderColor(selectionColor_);
    const platform::Size own = cellSize();
    setFixedWidth(own.width);
    setFixedHeight(own.height);
    configureViews();
    setupGestureRecognizer();
    setupConstraints();
    isSetup_ = true;
}

void SizeCell::configureViews() {
    sizeLabel_->setFont(veltroui::FontStyles::GetFont(ornamentable::FontStyle::H4, false));
    addArrangedSubview(sizeLabel_);
    auto divider = createDividerView();
    dividerViews_.push_back(divider);
    addSubview(divider);
}

// The cell's own layout stands in for centring constraints: the label is
// its one arranged view, centred up and down by the stack, which stretches
// it across the cell's width; its text is centred within it so that it
// stands in the middle, where a label kept at its text's width and centred
// would put it.
void SizeCell::setupConstraints() {
    setAxis(Axis::horizontal);
    setAlignment(Alignment::center);
    sizeLabel_->setTextAlignment(platform::TextAlignment::center);
}

void SizeCell::setupGestureRecognizer() {
    // The recognizer belongs to the cell and fires while a tap on the cell is
    // being handled, as the cell's own control actions do.
    addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([this](platform::GestureRecognizer&) { handleTap(); }));
}

// One point wide and 20 high on the cell's left edge (inside it, where the
// window draws it), centred on its vertical middle.
std::shared_ptr<platform::View> SizeCell::createDividerView() const {
    const double r = aspectRatio();
    auto divider = std::make_shared<platform::View>(
        platform::Rect{0.0, cellSize().height / 2.0 - 10.0 * r, 1.0, 20.0 * r});
    divider->setBackgroundColor(veltroui::Colors::gray8());
    return divider;
}

void SizeCell::updateUI() {
    sizeLabel_->setText(size_);
    // A colour assigned after set-up is drawn too: assigning it refreshes the
    // cell, and a refresh that kept the first colour would make that a no-op.
    setBorderColor(selectionColor_);
    setBorderWidth(selected_ ? BORDER_WIDTH : 0.0);
    setCornerRadius(selected_ ? CORNER_RADIUS : 0.0);
    // Each size is said by its own name, not by the chooser's heading.
    setIsAccessibilityElement(true);
    setAccessibilityLabel(descriptor_.empty() ? size_ : size_ + ", " + descriptor_);
    setAccessibilityTraits(platform::AccessibilityTraits::button | platform::AccessibilityTraits::choice |
                           (selected_ ? platform::AccessibilityTraits::selected : platform::AccessibilityTraits::none));
}

} // namespace veltro
