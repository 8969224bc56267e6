#pragma once

#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PlanUsageSpanHash.hpp"

#include <memory>
#include <vector>

namespace rizirara {
class UsageEntity;
}

namespace veltro {

class PreviousUsageRowViewModel;

// What the previous-plan usage screen lists of a usage answer: one row per
// dated item of each line's own buckets (shared buckets are not read) and the
// plan periods those items fall in. An item without effective date,
// expiration date or used amount gives neither.
class PreviousUsageViewModel {
public:
    explicit PreviousUsageViewModel(const std::shared_ptr<rizirara::UsageEntity>& usageEntity);

    const PlanUsageSpanHash& planUsageSpan() const { return planUsageSpan_; }
    // In answer order: line, bucket, item.
    std::vector<std::shared_ptr<PreviousUsageRowViewModel>> previousUsageRowList;

private:
    PlanUsageSpanHash planUsageSpan_;
};

} // namespace veltro
