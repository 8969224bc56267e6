#include "Rizirara/Domain/Payment/Entities/PaymentMethodValidationEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PaymentMethodValidationEntity::PaymentMethodValidationEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    isPinlessDebit = container.decodeIfPresent<bool>("isPinlessDebit");
    isValid = container.decodeIfPresent<bool>("isValid");
}

} // namespace rizirara
