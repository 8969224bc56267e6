#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesCreditCardEntity.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesPostData.hpp"

namespace rizirara {

const std::string SalesCreditCardEntity::CREDIT_CARD_TYPE = "creditCardType";
const std::string SalesCreditCardEntity::CARD_NUMBER_WALLET = "creditCardNumber";
const std::string SalesCreditCardEntity::EXPIRATION_DATE = "expirationDate";
const std::string SalesCreditCardEntity::WALLET_UNIQUE_ID = "walletEntryUniqueID";
const std::string SalesCreditCardEntity::ZIP_CODE = "zipCode";
const std::string SalesCreditCardEntity::SECURITY_CODE = "securityCode";
const std::string SalesCreditCardEntity::NAME_ON_CARD = "nameOnCard";
const std::string SalesCreditCardEntity::CARD_EPHEMERAL_TOKEN = "cardEphemeralToken";

namespace {
std::optional<std::string> text(const nlohmann::json& dictionary, const std::string& key) {
    auto found = dictionary.find(key);
    if (found == dictionary.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}
} // namespace

SalesCreditCardEntity::SalesCreditCardEntity(CardType creditCardType, std::string cardNumber,
                                             std::optional<std::string> expirationDate,
                                             std::optional<std::string> walletEntryUniqueID,
                                             std::optional<std::string> zipCode,
                                             std::optional<std::string> securityCode, std::optional<std::string> name)
    : creditCardType(std::move(creditCardType)),
      cardNumber(std::move(cardNumber)),
      expirationDate(std::move(expirationDate)),
      walletEntryUniqueID(std::move(walletEntryUniqueID)),
      zipCode(std::move(zipCode)),
      securityCode(std::move(securityCode)),
      nameOnCard(std::move(name)) {}

std::shared_ptr<SalesCreditCardEntity> SalesCreditCardEntity::make(
    const std::string& creditCardType, std::optional<std::string> cardNumber, std::optional<std::string> expirationDate,
    std::optional<std::string> walletEntryUniqueID, std::optional<std::string> zipCode,
    std::optional<std::string> securityCode, std::optional<std::string> name) {
    if (!cardNumber) return nullptr;
    return std::make_shared<SalesCreditCardEntity>(CardType::fromSalesCardName(creditCardType), std::move(*cardNumber),
                                                   std::move(expirationDate), std::move(walletEntryUniqueID),
                                                   std::move(zipCode), std::move(securityCode), std::move(name));
}

std::shared_ptr<SalesCreditCardEntity> SalesCreditCardEntity::fromDictionary(const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) return nullptr;
    auto type = text(dictionary, CREDIT_CARD_TYPE);
    if (!type) return nullptr;
    auto number = text(dictionary, CARD_NUMBER_WALLET);
    if (!number) number = text(dictionary, CARD_EPHEMERAL_TOKEN);
    std::transform(type->begin(), type->end(), type->begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return make(*type, std::move(number), text(dictionary, EXPIRATION_DATE), text(dictionary, WALLET_UNIQUE_ID),
                text(dictionary, ZIP_CODE), text(dictionary, SECURITY_CODE), text(dictionary, NAME_ON_CARD));
}

std::shared_ptr<SalesCreditCardEntity> SalesCreditCardEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) return nullptr;
    return fromDictionary(*json);
}

nlohmann::json SalesCreditCardEntity::postDictionary() const {
    nlohmann::json body = nlohmann::json::object();
    body[CREDIT_CARD_TYPE] = creditCardType.salesStringRepresentation();
    if (nameOnCard) body[NAME_ON_CARD] = *nameOnCard;
    body[EXPIRATION_DATE] = expirationDate ? nlohmann::json(*expirationDate) : nlohmann::json(nullptr);
    body[CARD_EPHEMERAL_TOKEN] = cardNumber ? nlohmann::json(*cardNumber) : nlohmann::json(nullptr);
    if (walletEntryUniqueID) body[WALLET_UNIQUE_ID] = *walletEntryUniqueID;
    if (securityCode) body[SECURITY_CODE] = *securityCode;
    return body;
}

std::optional<std::string> SalesCreditCardEntity::createPostData() const { return salesPostData(postDictionary()); }

} // namespace rizirara
