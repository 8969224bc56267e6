/*
 * Decodes the payoff figures of a lease; all three are read with `decode`, not with the optional
 * form, so none has a fallback here.
 */
#include "Rizirara/Domain/SubscriptionContract/BuyoutInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

BuyoutInfoEntity::BuyoutInfoEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    amtFromCustToPurchase = container.decode<double>("amtFromCustToPurchase");
    unbilledTaxAmount = container.decode<double>("unbilledTaxAmount");
    totalPayoffAmount = container.decode<double>("totalPayoffAmount");
}

} // namespace rizirara
