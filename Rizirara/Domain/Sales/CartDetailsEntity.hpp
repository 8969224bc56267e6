#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The details of the current cart, as far as the pickup-store search reads
// them: the item id of each package's device, in package order.
class CartDetailsEntity : public veltro::BaseEntity {
public:
    CartDetailsEntity() = default;
    explicit CartDetailsEntity(std::vector<std::string> packageDeviceItemIds)
        : packageDeviceItemIds(std::move(packageDeviceItemIds)) {}

    // The device item ids joined with "|" (no de-duplication; empty without packages).
    std::string deviceIds() const;

    std::vector<std::string> packageDeviceItemIds;
};

} // namespace rizirara
