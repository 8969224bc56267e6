#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Usage/CurrentTierInfo.hpp"

namespace rizirara {

// One allowance line of a usage bucket: a kind of usage named by its category
// code, with the included and used amounts as the server's text. Only
// ".0000" is removed from the two amounts; nothing else is interpreted.
class UsageCategoryEntity {
public:
    virtual ~UsageCategoryEntity() = default;

    // Nothing when "usageCategoryCode" is not text. Every other member counts
    // only when it is text. `name` falls back to `usageCategoryName` and
    // `category` to `subsectionName` when absent.
    static std::shared_ptr<UsageCategoryEntity> fromDictionary(const nlohmann::json& dictionary);

    std::optional<std::string> name;
    std::optional<std::string> category;
    std::optional<std::string> bucketType;
    std::string usageCategoryCode;
    std::optional<std::string> usageCategoryName;
    std::optional<std::string> usageCategoryGroupName;
    std::optional<std::string> soc;
    std::optional<std::string> sharingOfferId;
    std::optional<std::string> effectiveDate;
    std::optional<std::string> expirationDate;
    std::optional<std::string> subsectionId;
    std::optional<std::string> subsectionName;
    std::optional<std::string> displayOrder;
    std::optional<std::string> unitOfMeasure;
    std::optional<std::string> includedUnits;
    std::optional<std::string> usedUnits;
    std::optional<std::string> remainingUnits;
    std::optional<std::string> additionalUsedUnits;
    std::optional<std::string> additionalCharge;
    std::shared_ptr<CurrentTierInfo> currentTierInfo;

    // The present fields under their keys, the tier as a nested dictionary:
    // what fromDictionary reads back into the same values. Nothing in the
    // application writes a line out this way yet.
    virtual nlohmann::json dictionaryRepresentation() const;

private:
    UsageCategoryEntity() = default;
};

} // namespace rizirara
