/*
 * Decodes the trade-in answer: both flags are required, while the alternate product id stays empty
 * when the answer has none.
 */
#include "Rizirara/Domain/Sales/SalesInfo/TradeInEligibilityInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

TradeInEligibilityInfoEntity::TradeInEligibilityInfoEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    eligibility = container.decode<bool>("eligibility");
    appleLocked = container.decode<bool>("appleLocked");
    alternateProductID = container.decodeIfPresent<std::string>("alternateProductId");
}

} // namespace rizirara
