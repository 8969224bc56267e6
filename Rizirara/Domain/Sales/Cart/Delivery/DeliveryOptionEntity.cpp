#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryOptionEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

DeliveryOptionEntity::DeliveryOptionEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    deliveryType = container.decodeOptional<DeviceDeliveryType>("deliveryType");
    deliveryDescription = container.decodeIfPresent<std::string>("deliveryDescription").value_or("");
}

std::optional<std::vector<std::shared_ptr<DeliveryOptionEntity>>> DeliveryOptionEntity::list(const std::string& data) {
    return veltro::BaseEntity::parse<std::vector<std::shared_ptr<DeliveryOptionEntity>>>(data);
}

} // namespace rizirara
