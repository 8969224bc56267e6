#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Cart/PersonalInformation/SalesPersonalInfoDataStore.hpp"
#include "Rizirara/Domain/Sales/Cart/PersonalInformation/SalesPersonalInfoRepository.hpp"

namespace rizirara {

// The personal information of the current cart, cached on disk per cart id.
// A read from the gateway drops the cached cart details; a save drops the
// cached personal information, shipping, payment information and status.
class SalesPersonalInfoRepositoryImpl : public SalesPersonalInfoRepository {
public:
    SalesPersonalInfoRepositoryImpl();
    explicit SalesPersonalInfoRepositoryImpl(std::shared_ptr<SalesPersonalInfoDataStore> dataStore)
        : dataStore(std::move(dataStore)) {}

    void getPersonalInfo(PersonalInfoBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void savePersonalInfo(std::shared_ptr<PersonalInfoEntity> personalInfoEntity, VoidBlock success,
                          FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<SalesPersonalInfoDataStore> dataStore;
};

} // namespace rizirara
