/*
 * Lays a title and a button into one container and fills them from a detail item: configure()
 * brings the content, decorateCell() the look, and prepareForReuse() empties the cell for its next
 * row. The button is wired once, in awakeFromNib(), to a handler that looks up the callback at the
 * moment of the tap, so it follows whichever row was set last. Until awakeFromNib() has run, a tap
 * reaches nothing.
 */
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell11.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow29DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/AccessibilityContainerView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {

ListRowTableViewCell11::ListRowTableViewCell11()
    : titleLabel_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      button_(std::make_shared<platform::Button>()),
      containerView_(std::make_shared<AccessibilityContainerView>()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(8);
    // The row's background is dark, so the white text reads on it.
    setBackgroundColor(veltroui::Colors::appBlueColor());
    titleLabel_->setNumberOfLines(0);
    containerView_->setAxis(platform::StackView::Axis::horizontal);
    containerView_->setSpacing(8);
    containerView_->addArrangedSubview(titleLabel_);
    containerView_->addArrangedSubview(button_);
    // Only the container goes into the row's stack; title and button sit inside it, so one view
    // can carry the accessibility label and trait for both.
    stack_->addArrangedSubview(containerView_);
}

void ListRowTableViewCell11::awakeFromNib() {
    // A tap on the row is not highlighted. Set before the base's wake-up,
    // which keeps the row's look to give back on reuse: set after it, a reused
    // row would get the highlighting back.
    setSelectionStyle(SelectionStyle::none);
    veltroui::ListRowTableViewCell::awakeFromNib();
    // The base wakes on each call, but the tap action is added once: a second action would run the
    // callback twice for one tap.
    if (awake_) return;
    awake_ = true;
    containerView_->awakeFromNib();
    // Needs a cell already owned by a shared_ptr, so this cannot move to the constructor. The
    // capture is weak because the cell owns the button, and a strong one would keep both alive in
    // a cycle.
    std::weak_ptr<ListRowTableViewCell11> weak = std::static_pointer_cast<ListRowTableViewCell11>(shared_from_this());
    button_->addAction(platform::ControlEvent::touchUpInside, [weak] {
        if (auto self = weak.lock()) self->buttonTouchUpInside();
    });
}

void ListRowTableViewCell11::buttonTouchUpInside() {
    if (buttonPressedEventBlock) buttonPressedEventBlock();
}

void ListRowTableViewCell11::setCustomAccessibility() {
    containerView_->setAccessibilityLabel(titleLabel_->text());
    containerView_->setAccessibilityTraits(platform::AccessibilityTraits::button);
}

void ListRowTableViewCell11::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto row = std::dynamic_pointer_cast<ListRow29DetailItem>(item)) {
        titleLabel_->setText(row->title.value_or(""));
        button_->setTitle(row->buttonTitle, platform::ControlState::normal);
        button_->setTitle(row->buttonTitle, platform::ControlState::selected);
        buttonPressedEventBlock = row->buttonTapEventBlock;
    }
    veltroui::ListRowTableViewCell::configure(item);
    // Runs after the title is set, since the spoken label is taken from the title's current text.
    // It also runs for other kinds of item, whose title was left as it stood.
    setCustomAccessibility();
}

void ListRowTableViewCell11::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto row = std::dynamic_pointer_cast<ListRow29DetailItem>(item);
    if (!row) return;
    // Handed over here as well as in configure(), so decorating with a different detail item also
    // changes what the tap runs.
    buttonPressedEventBlock = row->buttonTapEventBlock;
    titleLabel_->setTextColor(platform::Color::white());
    titleLabel_->setFont(veltroui::Fonts::regularRegular());
    // Without the image in the resources the button keeps the one it has.
    if (auto image = platform::Image::namedIfPresent(kTooltipImage)) {
        button_->setImage(image, platform::ControlState::normal);
    }
    button_->setTintColor(veltroui::Colors::appYellowColor());
}

void ListRowTableViewCell11::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    CellOutlets::clear(*titleLabel_);
    button_->setTitle(std::nullopt, platform::ControlState::normal);
    button_->setTitle(std::nullopt, platform::ControlState::selected);
    button_->setImage(std::nullopt, platform::ControlState::normal);
    button_->setTintColor(std::nullopt);
    buttonPressedEventBlock = nullptr;
    // Repeated once the title is cleared, so the container does not go on announcing the former
    // row.
    setCustomAccessibility();
}

} // namespace veltro
