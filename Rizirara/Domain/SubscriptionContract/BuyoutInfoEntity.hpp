#pragma once

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The payoff figures of a lease.
class BuyoutInfoEntity : public veltro::BaseEntity {
public:
    explicit BuyoutInfoEntity(const veltro::Decoder& decoder);

    double amtFromCustToPurchase = 0;
    double unbilledTaxAmount = 0;
    double totalPayoffAmount = 0;
};

} // namespace rizirara
