#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"

namespace rizirara {

// The payment section of the current cart.
class SalesPaymentRepository {
public:
    using PaymentBlock = std::function<void(std::shared_ptr<CartSummaryPaymentEntity>)>;
    using OptionsBlock = std::function<void(std::shared_ptr<CartPaymentOptionsEntity>)>;

    virtual ~SalesPaymentRepository() = default;
    virtual void getCartPaymentEntity(PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCartPaymentOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // A card entered for the order is sent as the token of its number: the
    // record's number is replaced by the token first.
    virtual void postCartsPayment(std::shared_ptr<CartSummaryPaymentEntity> paymentEntity, VoidBlock success,
                                  FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
