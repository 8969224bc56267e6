#pragma once

#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <memory>
#include <string>

namespace veltro {

// One device of the reservation wall: the item of the device's default
// configuration (also the row's id), the device's name, its formatted price
// with the label above it, and the full link of its picture. Shown by the
// reservable-device cell; a tap goes to the wall's presenter.
class ReserveDeviceItem : public veltroui::ListRowItem {
public:
    ReserveDeviceItem(std::string id, std::string deviceName, std::string price, std::string deviceImagePath,
                      std::string cellTemplate, std::string priceHeaderLabel, rizirara::Action action);

    const std::string itemID;
    const std::string deviceName;
    const std::string price;
    const std::string deviceImagePath;
    const std::string priceHeaderLabel;
};

} // namespace veltro
