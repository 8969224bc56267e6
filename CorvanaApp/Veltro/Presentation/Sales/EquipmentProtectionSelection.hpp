#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rizirara {
class EquipmentProtectionEntity;
class LookupServiceEntity;
}

namespace veltro {

// What the protection offer tells the decline screen when the user skips
// protection: the selected option, the services found and the item of the
// option view currently selected (none without one).
class EquipmentProtectionSelection {
public:
    virtual ~EquipmentProtectionSelection() = default;
    virtual std::optional<std::string> selectedId() const = 0;
    virtual std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>> lookupServicesEntity() const = 0;
    virtual std::shared_ptr<rizirara::EquipmentProtectionEntity> currentEquipmentProtectionItem() const = 0;
};

} // namespace veltro
