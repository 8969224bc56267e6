#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Cart/Delivery/SalesDeliveryDataStore.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryRepository.hpp"

namespace rizirara {

// The delivery choice and options of the current cart, cached per cart id
// with the general gateway lifetime and stored before they are decoded. A
// saved choice drops the cached delivery (options too), status and cart
// details. The data store is made on first use.
class SalesDeliveryRepositoryImpl : public SalesDeliveryRepository {
public:
    SalesDeliveryRepositoryImpl() = default;
    explicit SalesDeliveryRepositoryImpl(std::shared_ptr<SalesDeliveryDataStore> dataStore)
        : dataStore_(std::move(dataStore)) {}

    void updateCartDelivery(std::shared_ptr<DeliveryEntity> deliveryEntity, VoidBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    void getCartDeliveryDetails(DeliveryBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getDeliveryOptions(DeliveryOptionsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<SalesDeliveryDataStore>& dataStore();
    void setDataStore(std::shared_ptr<SalesDeliveryDataStore> dataStore) { dataStore_ = std::move(dataStore); }

private:
    std::shared_ptr<SalesDeliveryDataStore> dataStore_;
};

} // namespace rizirara
