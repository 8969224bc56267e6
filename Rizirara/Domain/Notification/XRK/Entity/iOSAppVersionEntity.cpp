/*
 * Captures the application's version and name when constructed and turns them into a JSON object
 * in which an unset field has no key.
 */
#include "Rizirara/Domain/Notification/XRK/Entity/iOSAppVersionEntity.hpp"

#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

iOSAppVersionEntity::iOSAppVersionEntity()
    : versionName(veltro::VeltroCommonUtils::getApplicationVersion()),
      buildName(veltro::VeltroCommonUtils::getApplicationName()) {}

nlohmann::json iOSAppVersionEntity::toDictionary() const {
    // Starts as an object because a default json value is null and would stay null with both
    // fields unset.
    nlohmann::json dictionary = nlohmann::json::object();
    if (versionName) dictionary["versionName"] = *versionName;
    if (buildName) dictionary["buildName"] = *buildName;
    return dictionary;
}

} // namespace rizirara
