#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesApplePayInfoEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Common/AddressEntity.hpp"
#include "Rizirara/Domain/Sales/Payment/CartPaymentOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The payment of an order: the answer of the payment read and the body of the
// payment write. Shared: screens change a read record in place and post it.
class CartSummaryPaymentEntity : public veltro::BaseEntity {
public:
    using CartPaymentType = CartPaymentOptionsEntity::CartPaymentType;

    static const std::string PAYMENT_TYPE;
    static const std::string ORDER_CREDIT_CARD_INFO;
    static const std::string ACCOUNT_CREDIT_CARD_INFO;
    static const std::string PAYMENT_ADDRESS;
    static const std::string APPLE_PAY_INFO;

    explicit CartSummaryPaymentEntity(CartPaymentType paymentType,
                                      std::shared_ptr<SalesCreditCardEntity> orderCreditCardInfo = nullptr,
                                      std::shared_ptr<SalesAccountCreditCardEntity> accountCreditCardInfo = nullptr,
                                      std::shared_ptr<AddressEntity> paymentAddress = nullptr,
                                      std::shared_ptr<SalesApplePayInfoEntity> applePayInfo = nullptr);
    // Always a record: a missing or malformed member leaves its field absent.
    static std::shared_ptr<CartSummaryPaymentEntity> fromDictionary(const nlohmann::json& dictionary);
    // Nothing when the body is not a JSON object.
    static std::shared_ptr<CartSummaryPaymentEntity> parse(const std::string& data);

    // "paymentType" always (null without one), then every sub-record that is set.
    virtual nlohmann::json postDictionary() const;
    virtual std::optional<std::string> createPostData() const;

    std::optional<CartPaymentType> paymentType;
    std::shared_ptr<SalesCreditCardEntity> orderCreditCardInfo;
    std::shared_ptr<SalesAccountCreditCardEntity> accountCreditCardInfo;
    std::shared_ptr<AddressEntity> paymentAddress;
    std::shared_ptr<SalesApplePayInfoEntity> applePayInfo;

private:
    CartSummaryPaymentEntity() = default;
};

} // namespace rizirara
