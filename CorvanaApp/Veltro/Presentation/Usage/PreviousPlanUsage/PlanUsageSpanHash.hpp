#pragma once

#include <memory>
#include <string>
#include <vector>

namespace veltro {

class PlanUsageSpan;

// The plan periods of a usage answer, each once (by the exact pair of its date
// texts), ordered by start date and then end date, earliest first; periods
// with equal dates but other texts keep the order they were added in.
class PlanUsageSpanHash {
public:
    // Adds the period unless one with these two texts is present; a pair that
    // does not read as dates is left out.
    void add(const std::string& startDate, const std::string& endDate);
    // The periods in their order.
    const std::vector<std::shared_ptr<PlanUsageSpan>>& getOrdered() const { return planUsageSpanList_; }

private:
    std::shared_ptr<PlanUsageSpan> get(const std::string& startDate, const std::string& endDate) const;
    void insert(const std::shared_ptr<PlanUsageSpan>& span);

    // The periods, kept sorted as `insert` places each
    // period (the trailing underscore marks a private member).
    std::vector<std::shared_ptr<PlanUsageSpan>> planUsageSpanList_;
};

} // namespace veltro
