/*
 * Holds the texts of one usage row without parsing or checking them; the builder later compares
 * the dates, subscriber and group as plain text to find the row's place on the page.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousUsageRowViewModel.hpp"

#include <utility>

namespace veltro {

// Inside the parentheses each name means the parameter, not the field it fills.
PreviousUsageRowViewModel::PreviousUsageRowViewModel(std::string usageGroupName, std::string subscriberId,
                                                     std::string effectiveDate, std::string expirationDate,
                                                     std::optional<std::string> labelString,
                                                     std::optional<std::string> dataString)
    : usageGroupName(std::move(usageGroupName)),
      subscriberId(std::move(subscriberId)),
      effectiveDate(std::move(effectiveDate)),
      expirationDate(std::move(expirationDate)),
      labelString(std::move(labelString)),
      dataString(std::move(dataString)) {}

} // namespace veltro
