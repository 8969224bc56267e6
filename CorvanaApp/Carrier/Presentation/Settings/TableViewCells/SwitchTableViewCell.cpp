/*
 * Keeps a switch in the row's accessory place and reports its changes to one handler. Flips of the
 * switch itself and selection of the row both end in switchChanged. The switch is made in
 * awakeFromNib, so configure and setSelected can't affect it before then.
 */
#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SwitchTableViewCell.hpp"

#include "CorvanaApp/Carrier/Domain/Settings/SettingEntity.hpp"
#include "Platform/UI/Switch.hpp"
#include "VeltroUICommon/Style/VeltroUIConstants.hpp"

namespace veltro {

SwitchTableViewCell::SwitchTableViewCell(std::string reuseIdentifier)
    : SettingsTableViewCell(CellStyle::standard, std::move(reuseIdentifier)) {
    // The switch takes the taps; the row shows no highlight of its own.
    setSelectionStyle(SelectionStyle::none);
    // The switch keeps the row's margin from the trailing edge.
    setLayoutMargins({0, 0, 0, veltroui::VeltroUIConstants::CELL_EDGE_INSETS.right});
}

// Waking needs shared_from_this, which works only once a shared_ptr owns the cell, so it happens
// here and not in the constructor.
std::shared_ptr<SwitchTableViewCell> SwitchTableViewCell::make() {
    auto cell = std::make_shared<SwitchTableViewCell>();
    cell->awakeFromNib();
    return cell;
}

std::shared_ptr<platform::Switch> SwitchTableViewCell::switchControl() const {
    return std::dynamic_pointer_cast<platform::Switch>(accessoryView());
}

void SwitchTableViewCell::awakeFromNib() {
    SettingsTableViewCell::awakeFromNib();
    // Waking a second time keeps the existing switch and adds no second listener.
    if (switchControl()) return;
    auto control = std::make_shared<platform::Switch>(platform::Rect{0, 0, kSwitchWidth, kSwitchHeight});
    control->setFixedWidth(kSwitchWidth);
    control->setFixedHeight(kSwitchHeight);
    // The cell holds the switch and the switch holds this action, so both are captured weakly to
    // avoid an ownership cycle.
    std::weak_ptr<SwitchTableViewCell> weak = std::static_pointer_cast<SwitchTableViewCell>(shared_from_this());
    std::weak_ptr<platform::Switch> sender = control;
    control->addAction(platform::ControlEvent::valueChanged, [weak, sender] {
        if (auto self = weak.lock()) self->switchChanged(sender.lock());
    });
    setAccessoryView(control);
}

void SwitchTableViewCell::configure(const std::any& value) {
    SettingsTableViewCell::configure(value);
    auto setting = settingOf(value);
    auto control = switchControl();
    if (!setting || !control || setting->type != SettingType::Switch) return;
    // The switch is said by the row's name, its position by the switch itself.
    control->setAccessibilityLabel(setting->name);
    const bool* on = setting->value ? setting->value->asBool() : nullptr;
    control->setOn(on && *on, true);
}

void SwitchTableViewCell::setSelected(bool selected, bool animated) {
    // Read before the base call, which may update the selected state. With the switch off, a first
    // selection turns it on and the handler hears true; selecting again without deselecting flips
    // nothing.
    const bool became = selected && !isCellSelected();
    SettingsTableViewCell::setSelected(selected, animated);
    auto control = switchControl();
    if (!became || !control) return;
    control->setOn(!control->isOn(), true);
    switchChanged(control);
}

void SwitchTableViewCell::prepareForReuse() {
    SettingsTableViewCell::prepareForReuse();
    // Drops the old row's handler, so a reused cell can't report to it; a new one has to be set
    // after reuse.
    didChangeCallback = nullptr;
}

void SwitchTableViewCell::switchChanged(const std::shared_ptr<platform::View>& sender) {
    auto control = std::dynamic_pointer_cast<platform::Switch>(sender);
    if (!control || !didChangeCallback) return;
    // The callback may replace itself; the one called stays alive until it returns.
    auto callback = didChangeCallback;
    callback(control->isOn());
}

void SwitchTableViewCell::setChangeHandler(std::function<void(bool)> handler) { didChangeCallback = std::move(handler); }

} // namespace veltro
