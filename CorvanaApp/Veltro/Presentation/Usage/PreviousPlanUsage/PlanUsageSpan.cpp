/*
 * Turns a pair of date texts into a plan period that carries both the texts and the parsed dates.
 * The factory does the parsing; the constructor stores what it is given without checking it.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PlanUsageSpan.hpp"

#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

#include <utility>

namespace veltro {

std::shared_ptr<PlanUsageSpan> PlanUsageSpan::make(const std::string& startDate, const std::string& endDate) {
    const auto start = toDate(startDate);
    const auto end = toDate(endDate);
    // One text that does not parse is enough to refuse the pair, so the dereferences below always
    // have a value.
    if (!start || !end) return nullptr;
    return std::make_shared<PlanUsageSpan>(startDate, endDate, *start, *end);
}

PlanUsageSpan::PlanUsageSpan(std::string startDateString, std::string endDateString, platform::TimePoint startDate,
                             platform::TimePoint endDate)
    : startDateString(std::move(startDateString)),
      endDateString(std::move(endDateString)),
      startDate(startDate),
      endDate(endDate) {}

} // namespace veltro
