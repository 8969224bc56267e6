#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Cart/Payment/SalesPaymentDataStore.hpp"
#include "Rizirara/Domain/Sales/Payment/SalesPaymentRepository.hpp"

namespace rizirara {

// The payment of the current cart cached per cart id (without any security
// code), the payment options cached once for every cart, and the payment
// write, which exchanges a new card's number for its token first and on
// success drops the cached payment, options, shipping and cart status.
class SalesPaymentRepositoryImpl : public SalesPaymentRepository,
                                   public std::enable_shared_from_this<SalesPaymentRepositoryImpl> {
public:
    SalesPaymentRepositoryImpl();
    explicit SalesPaymentRepositoryImpl(std::shared_ptr<SalesPaymentDataStore> dataStore)
        : dataStore(std::move(dataStore)) {}

    void getCartPaymentEntity(PaymentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getCartPaymentOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postCartsPayment(std::shared_ptr<CartSummaryPaymentEntity> paymentEntity, VoidBlock success,
                          FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<SalesPaymentDataStore> dataStore;

private:
    void postCartsPaymentMain(std::shared_ptr<CartSummaryPaymentEntity> paymentEntity, VoidBlock success,
                              FailureBlock failure);
};

} // namespace rizirara
