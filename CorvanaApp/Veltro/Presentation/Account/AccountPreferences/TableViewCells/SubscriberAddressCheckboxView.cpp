#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/GestureRecognizer.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

namespace veltro {

SubscriberAddressCheckboxView::SubscriberAddressCheckboxView()
    : name_(CellOutlets::styledLabel(ornamentable::FontStyle::CellTitle)),
      phoneNumber_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      streetAddress_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      cityStateZip_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      checkbox_(std::make_shared<veltroui::RoundedCheckbox>()) {
    setAxis(Axis::horizontal);
    setSpacing(12.0);
    setAlignment(Alignment::center);
    setLayoutMargins({8.0, 16.0, 8.0, 16.0});
    checkbox_->setAccessibilityIdentifier("subscriberAddress.checkbox");
    auto texts = std::make_shared<platform::StackView>();
    texts->setAxis(Axis::vertical);
    texts->setSpacing(2.0);
    for (const auto& label : {name_, phoneNumber_, streetAddress_, cityStateZip_}) texts->addArrangedSubview(label);
    addArrangedSubview(checkbox_);
    addArrangedSubview(texts);
    // The whole row is the box's target: a tap on the line's name, number or
    // address ticks or clears it as a tap on the box does (the box itself
    // answers its own taps, so they never reach this).
    std::weak_ptr<veltroui::RoundedCheckbox> box = checkbox_;
    addGestureRecognizer(std::make_shared<platform::TapGestureRecognizer>([box](platform::GestureRecognizer&) {
        auto shown = box.lock();
        if (shown && shown->isEnabled()) shown->sendActions(platform::ControlEvent::touchUpInside);
    }));
}

void SubscriberAddressCheckboxView::registerNib() {
    if (platform::Nib::exists(kNibName)) return;
    platform::Nib::registerNib(kNibName, [] {
        return std::vector<std::shared_ptr<platform::View>>{std::make_shared<SubscriberAddressCheckboxView>()};
    });
}

} // namespace veltro
