#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The payment-history request; hands the raw answer on.
class PastPaymentsDataStore {
public:
    virtual ~PastPaymentsDataStore() = default;
    virtual void getPastPayments(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
