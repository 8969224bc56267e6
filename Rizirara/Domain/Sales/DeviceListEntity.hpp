#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/NewDevice/SalesItemEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The device groups of a catalogue answer ("devices").
class DeviceListEntity : public veltro::BaseEntity {
public:
    explicit DeviceListEntity(const veltro::Decoder& decoder);

    // The first group, in list order, any of whose products holds the item.
    virtual std::optional<SalesItemEntity::DeviceDetails> getDeviceDetailsForItem(const std::string& itemID) const;

    // Absent when "devices" is missing or null; fixed once decoded.
    const std::optional<std::vector<SalesItemEntity::DeviceDetails>> devices;
};

} // namespace rizirara
