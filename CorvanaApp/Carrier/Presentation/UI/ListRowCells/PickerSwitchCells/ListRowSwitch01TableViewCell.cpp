#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/PickerSwitchCells/ListRowSwitch01TableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/AccessibilityContainerView.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Switch.hpp"

namespace veltro {

ListRowSwitch01TableViewCell::ListRowSwitch01TableViewCell()
    : switchControl_(std::make_shared<platform::Switch>()),
      switchTitle_(ornamentable::StyledLabel::make()),
      containerView_(std::make_shared<AccessibilityContainerView>()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    switchTitle_->setNumberOfLines(0);
    containerView_->addArrangedSubview(switchControl_);
    stack_->addArrangedSubview(switchTitle_);
    stack_->addArrangedSubview(containerView_);
}

std::shared_ptr<ListRowSwitch01TableViewCell> ListRowSwitch01TableViewCell::make() {
    auto cell = std::make_shared<ListRowSwitch01TableViewCell>();
    cell->awakeFromNib();
    return cell;
}

void ListRowSwitch01TableViewCell::awakeFromNib() {
    ListRowCacheTableViewCell::awakeFromNib();
    if (awake_) return;
    awake_ = true;
    setSelectionStyle(SelectionStyle::none);
    containerView_->awakeFromNib();
    std::weak_ptr<ListRowSwitch01TableViewCell> weak =
        std::static_pointer_cast<ListRowSwitch01TableViewCell>(shared_from_this());
    captionTap_ = std::make_shared<platform::TapGestureRecognizer>([weak](platform::GestureRecognizer&) {
        if (auto self = weak.lock()) self->flipByCaption();
    });
    stack_->addGestureRecognizer(captionTap_);
}

// A click on the row's caption flips its switch, as a desktop's labelled
// switch or check box does: the caption is what a person reads and points at,
// and the switch itself is a small target at the row's end. A switch turned
// off by its screen is left alone.
void ListRowSwitch01TableViewCell::flipByCaption() {
    if (!switchControl_->isEnabled()) return;
    switchControl_->setOn(!switchControl_->isOn(), true);
    switchControl_->sendActions(platform::ControlEvent::valueChanged);
}

// A cell handed out for another row lets go of the item it showed: that item's
// moves from code would otherwise flip the switch of a row it is not.
void ListRowSwitch01TableViewCell::detachFromItem() {
    if (switch01Item_ && switch01Item_->delegate().get() == this) switch01Item_->setDelegate(nullptr);
}

void ListRowSwitch01TableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto row = std::dynamic_pointer_cast<Switch01Item>(item)) {
        if (row != switch01Item_) detachFromItem();
        switch01Item_ = row;
        if (row->attributedTitle) {
            switchTitle_->setAttributedText(row->attributedTitle);
        } else {
            switchTitle_->setText(row->title.value_or(""));
        }
        switchControl_->setEnabled(row->switchEnabled.value_or(true));
        switchControl_->setOn(row->switchOn.value_or(false));
        originalSwitchValue_ = row->originalSwitchValue.value_or(false);
        if (switchToken_ == 0) {
            std::weak_ptr<ListRowSwitch01TableViewCell> weak =
                std::static_pointer_cast<ListRowSwitch01TableViewCell>(shared_from_this());
            switchToken_ = switchControl_->addAction(platform::ControlEvent::valueChanged, [weak] {
                if (auto self = weak.lock()) {
                    // The item follows its switch, so the row shows the flip again after reuse.
                    self->switchChanged();
                    self->switchValueChanged();
                }
            });
        }
        delegate_ = row->cellDelegate();
        completionBlock_ = row->completionBlock;
        row->setDelegate(std::static_pointer_cast<ListRowSwitch01TableViewCell>(shared_from_this()));
    }
    ListRowCacheTableViewCell::configure(item);
    setCustomAccessibility();
}

void ListRowSwitch01TableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (std::dynamic_pointer_cast<Switch01Item>(item)) switchTitle_->setStyle(ornamentable::FontStyle::Body1);
}

void ListRowSwitch01TableViewCell::prepareForReuse() {
    ListRowCacheTableViewCell::prepareForReuse();
    detachFromItem();
    switch01Item_.reset();
    delegate_.reset();
    completionBlock_ = nullptr;
    originalSwitchValue_ = false;
    switchTitle_->setText("");
    switchControl_->setOn(false);
    switchControl_->setEnabled(true);
}

void ListRowSwitch01TableViewCell::switchValueChanged() {
    auto self = shared_from_this();
    const bool on = switchControl_->isOn();
    if (auto listener = delegate()) listener->switchValueChanged(switch01Item_, on);
    if (auto completion = completionBlock_) completion(on);
    setCustomAccessibility();
}

void ListRowSwitch01TableViewCell::switchChanged() { updateCache(switchControl_->isOn()); }

void ListRowSwitch01TableViewCell::updateCache(const std::any& value) {
    const auto* on = std::any_cast<bool>(&value);
    if (!on || !switch01Item_) return;
    switch01Item_->switchOn = *on;
}

bool ListRowSwitch01TableViewCell::hasValueChanged() const { return switchControl_->isOn() != originalSwitchValue_; }

void ListRowSwitch01TableViewCell::changeItemSwitchValue(bool on) {
    switchControl_->setOn(on, true);
    if (auto completion = completionBlock_) completion(on);
    setCustomAccessibility();
}

void ListRowSwitch01TableViewCell::enableSwitch(bool enabled) {
    switchControl_->setEnabled(enabled);
    setCustomAccessibility();
}

void ListRowSwitch01TableViewCell::setCustomAccessibility() {
    if (captionTap_) captionTap_->setEnabled(switchControl_->isEnabled());
    containerView_->setAccessibilityLabel(switchTitle_->text());
    containerView_->setAccessibilityValue();
}

} // namespace veltro
