#include "Rizirara/Domain/Sales/Services/Entity/LookupServiceEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

LookupServiceEntity::LookupServiceEntity(const veltro::Decoder& decoder)
    : serviceSOCSKU(decoder.container().decode<std::string>("serviceSOCSKU")),
      socFinalPrice(decoder.container().decode<float>("socFinalPrice")),
      preselect(decoder.container().decode<bool>("preselect")) {}

} // namespace rizirara
