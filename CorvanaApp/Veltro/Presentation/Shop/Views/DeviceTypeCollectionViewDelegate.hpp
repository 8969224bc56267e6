#pragma once

#include "Platform/UI/IndexPath.hpp"

namespace veltro {

// Told which device type of the Shop tab's strip was tapped (item: its position).
class DeviceTypeCollectionViewDelegate {
public:
    virtual ~DeviceTypeCollectionViewDelegate() = default;
    virtual void itemClicked(const platform::IndexPath& indexPath) = 0;
};

} // namespace veltro
