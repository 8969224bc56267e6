/*
 * Turns the bytes of the care document into a record in two stages. The text is first parsed to
 * JSON, then make() walks the child pages and decodes the dashboard page among them. A failure at
 * either stage gives null, so a half-filled record never leaves.
 */
#include "Rizirara/Domain/Care/Entities/CareContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Shared/Extensions/DictionaryExtensions.hpp"

namespace rizirara {

std::shared_ptr<CareContentEntity> CareContentEntity::parse(const std::string& data) {
    auto json = veltro::BaseEntity::parseJSON(data);
    if (!json || !json->is_object()) {
        return nullptr;
    }
    return make(*json);
}

std::shared_ptr<CareContentEntity> CareContentEntity::make(const nlohmann::json& json) {
    if (!json.is_object()) {
        return nullptr;
    }
    auto pages = JSONFieldReader::objects(json, "childPages");
    if (!pages) {
        return nullptr;
    }
    std::shared_ptr<CareContentEntity> entity(new CareContentEntity());
    const std::string dashboardId(veltro::rawValue(ComponentType::DASHBOARD));
    for (const auto& page : *pages) {
        // One page without a string id refuses the whole document, even when the dashboard page is
        // good.
        const auto pageId = JSONFieldReader::string(page, "pageId");
        if (!pageId) {
            return nullptr;
        }
        if (*pageId != dashboardId) {
            continue;
        }
        // The page goes back to bytes and through the shared decoder, which
        // reports why a page that does not decode was refused.
        const auto bytes = veltro::toData(page);
        auto content = bytes ? veltro::BaseEntity::parse<DashboardContent>(*bytes) : nullptr;
        if (!content) {
            return nullptr;
        }
        entity->dashboardContent = std::move(content);
    }
    // Moved only after the loop, which still reads the pages by reference. With no dashboard page
    // the record is still returned, with dashboardContent null.
    entity->childPages = std::move(*pages);
    return entity;
}

} // namespace rizirara
