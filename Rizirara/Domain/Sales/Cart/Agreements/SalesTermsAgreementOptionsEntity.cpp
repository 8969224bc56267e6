/*
 * Decodes a list of agreement templates and builds the body that accepts them, for the terms and
 * the pricing agreements alike.
 */
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesTermsAgreementOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace rizirara {

SalesTermsAgreementOptionsEntity::AgreementTemplate::AgreementTemplate(const veltro::Decoder& decoder)
    : key(decoder.container().decode<std::string>("key")), required(decoder.container().decode<bool>("required")) {}

SalesTermsAgreementOptionsEntity::SalesTermsAgreementOptionsEntity(const veltro::Decoder& decoder)
    : agreementTemplates(decoder.container().decode<std::vector<AgreementTemplate>>("agreementTemplates")) {}

// Optional templates are accepted along with the required ones, because the flag is not consulted.
nlohmann::json SalesTermsAgreementOptionsEntity::getPostDataJSON() const {
    auto agreements = nlohmann::json::array();
    for (const auto& agreement : agreementTemplates) {
        agreements.push_back({{"key", agreement.key}, {"accepted", true}});
    }
    // The inner braces form a key and value pair, so the result is an object; with one pair of
    // braces it would be a two-element array.
    return {{"agreements", std::move(agreements)}};
}

} // namespace rizirara
