#pragma once

#include "CorvanaApp/Veltro/Presentation/Usage/UsageRowViewModel.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltro {

// The usage rows of one page build, in the order they were made.
class UsageViewModel {
public:
    virtual ~UsageViewModel() = default;

    // The rows of the group (exact text) whose expired and footer flags equal
    // the arguments, in list order; sub-items and both types included.
    std::vector<std::shared_ptr<UsageRowViewModel>> getUsageGroupLineItems(const std::string& usageGroupName,
                                                                           bool isExpired, bool isFooter) const;
    // The worst status among every row of the group; green without rows.
    UsageStatus getWorstUsageStatus(const std::string& usageGroupName) const;

    std::vector<std::shared_ptr<UsageRowViewModel>> usageRowList;
};

} // namespace veltro
