#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The price plan of one line as the usage domain knows it, as the server's text.
// Nothing in the program builds one: the usage answer's reader leaves a line's
// `planInfo` empty, and no answer is read into this record elsewhere. Made by
// a factory, not a constructor of the dictionary, so that every record lives
// in the shared pointer the line holds it by.
class PlanInfoEntity {
public:
    virtual ~PlanInfoEntity() = default;

    // Always gives a record; a member that is not text leaves its field absent.
    static std::shared_ptr<PlanInfoEntity> fromDictionary(const nlohmann::json& dictionary);

    std::optional<std::string> pricePlanChangeType;
    std::optional<std::string> pricePlanChangeDate;
    std::optional<std::string> pricePlanCode;
    std::optional<std::string> pricePlanName;
    std::optional<std::string> planType;
    std::optional<std::string> sharedUsageExclusionInd;
    std::optional<std::string> isSingleSubOnSharedPlan;

    // The present fields under their keys (the field names).
    virtual nlohmann::json dictionaryRepresentation() const;

private:
    PlanInfoEntity() = default;
};

} // namespace rizirara
