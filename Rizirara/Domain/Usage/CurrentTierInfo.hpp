#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The tier a line is in now, for a tiered allowance. Values are kept as the
// server sent them.
class CurrentTierInfo {
public:
    virtual ~CurrentTierInfo() = default;

    // Always gives a record; a member that is not text leaves its field absent.
    explicit CurrentTierInfo(const nlohmann::json& dictionary);

    std::optional<std::string> tierNumber;       // "tierNumber"
    std::optional<std::string> includedVolume;   // "includedAllowance"
    std::optional<std::string> usedVolume;       // "usedVolume"
    std::optional<std::string> remainingVolume;  // "remainingvolume" (lower-case v only)

    // The present fields under their keys (read only by the line's own
    // dictionaryRepresentation, which nothing in the application calls yet).
    virtual nlohmann::json dictionaryRepresentation() const;
};

} // namespace rizirara
