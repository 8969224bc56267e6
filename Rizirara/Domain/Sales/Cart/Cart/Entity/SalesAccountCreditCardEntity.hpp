#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// A card of the customer's wallet paying an order, by its wallet entry id,
// with the security code typed for this order.
class SalesAccountCreditCardEntity : public veltro::BaseEntity {
public:
    // The security code is optional, not required: the same constructor makes
    // the record read from a
    // dictionary, which may lack the code (the field itself is optional).
    SalesAccountCreditCardEntity(std::string walletEntryUniqueID, std::optional<std::string> securityCode,
                                 std::optional<std::string> expirationDate = std::nullopt);
    // Nothing without a text "walletEntryUniqueID".
    static std::shared_ptr<SalesAccountCreditCardEntity> fromDictionary(const nlohmann::json& dictionary);
    static std::shared_ptr<SalesAccountCreditCardEntity> parse(const std::string& data);

    virtual nlohmann::json postDictionary() const;
    virtual std::optional<std::string> createPostData() const;

    const std::string walletEntryUniqueID;
    const std::optional<std::string> securityCode;
    const std::optional<std::string> expirationDate;
};

} // namespace rizirara
