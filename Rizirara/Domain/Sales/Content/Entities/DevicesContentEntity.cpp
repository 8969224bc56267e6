#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <string>

namespace rizirara {

using ContentDevice = DevicesContentEntity::Device;
using ContentProduct = ContentDevice::Product;
using ContentItem = ContentProduct::Item;

namespace {

template <typename K>
std::string key(K codingKey) {
    return std::string(veltro::rawValue(codingKey));
}

bool holdsItem(const ContentProduct& product, const std::string& itemID) {
    return std::any_of(product.items.begin(), product.items.end(),
                       [&itemID](const ContentItem& item) { return item.ensembleID == itemID; });
}

} // namespace

ContentItem::Item(std::string ensembleID, std::optional<std::vector<std::string>> image,
                  std::optional<std::string> hexCode, std::optional<std::string> color,
                  std::optional<std::string> currentShipDate, std::optional<std::string> title,
                  std::optional<std::string> skuImagePath)
    : ensembleID(std::move(ensembleID)),
      image(std::move(image)),
      hexCode(std::move(hexCode)),
      color(std::move(color)),
      currentShipDate(std::move(currentShipDate)),
      title(std::move(title)),
      skuImagePath(std::move(skuImagePath)) {}

ContentItem::Item(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    ensembleID = container.decode<std::string>(key(CodingKeys::ensembleID));
    image = container.decodeIfPresent<std::vector<std::string>>(key(CodingKeys::image));
    hexCode = container.decodeIfPresent<std::string>(key(CodingKeys::hexCode));
    color = container.decodeIfPresent<std::string>(key(CodingKeys::color));
    currentShipDate = container.decodeIfPresent<std::string>(key(CodingKeys::currentShipDate));
    title = container.decodeIfPresent<std::string>(key(CodingKeys::title));
    skuImagePath = container.decodeIfPresent<std::string>(key(CodingKeys::skuImagePath));
}

ContentProduct::TechSpecList::TechSpecList(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    specValue = container.decode<std::string>(key(CodingKeys::specValue));
    specTitle = container.decode<std::string>(key(CodingKeys::specTitle));
}

ContentProduct::Product(std::optional<std::int64_t> storageValue, std::vector<ContentItem> items,
                        std::optional<std::string> storageUnit, std::optional<std::string> deviceLongDescription,
                        std::optional<std::string> whatInTheBox, std::optional<std::vector<TechSpecList>> techSpecList,
                        std::optional<std::string> deviceID)
    : storageValue(storageValue),
      items(std::move(items)),
      storageUnit(std::move(storageUnit)),
      deviceLongDescription(std::move(deviceLongDescription)),
      whatInTheBox(std::move(whatInTheBox)),
      techSpecList(std::move(techSpecList)),
      deviceID(std::move(deviceID)) {}

ContentProduct::Product(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    storageValue = container.decodeIfPresent<std::int64_t>(key(CodingKeys::storageValue));
    items = container.decode<std::vector<ContentItem>>(key(CodingKeys::items));
    storageUnit = container.decodeIfPresent<std::string>(key(CodingKeys::storageUnit));
    deviceLongDescription = container.decodeIfPresent<std::string>(key(CodingKeys::deviceLongDescription));
    whatInTheBox = container.decodeIfPresent<std::string>(key(CodingKeys::whatInTheBox));
    techSpecList = container.decodeIfPresent<std::vector<TechSpecList>>(key(CodingKeys::techSpecList));
    deviceID = container.decodeIfPresent<std::string>(key(CodingKeys::deviceID));
}

std::string ContentProduct::getStorageValue() const { return std::to_string(storageValue.value_or(0)); }

ContentDevice::Device(std::vector<ContentProduct> product, std::string groupName, std::string reviewCount,
                      std::string averageRating, std::string groupID)
    : product(std::move(product)),
      groupName(std::move(groupName)),
      reviewCount(std::move(reviewCount)),
      averageRating(std::move(averageRating)),
      groupID(std::move(groupID)) {}

ContentDevice::Device(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    product = container.decode<std::vector<ContentProduct>>(key(CodingKeys::product));
    groupName = container.decode<std::string>(key(CodingKeys::groupName));
    reviewCount = container.decode<std::string>(key(CodingKeys::reviewCount));
    averageRating = container.decode<std::string>(key(CodingKeys::averageRating));
    groupID = container.decode<std::string>(key(CodingKeys::groupID));
}

DevicesContentEntity::DevicesContentEntity(const veltro::Decoder& decoder)
    : devices_(decoder.container().decode<std::vector<ContentDevice>>("devices")) {}

std::optional<ContentDevice> DevicesContentEntity::getDevice(const std::string& itemID) const {
    for (const auto& device : devices_) {
        if (std::any_of(device.product.begin(), device.product.end(),
                        [&itemID](const ContentProduct& product) { return holdsItem(product, itemID); })) {
            return device;
        }
    }
    return std::nullopt;
}

std::optional<ContentProduct> DevicesContentEntity::getProduct(const std::string& productId) const {
    for (const auto& device : devices_) {
        for (const auto& product : device.product) {
            if (product.deviceID && *product.deviceID == productId) {
                return product;
            }
        }
    }
    return std::nullopt;
}

std::optional<ContentProduct> DevicesContentEntity::getProductForItem(const std::string& itemID) const {
    for (const auto& device : devices_) {
        for (const auto& product : device.product) {
            if (holdsItem(product, itemID)) {
                return product;
            }
        }
    }
    return std::nullopt;
}

std::optional<ContentItem> DevicesContentEntity::getItem(const std::string& itemID) const {
    for (const auto& device : devices_) {
        for (const auto& product : device.product) {
            for (const auto& item : product.items) {
                if (item.ensembleID == itemID) {
                    return item;
                }
            }
        }
    }
    return std::nullopt;
}

} // namespace rizirara
