#pragma once

#include "Rizirara/Domain/Sales/Cart/Shipping/SalesShippingRepository.hpp"

namespace rizirara {

// A shipping section that answers fixed values and asks no server: the
// choice (method "32" to 10000 st no, Over Park, KS 54637) through the status
// block, the three methods on offer at once, and an update that sends nothing.
// The program makes none (every shipping interactor it makes is over the
// network repository); only tests hand it to an interactor.
class SalesShippingMockRep : public SalesShippingRepository {
public:
    void updateShippingAddress(std::shared_ptr<ShippingEntity> shippingEntity, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override;
    void getShippingAddress(ShippingBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
};

} // namespace rizirara
