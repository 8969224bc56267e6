/*
 * Converts the automatic-upgrade types from and to JSON. The fields are const, so each constructor
 * fills them in its initializer list and an object does not change afterwards.
 */
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "VeltroCommon/Domain/Entities/KeyedDecodingContainer.hpp"

namespace rizirara {

AutoUpgradeEntity::DeviceTemplate::DeviceTemplate(const veltro::Decoder& decoder)
    : uniqueId(decoder.container().decode<std::string>("uniqueId")),
      itemId(decoder.container().decode<std::string>("itemId")) {}

// The key is "autoUpgradeDeviceTemplates", taken from the RawValues table.
AutoUpgradeEntity::AutoUpgradeEntity(const veltro::Decoder& decoder)
    : deviceTemplates(decoder.container().decode<std::vector<DeviceTemplate>>(
          std::string(veltro::rawValue(CodingKeys::templates)))) {}

AutoUpgradeAgreementStatus::Agreement::Agreement(const veltro::Decoder& decoder)
    : uniqueId(decoder.container().decode<std::string>("uniqueId")),
      accepted(decoder.container().decode<bool>("accepted")) {}

nlohmann::json AutoUpgradeAgreementStatus::Agreement::encode() const {
    return {{"uniqueId", uniqueId}, {"accepted", accepted}};
}

AutoUpgradeAgreementStatus::AutoUpgradeAgreementStatus(const veltro::Decoder& decoder)
    : agreements(decoder.container().decode<std::vector<Agreement>>("agreements")) {}

// Wraps the single decision in a list, so it encodes in the same shape as a decoded status.
AutoUpgradeAgreementStatus::AutoUpgradeAgreementStatus(std::string uniqueId, bool accepted)
    : agreements{Agreement(std::move(uniqueId), accepted)} {}

nlohmann::json AutoUpgradeAgreementStatus::encode() const {
    // Starting from an explicit array keeps an empty list as [], where a default json value would
    // stay null. One accepted agreement "A1" gives {"agreements": [{"uniqueId": "A1", "accepted":
    // true}]}.
    auto list = nlohmann::json::array();
    for (const auto& agreement : agreements) {
        list.push_back(agreement.encode());
    }
    return {{"agreements", std::move(list)}};
}

} // namespace rizirara
