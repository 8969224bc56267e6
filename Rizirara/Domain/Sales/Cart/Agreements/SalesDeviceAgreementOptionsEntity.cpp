/*
 * Decodes the device agreement options and builds the JSON body that accepts them. Decoding is
 * nested: the entity asks for vectors of its record types, and their own decoder constructors read
 * the fields in turn, down to the contract type. The ids and keys read this way go back in the
 * body, while the required flags and contract types do not.
 */
#include "Rizirara/Domain/Sales/Cart/Agreements/SalesDeviceAgreementOptionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace rizirara {

const std::string SalesDeviceAgreementOptionsEntity::PPOIBcontractType = "PPOIB";

using Specific = SalesDeviceAgreementOptionsEntity::SpecificContractAgreement;

Specific::ContractTermInfo::ContractType::ContractType(const veltro::Decoder& decoder)
    : type(decoder.container().decode<std::string>("type")) {}

Specific::ContractTermInfo::ContractTermInfo(const veltro::Decoder& decoder)
    : contractType(decoder.container().decode<ContractType>("contractType")) {}

Specific::SpecificContractAgreement(const veltro::Decoder& decoder)
    : uniqueId(decoder.container().decode<std::string>("uniqueId")),
      required(decoder.container().decode<bool>("required")),
      contractTermInfo(decoder.container().decode<ContractTermInfo>("contractTermInfo")) {}

SalesDeviceAgreementOptionsEntity::CommonContractAgreement::CommonContractAgreement(const veltro::Decoder& decoder)
    : key(decoder.container().decode<std::string>("key")), required(decoder.container().decode<bool>("required")) {}

// Just the common list is read with decodeIfPresent, so an order without contracts for the whole
// order still decodes.
SalesDeviceAgreementOptionsEntity::SalesDeviceAgreementOptionsEntity(const veltro::Decoder& decoder)
    : specificContractAgreements(
          decoder.container().decode<std::vector<SpecificContractAgreement>>("specificContractAgreements")),
      commonContractAgreements(
          decoder.container().decodeIfPresent<std::vector<CommonContractAgreement>>("commonContractAgreements")) {}

// The required flag plays no part here. One specific agreement "A1" and no common ones give
// {"specificContractAgreements": [{"uniqueId": "A1", "accepted": true}]}.
nlohmann::json SalesDeviceAgreementOptionsEntity::getPostDataJSON() const {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    auto specific = nlohmann::json::array();
    for (const auto& agreement : specificContractAgreements) {
        specific.push_back({{"uniqueId", agreement.uniqueId}, {"accepted", true}});
    }
    nlohmann::json body = {{"specificContractAgreements", std::move(specific)}};
    if (commonContractAgreements && !commonContractAgreements->empty()) {
        auto common = nlohmann::json::array();
        for (const auto& agreement : *commonContractAgreements) {
            common.push_back({{"key", agreement.key}, {"accepted", true}});
        }
        body["commonContractAgreements"] = std::move(common);
    }
    return body;
}

} // namespace rizirara
