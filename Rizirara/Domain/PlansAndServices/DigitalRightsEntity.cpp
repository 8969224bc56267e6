/*
 * Decodes the eligibility answer, leaving the nested rights object to its own decoding
 * constructor.
 */
#include "Rizirara/Domain/PlansAndServices/DigitalRightsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

DigitalRightsEntity::DigitalRightsResponse::DigitalRightsResponse(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // Both keys may be missing, so an empty rights object still gives a present
    // DigitalRightsResponse, with two empty optionals.
    totalDigitalRights = container.decodeIfPresent<long long>("totalDigitalRights");
    vcTextPtn = container.decodeIfPresent<std::string>("vcTextPtn");
}

DigitalRightsEntity::DigitalRightsEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    isVideoChoiceEligible = container.decode<bool>("isVideoChoiceEligible");
    digitalRightsResponse = container.decodeIfPresent<DigitalRightsResponse>("digitalRightsResponse");
}

} // namespace rizirara
