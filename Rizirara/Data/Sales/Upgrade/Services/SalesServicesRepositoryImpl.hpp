#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Services/SalesServicesDataStore.hpp"
#include "Rizirara/Domain/Sales/Services/SalesServicesRepository.hpp"

namespace rizirara {

// Reads the account, line, item, contract pricing, flow and plan of the
// shopping session when called; the request is made of those values even when
// the session changes before the network work runs. A session without item,
// pricing or flow fails with error_INTERNAL at once. Answers are kept per
// account, line, item, contract, flow and plan; an answer that does not decode
// fails with error_INTERNAL.
class SalesServicesRepositoryImpl : public SalesServicesRepository {
public:
    SalesServicesRepositoryImpl();
    explicit SalesServicesRepositoryImpl(std::shared_ptr<SalesServicesDataStore> dataStore);

    void getLookUpServices(ServicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<SalesServicesDataStore> dataStore;
};

} // namespace rizirara
