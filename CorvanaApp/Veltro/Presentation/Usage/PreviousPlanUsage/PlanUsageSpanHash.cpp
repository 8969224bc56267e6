/*
 * Collects plan periods without repeats and keeps them sorted while adding, so reading the list
 * needs no sort. An addition first looks for the same pair of texts and parses the pair only when
 * it is new.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PlanUsageSpanHash.hpp"

#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PlanUsageSpan.hpp"

namespace veltro {

void PlanUsageSpanHash::add(const std::string& startDate, const std::string& endDate) {
    if (get(startDate, endDate)) return;
    if (auto span = PlanUsageSpan::make(startDate, endDate)) insert(span);
}

std::shared_ptr<PlanUsageSpan> PlanUsageSpanHash::get(const std::string& startDate, const std::string& endDate) const {
    for (const auto& span : planUsageSpanList_) {
        if (span->startDateString == startDate && span->endDateString == endDate) return span;
    }
    return nullptr;
}

void PlanUsageSpanHash::insert(const std::shared_ptr<PlanUsageSpan>& span) {
    for (auto it = planUsageSpanList_.begin(); it != planUsageSpanList_.end(); ++it) {
        const auto& existing = **it;
        // The comparison is strict, so a period with equal dates goes behind those already stored.
        // With periods starting 01/01 and 02/10 in the list, one starting 02/01 passes the first
        // and lands before the second.
        if (span->startDate < existing.startDate ||
            (span->startDate == existing.startDate && span->endDate < existing.endDate)) {
            // Inserting invalidates the iterator, so the loop has to end here.
            planUsageSpanList_.insert(it, span);
            return;
        }
    }
    planUsageSpanList_.push_back(span);
}

} // namespace veltro
