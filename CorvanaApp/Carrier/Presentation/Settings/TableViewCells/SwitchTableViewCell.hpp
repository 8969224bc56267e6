#pragma once

#include "CorvanaApp/Carrier/Presentation/Settings/TableViewCells/SettingsTableViewCell.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Switch;
}

namespace veltro {

// A settings on/off row: its name, and a switch trailing as the row's
// accessory. A flip of the switch, or a tap anywhere on the row (which flips
// it), calls the change handler with the new position.
class SwitchTableViewCell : public SettingsTableViewCell {
public:
    static constexpr const char* kReuseIdentifier = "SwitchTableViewCell";
    // The switch's frame, as the platform draws one.
    static constexpr double kSwitchWidth = 51.0;
    static constexpr double kSwitchHeight = 31.0;

    explicit SwitchTableViewCell(std::string reuseIdentifier = kReuseIdentifier);
    static std::shared_ptr<SwitchTableViewCell> make();

    // Makes the switch, listens to it and puts it in the accessory place.
    void awakeFromNib() override;
    // The name; for a switch row, also the switch's position from its value
    // (off unless the value is the Boolean true), telling no one.
    void configure(const std::any& value) override;
    using SettingsTableViewCell::configure;
    // Becoming selected flips the switch and reports it; deselecting changes nothing.
    void setSelected(bool selected, bool animated = false) override;
    void prepareForReuse() override;

    std::function<void(bool)> didChangeCallback;
    // The switch told of a change: the callback hears its position.
    void switchChanged(const std::shared_ptr<platform::View>& sender);
    // Replaces the callback.
    void setChangeHandler(std::function<void(bool)> handler);

    // The accessory switch; none before the cell has woken.
    std::shared_ptr<platform::Switch> switchControl() const;
};

} // namespace veltro
