/*
 * Decodes the two exclusion lists from the object nested under "ATST-Lists".
 */
#include "Rizirara/Domain/Care/Entities/ATSTExclusionsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

ATSTExclusionsEntity::ATSTLists::ATSTLists(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    // The JSON keys differ from the member names, so a member can be renamed but the key must stay
    // as it is.
    lumoraExclusionATST = container.decode<std::vector<std::string>>("getreadyexclusionatst");
    campaignExclusionsATST = container.decode<std::vector<std::string>>("genericcampaignexclusionatst");
}

// Decoded in the initializer list because ATSTLists has no default constructor.
ATSTExclusionsEntity::ATSTExclusionsEntity(const veltro::Decoder& decoder)
    : atstLists(decoder.container().decode<ATSTLists>("ATST-Lists")) {}

} // namespace rizirara
