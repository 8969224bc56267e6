/*
 * Answers questions about one usage group by scanning the whole row list; rows are dereferenced
 * unchecked, so the list must hold no null pointer.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/UsageViewModel.hpp"

namespace veltro {

std::vector<std::shared_ptr<UsageRowViewModel>> UsageViewModel::getUsageGroupLineItems(
    const std::string& usageGroupName, bool isExpired, bool isFooter) const {
    std::vector<std::shared_ptr<UsageRowViewModel>> rows;
    for (const auto& row : usageRowList) {
        if (row->usageGroupName == usageGroupName && row->isExpired == isExpired && row->isFooter == isFooter) {
            rows.push_back(row);
        }
    }
    return rows;
}

UsageStatus UsageViewModel::getWorstUsageStatus(const std::string& usageGroupName) const {
    bool warning = false;
    // A critical row ends the scan, while a warning is only remembered because a later row may be
    // worse: green, warning, green gives warning.
    for (const auto& row : usageRowList) {
        if (row->usageGroupName != usageGroupName) continue;
        if (row->usageStatus == UsageStatus::critical) return UsageStatus::critical;
        warning = warning || row->usageStatus == UsageStatus::warning;
    }
    return warning ? UsageStatus::warning : UsageStatus::green;
}

} // namespace veltro
