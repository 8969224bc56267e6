#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlanDataStoreLocal.hpp"

#include <utility>

namespace rizirara {

void SalesPlanDataStoreLocal::getPlans(const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, Success success, Failure failure) {
    getLocalContent("mandatoryServices", std::move(success), std::move(failure));
}

} // namespace rizirara
