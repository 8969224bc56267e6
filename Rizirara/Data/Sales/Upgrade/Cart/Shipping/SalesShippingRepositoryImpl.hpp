#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Cart/Shipping/SalesShippingDataStore.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingRepository.hpp"

namespace rizirara {

// The shipping choice (cached per cart id) and the shipping methods (one
// cached entry for every cart, served before the cart id is looked at). A
// saved choice drops the cached shipping, personal information, payment
// information, status and cart details.
class SalesShippingRepositoryImpl : public SalesShippingRepository {
public:
    SalesShippingRepositoryImpl();
    explicit SalesShippingRepositoryImpl(std::shared_ptr<SalesShippingDataStore> datastore)
        : datastore(std::move(datastore)) {}

    void updateShippingAddress(std::shared_ptr<ShippingEntity> shippingEntity, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override;
    void getShippingAddress(ShippingBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<SalesShippingDataStore> datastore;
};

} // namespace rizirara
