#pragma once

#include <memory>
#include <optional>
#include <string>

namespace rizirara {
class CurrentTierInfo;
class UsageCategoryEntity;
} // namespace rizirara

namespace veltro {

// One shared usage item as one line sees it: the pool's allowance and total
// use beside the line's own use. Amounts and dates stay the answer's texts.
class SharedUsageViewModel {
public:
    SharedUsageViewModel(std::string usageBucketKey, const rizirara::UsageCategoryEntity& usageCategoryEntity,
                         std::optional<std::string> individualUsedUnits);
    virtual ~SharedUsageViewModel() = default;

    std::string usageBucketKey;
    std::string categoryCode;
    std::optional<std::string> categoryName;
    std::optional<std::string> categoryGroupName;
    std::optional<std::string> soc;
    // The pool's allowance and the use of the whole pool.
    std::optional<std::string> includedUnits;
    std::optional<std::string> totalUsedUnits;
    std::optional<std::string> expirationDate;
    // This line's own use.
    std::optional<std::string> individualUsedUnits;
    std::shared_ptr<rizirara::CurrentTierInfo> currentTierInfo;
};

} // namespace veltro
