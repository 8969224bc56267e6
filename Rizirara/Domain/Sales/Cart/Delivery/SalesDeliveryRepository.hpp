#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"

namespace rizirara {

using DeliveryBlock = std::function<void(std::shared_ptr<DeliveryEntity>)>;
using DeliveryOptionsBlock = std::function<void(std::vector<std::shared_ptr<DeliveryOptionEntity>>)>;

class SalesDeliveryRepository {
public:
    virtual ~SalesDeliveryRepository() = default;
    virtual void updateCartDelivery(std::shared_ptr<DeliveryEntity> deliveryEntity, VoidBlock success,
                                    FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCartDeliveryDetails(DeliveryBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) = 0;
    virtual void getDeliveryOptions(DeliveryOptionsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
