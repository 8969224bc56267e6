#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryRepository.hpp"

namespace rizirara {

class SalesDeliveryInteractorProtocol {
public:
    virtual ~SalesDeliveryInteractorProtocol() = default;
    virtual void updateCartDelivery(std::shared_ptr<DeliveryEntity> deliveryEntity, VoidBlock success,
                                    FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCartDeliveryDetails(DeliveryBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) = 0;
    virtual void getDeliveryOptions(DeliveryOptionsBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
};

// The delivery choice of the current order (ship home or pick up in a store)
// and the delivery kinds on offer. The repository is made on first use.
class SalesDeliveryInteractor : public SalesDeliveryInteractorProtocol {
public:
    SalesDeliveryInteractor() = default;
    explicit SalesDeliveryInteractor(std::shared_ptr<SalesDeliveryRepository> repository)
        : repository_(std::move(repository)) {}

    void updateCartDelivery(std::shared_ptr<DeliveryEntity> deliveryEntity, VoidBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    void getCartDeliveryDetails(DeliveryBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getDeliveryOptions(DeliveryOptionsBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<SalesDeliveryRepository>& repository();
    void setRepository(std::shared_ptr<SalesDeliveryRepository> repository) { repository_ = std::move(repository); }

private:
    std::shared_ptr<SalesDeliveryRepository> repository_;
};

} // namespace rizirara
