/*
 * Fills one adjustment code from a keyed container, putting zero, false or empty text where a
 * member is absent, so readers cannot tell a missing amount from a real zero.
 */
#include "Rizirara/Domain/Payment/Entities/MacEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

MacEntity::MacEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    availableDiscount = container.decodeIfPresent<float>("availableDiscount").value_or(0);
    batchProcessInd = container.decodeIfPresent<bool>("batchProcessInd").value_or(false);
    currentDiscount = container.decodeIfPresent<float>("currentDiscount").value_or(0);
    duration = container.decodeIfPresent<std::int64_t>("duration").value_or(0);
    isExisting = container.decodeIfPresent<bool>("isExisting").value_or(false);
    mac = container.decodeIfPresent<std::string>("mac").value_or(std::string());
    // Kept without a default, so an absent list stays distinct from an empty one.
    macType = container.decodeIfPresentOptional<std::vector<veltro::MACType>>("macType");
}

} // namespace rizirara
