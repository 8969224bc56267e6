/*
 * Declares the requests that the shipping interactor relies on for its data. Each one returns
 * nothing itself and takes a success, a failure and a status callback, so the outcome reaches the
 * caller through those.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingOptionsEntity.hpp"

namespace rizirara {

using ShippingBlock = std::function<void(std::shared_ptr<ShippingEntity>)>;
using ShippingOptionsBlock = std::function<void(std::shared_ptr<ShippingOptionsEntity>)>;

class SalesShippingRepository {
public:
    virtual ~SalesShippingRepository() = default;
    virtual void updateShippingAddress(std::shared_ptr<ShippingEntity> shippingEntity, VoidBlock success,
                                       FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getShippingAddress(ShippingBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Entries of the delivered list are optional, so a receiver has to check each one before using
    // it.
    virtual void getShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
