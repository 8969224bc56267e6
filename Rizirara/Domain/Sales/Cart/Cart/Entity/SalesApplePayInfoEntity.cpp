#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesApplePayInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace rizirara {

SalesApplePayInfoEntity::SalesApplePayInfoEntity(std::string displayName, std::string network,
                                                 std::string paymentType, std::string paymentData,
                                                 std::string transactionIdentifier)
    : displayName(std::move(displayName)),
      network(std::move(network)),
      paymentType(std::move(paymentType)),
      paymentData(std::move(paymentData)),
      transactionIdentifier(std::move(transactionIdentifier)) {}

SalesApplePayInfoEntity::SalesApplePayInfoEntity(const veltro::Decoder& decoder)
    : displayName(decoder.container().decode<std::string>("displayName")),
      network(decoder.container().decode<std::string>("network")),
      paymentType(decoder.container().decode<std::string>("paymentType")),
      paymentData(decoder.container().decode<std::string>("paymentData")),
      transactionIdentifier(decoder.container().decode<std::string>("transactionIdentifier")) {}

nlohmann::json SalesApplePayInfoEntity::postDictionary() const {
    return {{"displayName", displayName},
            {"network", network},
            {"paymentType", paymentType},
            {"paymentData", paymentData},
            {"transactionIdentifier", transactionIdentifier}};
}

nlohmann::json SalesApplePayInfoEntity::encode() const {
    return postDictionary();
}

} // namespace rizirara
