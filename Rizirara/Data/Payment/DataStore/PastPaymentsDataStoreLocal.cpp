/*
 * Answers a payment-history request from the local resource "pastpayments"; the account is
 * ignored, so all accounts get the same history.
 */
#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStoreLocal.hpp"

#include <utility>

namespace rizirara {

void PastPaymentsDataStoreLocal::getPastPayments(const std::string&, veltro::ConnectionManager::SuccessBlock success,
                                                 veltro::ConnectionManager::FailureBlock failure) {
    getLocalContent("pastpayments", std::move(success), std::move(failure));
}

} // namespace rizirara
