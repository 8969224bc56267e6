/*
 * Copies a usage tier's texts out of JSON and back again, leaving absent values out of the written
 * object.
 */
#include "Rizirara/Domain/Usage/CurrentTierInfo.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

// Two keys differ from their field names: "includedAllowance" fills `includedVolume`, and
// "remainingvolume" has a lower-case v. JSON keys are case-sensitive, so both must match the
// writer below.
CurrentTierInfo::CurrentTierInfo(const nlohmann::json& dictionary)
    : tierNumber(JSONFieldReader::string(dictionary, "tierNumber")),
      includedVolume(JSONFieldReader::string(dictionary, "includedAllowance")),
      usedVolume(JSONFieldReader::string(dictionary, "usedVolume")),
      remainingVolume(JSONFieldReader::string(dictionary, "remainingvolume")) {}

nlohmann::json CurrentTierInfo::dictionaryRepresentation() const {
    auto out = nlohmann::json::object();
    if (tierNumber) out["tierNumber"] = *tierNumber;
    if (includedVolume) out["includedAllowance"] = *includedVolume;
    if (usedVolume) out["usedVolume"] = *usedVolume;
    if (remainingVolume) out["remainingvolume"] = *remainingVolume;
    return out;
}

} // namespace rizirara
