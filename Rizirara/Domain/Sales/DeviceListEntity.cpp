/*
 * Decodes the device groups of a catalogue answer and finds the group that contains a given item.
 */
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

DeviceListEntity::DeviceListEntity(const veltro::Decoder& decoder)
    : devices(decoder.container().decodeIfPresent<std::vector<SalesItemEntity::DeviceDetails>>("devices")) {}

std::optional<SalesItemEntity::DeviceDetails> DeviceListEntity::getDeviceDetailsForItem(
    const std::string& itemID) const {
    // An absent list and a list without the item both give nullopt, so callers cannot tell the two
    // apart from the result.
    if (!devices) {
        return std::nullopt;
    }
    // Walks group, product, item and returns at the first match. With item "B" in the second
    // product of group 1 and again in group 2, the result is a copy of the whole of group 1, not
    // just the matching product or item.
    for (const auto& group : *devices) {
        for (const auto& product : group.allProducts) {
            for (const auto& item : product.allItems) {
                if (item.itemID == itemID) {
                    return group;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace rizirara
