#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansDataStore.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansRepository.hpp"

namespace rizirara {

// Reads the contract pricing, item and flow of the shopping session when
// called; a session without one of them fails with error_INTERNAL at once.
// Answers are kept per account, contract, item, offer group and flow; one
// that does not decode fails with error_PARSER and is not kept.
class SalesPlansRepositoryImpl : public SalesPlansRepository {
public:
    SalesPlansRepositoryImpl();
    explicit SalesPlansRepositoryImpl(std::shared_ptr<SalesPlansDataStore> dataStore);

    void getPlans(PlansBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<SalesPlansDataStore> dataStore;
    // The current account when the repository was made ("" without account data).
    const std::string accountID;
};

} // namespace rizirara
