#pragma once

#include <memory>

#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStore.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsRepository.hpp"

namespace rizirara {

// The whole payment history: "pastPayments" keyed by account, stored after
// decoding; a payment drops it.
class PastPaymentsRepositoryImpl : public PastPaymentsRepository {
public:
    PastPaymentsRepositoryImpl();
    explicit PastPaymentsRepositoryImpl(std::shared_ptr<PastPaymentsDataStore> dataStore);

    void getPastPayments(PastPaymentsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // Held for the repository's life where a request could make its own: a
    // store keeps no state between requests, and holding it lets the tests
    // put a stand-in under the cache and decoding.
    const std::shared_ptr<PastPaymentsDataStore> dataStore;
};

} // namespace rizirara
