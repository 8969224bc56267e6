#pragma once

#include <optional>
#include <string>

namespace veltro {

// One usage item of one line as the previous-plan usage screen lists it:
// texts as the usage answer gives them.
class PreviousUsageRowViewModel {
public:
    PreviousUsageRowViewModel(std::string usageGroupName, std::string subscriberId, std::string effectiveDate,
                              std::string expirationDate, std::optional<std::string> labelString,
                              std::optional<std::string> dataString);

    // The key of the bucket that holds the item ("data", "talk", ...).
    std::string usageGroupName;
    std::string subscriberId;
    // "yyyy-MM-dd", as received.
    std::string effectiveDate;
    std::string expirationDate;
    // The item's name.
    std::optional<std::string> labelString;
    // The amount used with its unit.
    std::optional<std::string> dataString;
};

} // namespace veltro
