#pragma once

#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"

namespace veltro {

// Told which filter card of the Shop tab's grid was tapped.
class FiltersCollectionViewDelegate {
public:
    virtual ~FiltersCollectionViewDelegate() = default;
    virtual void filterClicked(const rizirara::ShopComponentsEntity::AEMDeviceType::Filter& filter) = 0;
};

} // namespace veltro
