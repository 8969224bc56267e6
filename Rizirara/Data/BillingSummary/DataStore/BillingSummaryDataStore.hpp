#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The financial-status request; hands the raw answer on.
class BillingSummaryDataStore {
public:
    virtual ~BillingSummaryDataStore() = default;
    virtual void getBillingSummary(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                                   veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
