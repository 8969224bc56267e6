/*
 * Turns one JSON allowance element into a record in a fixed order: the required code first, then
 * the other texts through a shared key table, the nested tier, the clean-up of two amounts, and
 * last the fallbacks for name and category. Writing goes through the same table, so a key added
 * there is both read and written.
 */
#include "Rizirara/Domain/Usage/UsageCategoryEntity.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

namespace rizirara {

namespace {

using TextField = std::optional<std::string> UsageCategoryEntity::*;

// The text members besides the code, in the order they are read.
const std::array<std::pair<const char*, TextField>, 18> kTextFields{{
    {"name", &UsageCategoryEntity::name},
    {"category", &UsageCategoryEntity::category},
    {"unitOfMeasure", &UsageCategoryEntity::unitOfMeasure},
    {"includedUnits", &UsageCategoryEntity::includedUnits},
    {"usedUnits", &UsageCategoryEntity::usedUnits},
    {"additionalUsedUnits", &UsageCategoryEntity::additionalUsedUnits},
    {"additionalCharge", &UsageCategoryEntity::additionalCharge},
    {"bucketType", &UsageCategoryEntity::bucketType},
    {"usageCategoryName", &UsageCategoryEntity::usageCategoryName},
    {"usageCategoryGroupName", &UsageCategoryEntity::usageCategoryGroupName},
    {"soc", &UsageCategoryEntity::soc},
    {"sharingOfferId", &UsageCategoryEntity::sharingOfferId},
    {"effectiveDate", &UsageCategoryEntity::effectiveDate},
    {"expirationDate", &UsageCategoryEntity::expirationDate},
    {"subsectionId", &UsageCategoryEntity::subsectionId},
    {"subsectionName", &UsageCategoryEntity::subsectionName},
    {"displayOrder", &UsageCategoryEntity::displayOrder},
    {"remainingUnits", &UsageCategoryEntity::remainingUnits},
}};

// Removes every ".0000", wherever it stands, and leaves other decimals alone: "1024.0000" becomes
// "1024", while "12.5000" stays as it is. An absent amount stays absent.
void removeFourZeroDecimals(std::optional<std::string>& amount) {
    if (!amount) {
        return;
    }
    static const std::string zeros = ".0000";
    std::string out;
    out.reserve(amount->size());
    std::size_t start = 0;
    // For "1024.0000" the match is at 4, so "1024" is copied and `start` becomes 9, the end of the
    // text. The next search finds nothing and the tail appended after the loop is empty.
    for (auto found = amount->find(zeros); found != std::string::npos; found = amount->find(zeros, start)) {
        out.append(*amount, start, found - start);
        start = found + zeros.size();
    }
    out.append(*amount, start, std::string::npos);
    *amount = std::move(out);
}

} // namespace

std::shared_ptr<UsageCategoryEntity> UsageCategoryEntity::fromDictionary(const nlohmann::json& dictionary) {
    auto code = JSONFieldReader::string(dictionary, "usageCategoryCode");
    // Without a code the element gives no record at all, and UsageBucket relies on the null result
    // to skip it.
    if (!code) {
        return nullptr;
    }
    std::shared_ptr<UsageCategoryEntity> entity(new UsageCategoryEntity());
    entity->usageCategoryCode = std::move(*code);
    for (const auto& [key, field] : kTextFields) {
        (*entity).*field = JSONFieldReader::string(dictionary, key);
    }
    // A tier that is missing or not an object leaves `currentTierInfo` null, and the line is still
    // kept.
    if (const auto* tier = JSONFieldReader::object(dictionary, "currentTierInfo")) {
        entity->currentTierInfo = std::make_shared<CurrentTierInfo>(*tier);
    }
    // Just these two amounts are changed; `remainingUnits` and `additionalUsedUnits` keep their
    // ".0000".
    removeFourZeroDecimals(entity->includedUnits);
    removeFourZeroDecimals(entity->usedUnits);
    // Must follow the table loop, which sets both the field and its fallback. A name that is
    // present but empty counts as present and is not replaced.
    if (!entity->name) {
        entity->name = entity->usageCategoryName;
    }
    if (!entity->category) {
        entity->category = entity->subsectionName;
    }
    return entity;
}

nlohmann::json UsageCategoryEntity::dictionaryRepresentation() const {
    auto out = nlohmann::json::object();
    // Written without a check because the code is always set, and fromDictionary refuses an object
    // that lacks it.
    out["usageCategoryCode"] = usageCategoryCode;
    // Writes the values as they are after reading, so a name taken from `usageCategoryName`
    // appears under both keys.
    for (const auto& [key, field] : kTextFields) {
        if (const auto& value = this->*field) {
            out[key] = *value;
        }
    }
    if (currentTierInfo) {
        out["currentTierInfo"] = currentTierInfo->dictionaryRepresentation();
    }
    return out;
}

} // namespace rizirara
