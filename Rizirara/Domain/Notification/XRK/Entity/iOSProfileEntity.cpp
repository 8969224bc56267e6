/*
 * Takes a snapshot of the device's model, name and system at construction and writes it out as a
 * JSON object.
 */
#include "Rizirara/Domain/Notification/XRK/Entity/iOSProfileEntity.hpp"

#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

// The values are read once here; a device renamed later shows up only in a newly built entity or
// through a direct write to the field.
iOSProfileEntity::iOSProfileEntity()
    : model(veltro::VeltroCommonUtils::getDeviceModel()),
      name(veltro::VeltroCommonUtils::getDeviceName()),
      systemName(veltro::VeltroCommonUtils::getOSName()),
      systemVersion(veltro::VeltroCommonUtils::getOSVersion()),
      productName(std::string()) {}

nlohmann::json iOSProfileEntity::toDictionary() const {
    nlohmann::json dictionary = nlohmann::json::object();
    if (model) dictionary["model"] = *model;
    if (name) dictionary["name"] = *name;
    if (systemName) dictionary["systemName"] = *systemName;
    if (systemVersion) dictionary["systemVersion"] = *systemVersion;
    return dictionary;
}

} // namespace rizirara
