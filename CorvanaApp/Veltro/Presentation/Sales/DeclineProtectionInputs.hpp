/*
 * Lets an opener hand the decline screen its data through an interface, without including the
 * screen's class.
 */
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

// The decline screen's inputs, set before it is pushed.
class DeclineProtectionInputs {
public:
    virtual ~DeclineProtectionInputs() = default;
    virtual void setSelectedId(std::optional<std::string> selectedId) = 0;
    // No list and an empty list are different values here, so an implementer must handle both.
    virtual void setLookupServicesEntity(
        std::optional<std::vector<std::shared_ptr<rizirara::LookupServiceEntity>>> services) = 0;
    virtual void setEquipmentProtectionEntity(std::shared_ptr<rizirara::EquipmentProtectionEntity> item) = 0;
};

} // namespace veltro
