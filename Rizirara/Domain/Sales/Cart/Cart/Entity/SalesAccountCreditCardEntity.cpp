#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesAccountCreditCardEntity.hpp"

#include "Rizirara/Domain/Sales/Cart/Cart/Entity/SalesPostData.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

namespace {
std::optional<std::string> text(const nlohmann::json& dictionary, const char* key) {
    auto found = dictionary.find(key);
    if (found == dictionary.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}
} // namespace

SalesAccountCreditCardEntity::SalesAccountCreditCardEntity(std::string walletEntryUniqueID,
                                                           std::optional<std::string> securityCode,
                                                           std::optional<std::string> expirationDate)
    : walletEntryUniqueID(std::move(walletEntryUniqueID)),
      securityCode(std::move(securityCode)),
      expirationDate(std::move(expirationDate)) {}

std::shared_ptr<SalesAccountCreditCardEntity> SalesAccountCreditCardEntity::fromDictionary(
    const nlohmann::json& dictionary) {
    if (!dictionary.is_object()) return nullptr;
    auto wallet = text(dictionary, "walletEntryUniqueID");
    if (!wallet) return nullptr;
    return std::make_shared<SalesAccountCreditCardEntity>(std::move(*wallet), text(dictionary, "securityCode"),
                                                          text(dictionary, "expirationDate"));
}

std::shared_ptr<SalesAccountCreditCardEntity> SalesAccountCreditCardEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) return nullptr;
    return fromDictionary(*json);
}

nlohmann::json SalesAccountCreditCardEntity::postDictionary() const {
    nlohmann::json body = {{"walletEntryUniqueID", walletEntryUniqueID}};
    if (securityCode) body["securityCode"] = *securityCode;
    if (expirationDate) body["expirationDate"] = *expirationDate;
    return body;
}

std::optional<std::string> SalesAccountCreditCardEntity::createPostData() const {
    return salesPostData(postDictionary());
}

} // namespace rizirara
