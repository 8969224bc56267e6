/*
 * Converts the chosen financing offer to and from its JSON envelope. Decoding and encoding use the
 * same two keys, so they have to be changed together for a recorded choice to be read back.
 */
#include "Rizirara/Domain/Sales/Financing/Entity/FinancingOfferSelectionEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

FinancingOfferSelectionEntity::UserSelection::UserSelection(const veltro::Decoder& decoder)
    : offerID(decoder.container().decodeIfPresent<std::string>("hcOfferId")) {}

nlohmann::json FinancingOfferSelectionEntity::UserSelection::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encodeIfPresent("hcOfferId", offerID);
    return container.json();
}

// The envelope is required but the id inside it is optional, so an answer without a chosen offer
// still decodes, with offerID left empty.
FinancingOfferSelectionEntity::FinancingOfferSelectionEntity(const veltro::Decoder& decoder)
    : financingOfferSelection(decoder.container().decode<UserSelection>("hcOfferUserSelection")) {}

// The id is present on this path, so for "A1" encode gives {"hcOfferUserSelection": {"hcOfferId":
// "A1"}}.
FinancingOfferSelectionEntity::FinancingOfferSelectionEntity(std::string offerID)
    : financingOfferSelection(std::optional<std::string>(std::move(offerID))) {}

nlohmann::json FinancingOfferSelectionEntity::encode() const {
    veltro::KeyedEncodingContainer container;
    container.encode("hcOfferUserSelection", financingOfferSelection);
    return container.json();
}

} // namespace rizirara
