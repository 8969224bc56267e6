#include "Rizirara/Domain/Payment/Entities/PaymentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PaymentEntity::PaymentEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    confirmation = container.decode<std::string>("confirmation");
    paymentId = container.decode<std::string>("paymentId");
}

} // namespace rizirara
