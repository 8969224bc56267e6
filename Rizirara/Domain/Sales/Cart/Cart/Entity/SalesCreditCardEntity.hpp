#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// A card entered for an order (also used to show a stored card). In a body
// its number travels as "cardEphemeralToken": the payment write puts the
// token of the number in `cardNumber` first.
class SalesCreditCardEntity : public veltro::BaseEntity {
public:
    static const std::string CREDIT_CARD_TYPE;
    static const std::string CARD_NUMBER_WALLET;
    static const std::string EXPIRATION_DATE;
    static const std::string WALLET_UNIQUE_ID;
    static const std::string ZIP_CODE;
    static const std::string SECURITY_CODE;
    static const std::string NAME_ON_CARD;
    static const std::string CARD_EPHEMERAL_TOKEN;

    SalesCreditCardEntity(CardType creditCardType, std::string cardNumber, std::optional<std::string> expirationDate,
                          std::optional<std::string> walletEntryUniqueID, std::optional<std::string> zipCode,
                          std::optional<std::string> securityCode, std::optional<std::string> name);
    // Nothing without a number; the brand from its sales name.
    static std::shared_ptr<SalesCreditCardEntity> make(const std::string& creditCardType,
                                                       std::optional<std::string> cardNumber,
                                                       std::optional<std::string> expirationDate,
                                                       std::optional<std::string> walletEntryUniqueID,
                                                       std::optional<std::string> zipCode,
                                                       std::optional<std::string> securityCode,
                                                       std::optional<std::string> name);
    // Nothing without a text "creditCardType" or a text number
    // ("creditCardNumber", else "cardEphemeralToken").
    static std::shared_ptr<SalesCreditCardEntity> fromDictionary(const nlohmann::json& dictionary);
    static std::shared_ptr<SalesCreditCardEntity> parse(const std::string& data);

    virtual nlohmann::json postDictionary() const;
    virtual std::optional<std::string> createPostData() const;

    CardType creditCardType;
    std::optional<std::string> cardNumber;
    std::optional<std::string> expirationDate;
    std::optional<std::string> walletEntryUniqueID;
    // Kept, never written to a body.
    std::optional<std::string> zipCode;
    std::optional<std::string> securityCode;
    std::optional<std::string> nameOnCard;
};

} // namespace rizirara
