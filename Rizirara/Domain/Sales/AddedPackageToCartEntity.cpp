/*
 * Decodes the add-package answer: the list under "packages", each element of which supplies just
 * its "packageId".
 */
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"

#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

AddedPackageToCartEntity::Packages::Packages(const veltro::Decoder& decoder)
    : packageId(decoder.container().decode<std::string>("packageId")) {}

AddedPackageToCartEntity::AddedPackageToCartEntity(const veltro::Decoder& decoder)
    : packages(decoder.container().decode<std::vector<Packages>>("packages")) {}

} // namespace rizirara
