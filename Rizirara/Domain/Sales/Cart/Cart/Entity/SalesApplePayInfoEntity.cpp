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

std::string SalesApplePayInfoEntity::key(CodingKeys codingKey) {
    switch (codingKey) {
    case CodingKeys::displayName: return "displayName";
    case CodingKeys::network: return "network";
    case CodingKeys::paymentType: return "paymentType";
    case CodingKeys::paymentData: return "paymentData";
    case CodingKeys::transactionIdentifier: return "transactionIdentifier";
    }
    return {};
}

SalesApplePayInfoEntity::SalesApplePayInfoEntity(const veltro::Decoder& decoder)
    : displayName(decoder.container().decode<std::string>(key(CodingKeys::displayName))),
      network(decoder.container().decode<std::string>(key(CodingKeys::network))),
      paymentType(decoder.container().decode<std::string>(key(CodingKeys::paymentType))),
      paymentData(decoder.container().decode<std::string>(key(CodingKeys::paymentData))),
      transactionIdentifier(decoder.container().decode<std::string>(key(CodingKeys::transactionIdentifier))) {}

nlohmann::json SalesApplePayInfoEntity::postDictionary() const {
    return {{key(CodingKeys::displayName), displayName},
            {key(CodingKeys::network), network},
            {key(CodingKeys::paymentType), paymentType},
            {key(CodingKeys::paymentData), paymentData},
            {key(CodingKeys::transactionIdentifier), transactionIdentifier}};
}

nlohmann::json SalesApplePayInfoEntity::encode() const {
    return postDictionary();
}

} // namespace rizirara
