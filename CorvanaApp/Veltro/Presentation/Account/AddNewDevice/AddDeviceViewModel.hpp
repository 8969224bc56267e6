#pragma once

#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

#include <string>

namespace veltro {

// One kind of device the add-a-device sheet offers: its icon's content path,
// its title, its shop filter key and whether it takes part in the
// reservation programme. Never changed after it is made.
class AddDeviceViewModel {
public:
    using DeviceTypeFilterKeys = rizirara::ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;

    AddDeviceViewModel(std::string imageName, std::string imageTitle, DeviceTypeFilterKeys key, bool isQuorvel = false)
        : imageName(std::move(imageName)), imageTitle(std::move(imageTitle)), key(key), isQuorvel(isQuorvel) {}

    const std::string imageName;
    const std::string imageTitle;
    const DeviceTypeFilterKeys key;
    const bool isQuorvel;
};

} // namespace veltro
