#include "Rizirara/Domain/Sales/Content/Entities/SalesContentEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace rizirara {

namespace {

// The child written back to JSON and decoded as T; nothing when either fails.
template <typename T>
std::shared_ptr<T> section(const nlohmann::json& child) {
    auto bytes = veltro::toData(child);
    if (!bytes) {
        return nullptr;
    }
    return veltro::BaseEntity::parse<T>(*bytes);
}

} // namespace

std::shared_ptr<SalesContentEntity> SalesContentEntity::parse(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    return json ? fromJSON(*json) : nullptr;
}

std::shared_ptr<SalesContentEntity> SalesContentEntity::fromJSON(const nlohmann::json& json) {
    auto id = JSONFieldReader::string(json, "id");
    auto title = JSONFieldReader::string(json, "title");
    if (!id || !title) {
        return nullptr;
    }
    auto children = JSONFieldReader::objects(json, "children");
    if (!children) {
        return nullptr;
    }
    std::shared_ptr<SalesContentEntity> page(new SalesContentEntity());
    page->id = std::move(*id);
    page->title = std::move(*title);
    page->lastModified = JSONFieldReader::string(json, "lastModified").value_or("");
    for (const auto& child : *children) {
        auto childId = JSONFieldReader::string(child, "id");
        if (!childId) {
            return nullptr;
        }
        auto kind = veltro::fromRawValue<ComponentType>(std::string_view(*childId));
        if (!kind) {
            continue;
        }
        bool decoded = false;
        switch (*kind) {
            case ComponentType::CURRENT_DEVICE:
                page->currentDeviceEntity = section<CurrentDeviceContent>(child);
                decoded = page->currentDeviceEntity != nullptr;
                break;
            case ComponentType::NEW_DEVICE:
                page->newDeviceEntity = section<NewDeviceContent>(child);
                decoded = page->newDeviceEntity != nullptr;
                break;
            case ComponentType::UPGRADE_SUMMARY:
                page->upgradeSummaryEntity = section<UpgradeSummaryContent>(child);
                decoded = page->upgradeSummaryEntity != nullptr;
                break;
            case ComponentType::CART:
                page->cartContentEntity = section<CartContentEntity>(child);
                decoded = page->cartContentEntity != nullptr;
                break;
        }
        if (!decoded) {
            return nullptr;
        }
    }
    page->components = std::move(*children);
    return page;
}

} // namespace rizirara
