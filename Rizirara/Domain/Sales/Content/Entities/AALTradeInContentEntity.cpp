/*
 * Decodes a tree of carriers, manufacturers and devices and answers the lookups that walk down it
 * by name, ending at the product id of one model. Each level uses the same first-match search, and
 * a name that is not found gives an empty result instead of an error.
 */
#include "Rizirara/Domain/Sales/Content/Entities/AALTradeInContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace rizirara {

namespace {

// Returns a pointer into `list`, or null when no entry has the wanted name. The list must outlive
// the pointer, so pass a stored one and never a temporary. The comparison is exact, including
// case, and of two entries with one name only the first can be reached.
template <typename List, typename Name>
auto firstNamed(const List& list, const std::string& wanted, Name name) -> decltype(&*list.begin()) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return name(entry) == wanted; });
    return it == list.end() ? nullptr : &*it;
}

} // namespace

AALTradeInContentEntity::Carrier::Manufacturer::Device::Device(const veltro::Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    tradeInModel = container.decode<std::string>(std::string(veltro::rawValue(K::tradeInModel)));
    tradeInProductID = container.decode<std::string>(std::string(veltro::rawValue(K::tradeInProductID)));
}

AALTradeInContentEntity::Carrier::Manufacturer::Manufacturer(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    name = container.decode<std::string>("name");
    devices = container.decode<std::vector<Device>>("devices");
}

AALTradeInContentEntity::Carrier::Carrier(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    name = container.decode<std::string>("name");
    manufacturers = container.decode<std::vector<Manufacturer>>("manufacturers");
}

AALTradeInContentEntity::AALTradeInContentEntity(const veltro::Decoder& decoder)
    : carriers_(decoder.container().decode<std::vector<Carrier>>("carriers")) {}

std::vector<std::string> AALTradeInContentEntity::getAllCarrier() const {
    std::vector<std::string> names;
    for (const auto& carrier : carriers_) {
        names.push_back(carrier.name);
    }
    return names;
}

// An unknown carrier gives an empty list. If a carrier is listed twice, getAllCarrier gives its
// name twice, but only the first entry's makers are returned here.
std::vector<std::string> AALTradeInContentEntity::getAllMake(const std::string& carrier) const {
    std::vector<std::string> names;
    if (const auto* found = firstNamed(carriers_, carrier, [](const Carrier& c) { return c.name; })) {
        for (const auto& maker : found->manufacturers) {
            names.push_back(maker.name);
        }
    }
    return names;
}

// The two steps shared by the model and product lookups. The result points into carriers_, so it
// holds only while that list is unchanged.
const AALTradeInContentEntity::Carrier::Manufacturer* AALTradeInContentEntity::manufacturer(
    const std::string& carrier, const std::string& make) const {
    const auto* found = firstNamed(carriers_, carrier, [](const Carrier& c) { return c.name; });
    if (!found) {
        return nullptr;
    }
    return firstNamed(found->manufacturers, make, [](const Carrier::Manufacturer& m) { return m.name; });
}

std::vector<std::string> AALTradeInContentEntity::getAllModel(const std::string& carrier,
                                                              const std::string& make) const {
    std::vector<std::string> models;
    if (const auto* maker = manufacturer(carrier, make)) {
        for (const auto& device : maker->devices) {
            models.push_back(device.tradeInModel);
        }
    }
    return models;
}

// If carrier "A" has make "X" with model "M1" and id "11", asking for A, X, M1 gives "11"; A, X,
// M2 gives an empty string, as does an unknown carrier or make.
std::string AALTradeInContentEntity::getProductID(const std::string& carrier, const std::string& make,
                                                  const std::string& model) const {
    const auto* maker = manufacturer(carrier, make);
    if (!maker) {
        return "";
    }
    const auto* device =
        firstNamed(maker->devices, model, [](const Carrier::Manufacturer::Device& d) { return d.tradeInModel; });
    return device ? device->tradeInProductID : "";
}

} // namespace rizirara
