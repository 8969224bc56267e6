#include "Rizirara/Domain/Usage/CurrentTierInfo.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

std::shared_ptr<CurrentTierInfo> CurrentTierInfo::fromDictionary(const nlohmann::json& dictionary) {
    std::shared_ptr<CurrentTierInfo> tier(new CurrentTierInfo());
    tier->tierNumber = JSONFieldReader::string(dictionary, "tierNumber");
    tier->includedVolume = JSONFieldReader::string(dictionary, "includedAllowance");
    tier->usedVolume = JSONFieldReader::string(dictionary, "usedVolume");
    tier->remainingVolume = JSONFieldReader::string(dictionary, "remainingvolume");
    return tier;
}

nlohmann::json CurrentTierInfo::dictionaryRepresentation() const {
    auto out = nlohmann::json::object();
    if (tierNumber) out["tierNumber"] = *tierNumber;
    if (includedVolume) out["includedAllowance"] = *includedVolume;
    if (usedVolume) out["usedVolume"] = *usedVolume;
    if (remainingVolume) out["remainingvolume"] = *remainingVolume;
    return out;
}

} // namespace rizirara
