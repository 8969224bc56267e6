/*
 * Decodes the answer on adding a line, whose account id and flag sit one level down under
 * "addLineEligibility".
 */
#include "Rizirara/Domain/Sales/SalesInfo/AddLineEligibilityInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <utility>

namespace rizirara {

AddLineEligibilityInfoEntity::AddLineEligibility::AddLineEligibility(std::string accountId, bool isEligible)
    : accountId(std::move(accountId)), isEligible(isEligible) {}

// Both keys are required. The members are not const, so they can be filled in the body from one
// container.
AddLineEligibilityInfoEntity::AddLineEligibility::AddLineEligibility(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    accountId = container.decode<std::string>("accountId");
    isEligible = container.decode<bool>("isEligible");
}

AddLineEligibilityInfoEntity::AddLineEligibilityInfoEntity(const veltro::Decoder& decoder)
    : addLineEligibility(decoder.container().memberDecoder("addLineEligibility")) {}

} // namespace rizirara
