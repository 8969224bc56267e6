#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The payment resources of an order (the cart id).
class SalesPaymentDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;
    virtual ~SalesPaymentDataStore() = default;
    virtual void getCartPaymentEntity(const std::string& orderId, Success success, Failure failure) = 0;
    virtual void getCartPaymentOptions(const std::string& orderId, Success success, Failure failure) = 0;
    virtual void postCartsPayment(const std::string& orderId, const CartSummaryPaymentEntity& paymentEntity,
                                  Success success, Failure failure) = 0;
};

// Gateway requests, each with "version: v2". A payment whose body cannot be
// written is not sent: the failure is error_INTERNAL.
class SalesPaymentDataStoreNetwork : public veltro::BaseDataStore, public SalesPaymentDataStore {
public:
    // The header every payment request carries: "version: v2", the one the
    // versioned order sections share.
    static constexpr const char* VERSION = OrderSectionRequest::VERSION;
    static constexpr const char* VERSION_VALUE = OrderSectionRequest::VERSION_VALUE;

    void getCartPaymentEntity(const std::string& orderId, Success success, Failure failure) override;
    void getCartPaymentOptions(const std::string& orderId, Success success, Failure failure) override;
    void postCartsPayment(const std::string& orderId, const CartSummaryPaymentEntity& paymentEntity, Success success,
                          Failure failure) override;
};

} // namespace rizirara
