#include "Rizirara/Domain/Notification/XRK/Entity/CarrierIdentifierGroupEntity.hpp"

#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

namespace {

void putIfPresent(nlohmann::json& dictionary, const char* key, const std::optional<std::string>& value) {
    if (value) dictionary[key] = *value;
}

} // namespace

CarrierIdentifierGroupEntity::CarrierIdentifierGroupEntity(const std::string& mdn, const std::string& meid)
    : meid(meid),
      mdn(mdn),
      mcc(veltro::VeltroCommonUtils::getMcc()),
      mnc(veltro::VeltroCommonUtils::getMnc()),
      phoneType("UNKNOWN") {}

nlohmann::json CarrierIdentifierGroupEntity::toDictionary() const {
    nlohmann::json dictionary = nlohmann::json::object();
    putIfPresent(dictionary, "mcc", mcc);
    putIfPresent(dictionary, "mnc", mnc);
    putIfPresent(dictionary, "meid", meid);
    putIfPresent(dictionary, "mdn", mdn);
    putIfPresent(dictionary, "phoneType", phoneType);
    return dictionary;
}

} // namespace rizirara
