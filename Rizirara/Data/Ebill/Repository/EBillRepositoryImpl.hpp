#pragma once

#include <memory>

#include "Rizirara/Data/Ebill/DataStore/EBillDataStore.hpp"
#include "Rizirara/Domain/Ebill/EBillRepository.hpp"

namespace rizirara {

// The paperless-billing settings: "eBill" keyed by account, stored before
// decoding. A successful change drops the account's entry; a failed one
// leaves it.
class EBillRepositoryImpl : public EBillRepository {
public:
    EBillRepositoryImpl();
    explicit EBillRepositoryImpl(std::shared_ptr<EBillDataStore> dataStore);

    void getEbill(EBillBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // A body that cannot be written fails with error_INTERNAL; nothing is sent.
    void putEbill(std::shared_ptr<EBillRequestEntity> eBill, VoidBlock success, FailureBlock failure,
                  ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<EBillDataStore> dataStore;
};

} // namespace rizirara
