#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"

namespace rizirara {

DevicesContentEntity::Device::Product::Item::Item(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    ensembleID = container.decode<std::string>("ensembleId");
    image = container.decodeIfPresent<std::vector<std::string>>("image");
    hexCode = container.decodeIfPresent<std::string>("hexcode");
    color = container.decodeIfPresent<std::string>("color");
    currentShipDate = container.decodeIfPresent<std::string>("currentShipDate");
    title = container.decodeIfPresent<std::string>("title");
    skuImagePath = container.decodeIfPresent<std::string>("skuImagePath");
}

DevicesContentEntity::Device::Product::Product(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    storageValue = container.decodeIfPresent<std::int64_t>("storageUnit");
    items = container.decode<std::vector<Item>>("skuColorData");
    storageUnit = container.decodeIfPresent<std::string>("storageValue");
    deviceLongDescription = container.decodeIfPresent<std::string>("deviceLongDescription");
    whatInTheBox = container.decodeIfPresent<std::string>("whatInTheBox");
    deviceID = container.decodeIfPresent<std::string>("deviceId");
}

DevicesContentEntity::Device::Device(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    product = container.decode<std::vector<Product>>("deviceDetails");
    groupName = container.decode<std::string>("groupName");
    reviewCount = container.decode<std::string>("reviewcount");
    averageRating = container.decode<std::string>("averagerating");
    groupID = container.decode<std::string>("groupId");
}

DevicesContentEntity::DevicesContentEntity(const veltro::Decoder& decoder) {
    devices = decoder.container().decode<std::vector<Device>>("devices");
}

std::optional<DevicesContentEntity::Device> DevicesContentEntity::getDevice(const std::string& itemID) const {
    for (const auto& device : devices) {
        for (const auto& product : device.product) {
            for (const auto& item : product.items) {
                if (item.ensembleID == itemID) return device;
            }
        }
    }
    return std::nullopt;
}

std::optional<DevicesContentEntity::Device::Product::Item> DevicesContentEntity::getItem(
    const std::string& itemID) const {
    for (const auto& device : devices) {
        for (const auto& product : device.product) {
            for (const auto& item : product.items) {
                if (item.ensembleID == itemID) return item;
            }
        }
    }
    return std::nullopt;
}

} // namespace rizirara
