#pragma once

#include <memory>
#include <vector>

#include "Rizirara/Domain/Payment/Entities/MacEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The stored methods of the account and its monthly adjustment codes. Each
// list is read as one value: one element that fails empties that list only.
class PaymentMethodEntityList : public veltro::BaseEntity {
public:
    explicit PaymentMethodEntityList(const veltro::Decoder& decoder);

    std::vector<std::shared_ptr<PaymentMethodEntity>> paymentMethods;
    std::vector<std::shared_ptr<MacEntity>> monthlyAdjustmentCodes;
};

} // namespace rizirara
