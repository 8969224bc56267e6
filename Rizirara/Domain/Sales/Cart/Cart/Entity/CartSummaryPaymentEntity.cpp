#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryPaymentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesPostData.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace rizirara {

const std::string CartSummaryPaymentEntity::PAYMENT_TYPE = "paymentType";
const std::string CartSummaryPaymentEntity::ORDER_CREDIT_CARD_INFO = "orderCreditCardInfo";
const std::string CartSummaryPaymentEntity::ACCOUNT_CREDIT_CARD_INFO = "accountCreditCardInfo";
const std::string CartSummaryPaymentEntity::PAYMENT_ADDRESS = "paymentAddress";
const std::string CartSummaryPaymentEntity::APPLE_PAY_INFO = "applePayInfo";

namespace {
const nlohmann::json* object(const nlohmann::json& dictionary, const std::string& key) {
    auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_object() ? &*found : nullptr;
}

// A member object decoded as T through the shared decoder (which reports why
// a member does not decode), or nothing when it does not.
template <typename T>
std::shared_ptr<T> decodedMember(const nlohmann::json& dictionary, const std::string& key) {
    const auto* member = object(dictionary, key);
    if (!member) return nullptr;
    const auto bytes = veltro::toData(*member);
    return bytes ? veltro::BaseEntity::parse<T>(*bytes) : nullptr;
}
} // namespace

CartSummaryPaymentEntity::CartSummaryPaymentEntity(CartPaymentType paymentType,
                                                   std::shared_ptr<SalesCreditCardEntity> orderCreditCardInfo,
                                                   std::shared_ptr<SalesAccountCreditCardEntity> accountCreditCardInfo,
                                                   std::shared_ptr<AddressEntity> paymentAddress,
                                                   std::shared_ptr<SalesApplePayInfoEntity> applePayInfo)
    : paymentType(paymentType),
      orderCreditCardInfo(std::move(orderCreditCardInfo)),
      accountCreditCardInfo(std::move(accountCreditCardInfo)),
      paymentAddress(std::move(paymentAddress)),
      applePayInfo(std::move(applePayInfo)) {}

std::shared_ptr<CartSummaryPaymentEntity> CartSummaryPaymentEntity::fromDictionary(const nlohmann::json& dictionary) {
    auto record = std::shared_ptr<CartSummaryPaymentEntity>(new CartSummaryPaymentEntity());
    if (!dictionary.is_object()) return record;
    record->paymentAddress = decodedMember<AddressEntity>(dictionary, PAYMENT_ADDRESS);
    record->applePayInfo = decodedMember<SalesApplePayInfoEntity>(dictionary, APPLE_PAY_INFO);
    auto type = dictionary.find(PAYMENT_TYPE);
    if (type != dictionary.end() && type->is_string()) {
        record->paymentType = veltro::fromRawValue<CartPaymentType>(type->get<std::string>());
    }
    if (const auto* card = object(dictionary, ORDER_CREDIT_CARD_INFO)) {
        record->orderCreditCardInfo = SalesCreditCardEntity::fromDictionary(*card);
    }
    if (const auto* card = object(dictionary, ACCOUNT_CREDIT_CARD_INFO)) {
        record->accountCreditCardInfo = SalesAccountCreditCardEntity::fromDictionary(*card);
    }
    return record;
}

std::shared_ptr<CartSummaryPaymentEntity> CartSummaryPaymentEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) return nullptr;
    return fromDictionary(*json);
}

nlohmann::json CartSummaryPaymentEntity::postDictionary() const {
    nlohmann::json body = nlohmann::json::object();
    body[PAYMENT_TYPE] = paymentType ? nlohmann::json(std::string(veltro::rawValue(*paymentType)))
                                     : nlohmann::json(nullptr);
    if (orderCreditCardInfo) body[ORDER_CREDIT_CARD_INFO] = orderCreditCardInfo->postDictionary();
    if (accountCreditCardInfo) body[ACCOUNT_CREDIT_CARD_INFO] = accountCreditCardInfo->postDictionary();
    if (paymentAddress) body[PAYMENT_ADDRESS] = paymentAddress->postDictionary();
    if (applePayInfo) body[APPLE_PAY_INFO] = applePayInfo->postDictionary();
    return body;
}

std::optional<std::string> CartSummaryPaymentEntity::createPostData() const { return salesPostData(postDictionary()); }

} // namespace rizirara
