#include "Rizirara/Data/BillingSummary/DataStore/BillingSummaryDataStoreLocal.hpp"

#include <utility>

namespace rizirara {

void BillingSummaryDataStoreLocal::getBillingSummary(const std::string&,
                                                     veltro::ConnectionManager::SuccessBlock success,
                                                     veltro::ConnectionManager::FailureBlock failure) {
    getLocalContent("financialStatus", std::move(success), std::move(failure));
}

} // namespace rizirara
