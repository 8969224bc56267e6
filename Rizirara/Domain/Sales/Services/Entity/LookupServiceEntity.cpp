#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

LookupServiceEntity::LookupServiceEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    serviceSOCSKU = container.decode<std::string>("serviceSOCSKU");
    socFinalPrice = container.decode<float>("socFinalPrice");
    preselect = container.decode<bool>("preselect");
}

} // namespace rizirara
