#pragma once

#include <string>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The kinds of account ("<account type>-<sub-type>", as received) that are not
// offered the reservation programme or the generic campaign. Made only by
// decoding, all or nothing.
class ATSTExclusionsEntity : public veltro::BaseEntity {
public:
    struct ATSTLists {
        explicit ATSTLists(const veltro::Decoder& decoder);

        std::vector<std::string> lumoraExclusionATST;     // "getreadyexclusionatst"
        std::vector<std::string> campaignExclusionsATST;  // "genericcampaignexclusionatst"
    };

    explicit ATSTExclusionsEntity(const veltro::Decoder& decoder);

    ATSTLists atstLists;  // "ATST-Lists"
};

} // namespace rizirara
