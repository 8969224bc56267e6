/*
 * Fills the device identifiers at construction and writes those that are set into a JSON object.
 */
#include "Rizirara/Domain/Notification/XRK/Entity/iOSIdentifierGroupEntity.hpp"

#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

// udid is set rather than absent, so toDictionary writes its key unless a caller resets the field
// first.
iOSIdentifierGroupEntity::iOSIdentifierGroupEntity()
    : udid(std::string()), identifierForVendor(veltro::VeltroCommonUtils::getIdentifierForVendor()) {}

nlohmann::json iOSIdentifierGroupEntity::toDictionary() const {
    nlohmann::json dictionary = nlohmann::json::object();
    if (identifierForVendor) dictionary["identifierForVendor"] = *identifierForVendor;
    if (udid) dictionary["udid"] = *udid;
    return dictionary;
}

} // namespace rizirara
