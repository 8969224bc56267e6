#include "Rizirara/Domain/Payment/Entities/PayOffEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

PayOffEntity::PayOffEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    confirmation = container.decode<std::string>("confirmation");
    paymentId = container.decode<std::string>("paymentId");
}

} // namespace rizirara
