#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/PortIn/PortInDataStore.hpp"
#include "Rizirara/Domain/Sales/PortIn/PortInRepository.hpp"

namespace rizirara {

// The number set-up of the current cart (order): options and set-up cached
// on disk per cart id with the sales gateway lifetime; a submitted set-up
// drops the cart status, the cart details and every stored number set-up
// (options included) of every cart, after `success` has run.
class PortInRepositoryImpl : public PortInRepository {
public:
    PortInRepositoryImpl();
    explicit PortInRepositoryImpl(std::shared_ptr<PortInDataStore> dataStore) : dataStore(std::move(dataStore)) {}

    void getNumberSetupOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getNumberSetup(SetupBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postNumberSetup(std::shared_ptr<PortInEntity> entity, VoidBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<PortInDataStore> dataStore;
};

} // namespace rizirara
