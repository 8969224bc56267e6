/*
 * Builds plan content from a JSON document and looks it up by plan id. Reading goes down level by
 * level, from the document to its entries, their two levels and the icons, and each factory
 * reports failure by returning nothing. The caller decides how far that failure reaches: a bad
 * icon is left out alone, while a level without its id takes the whole entry with it.
 */
#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

using PlansDetails = SalesPlansContentEntity::PlansContentDetails;

std::shared_ptr<PlansDetails::PlanIcon> PlansDetails::PlanIcon::fromJSON(const nlohmann::json& json) {
    auto title = JSONFieldReader::string(json, "planIconTitle");
    if (!title) {
        return nullptr;
    }
    auto path = JSONFieldReader::string(json, "planIconImagePath");
    if (!path) {
        return nullptr;
    }
    // The constructor is private, which std::make_shared could not reach, so the object is created
    // with new inside the member function.
    std::shared_ptr<PlanIcon> icon(new PlanIcon());
    icon->title = std::move(*title);
    // Trimming comes first so that no blank is left between path and suffix: "/a/b.png " must
    // continue directly with "/_jcr_content".
    icon->imagePath = veltro::trim(*path) + "/_jcr_content/renditions/cq5dam.thumbnail.48.48.png";
    return icon;
}

std::optional<PlansDetails::SkuLevelData::Values> PlansDetails::SkuLevelData::Values::fromJSON(
    const nlohmann::json& json) {
    auto ensembleId = JSONFieldReader::string(json, "ensembleid");
    if (!ensembleId) {
        return std::nullopt;
    }
    Values values;
    values.ensembleId = std::move(*ensembleId);
    // The bullets are JSON inside a text value and so need a second parse. Missing or unreadable
    // bullets leave the list empty and keep the level.
    if (auto bullets = JSONFieldReader::string(json, "planiconbullets")) {
        if (auto objects = veltro::toArrayOfDictionary(*bullets)) {
            for (const auto& object : *objects) {
                if (auto icon = PlanIcon::fromJSON(object)) {
                    values.planIconBullets.push_back(std::move(icon));
                }
            }
        }
    }
    values.shortDescription = JSONFieldReader::string(json, "planshortdescription");
    return values;
}

std::optional<PlansDetails::SkuLevelData> PlansDetails::SkuLevelData::fromJSON(const nlohmann::json& json) {
    auto values = Values::fromJSON(json);
    if (!values) {
        return std::nullopt;
    }
    return SkuLevelData{std::move(*values)};
}

std::optional<PlansDetails> PlansDetails::fromJSON(const std::vector<nlohmann::json>& json) {
    if (json.size() < 2) {
        return std::nullopt;
    }
    // Stands in for a missing "values" object, so that such a level fails through the ordinary
    // check for "ensembleid".
    static const nlohmann::json empty = nlohmann::json::object();
    const auto* skuValues = JSONFieldReader::object(json[0], "values");
    const auto* productValues = JSONFieldReader::object(json[1], "values");
    auto sku = SkuLevelData::fromJSON(skuValues ? *skuValues : empty);
    auto product = SkuLevelData::fromJSON(productValues ? *productValues : empty);
    if (!sku || !product) {
        return std::nullopt;
    }
    return PlansDetails{std::move(*sku), std::move(*product)};
}

std::shared_ptr<SalesPlansContentEntity> SalesPlansContentEntity::parse(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    return json ? fromJSON(*json) : nullptr;
}

std::shared_ptr<SalesPlansContentEntity> SalesPlansContentEntity::fromJSON(const nlohmann::json& json) {
    const auto data = json.find("data");
    if (data == json.end() || !data->is_array()) {
        return nullptr;
    }
    std::shared_ptr<SalesPlansContentEntity> entity(new SalesPlansContentEntity());
    for (const auto& entry : *data) {
        // The expected nesting is data: [ [ [sku, product] ] ]. The test for an empty entry must
        // precede front(), which is undefined on an empty array.
        if (!entry.is_array() || entry.empty() || !entry.front().is_array()) {
            continue;
        }
        // Elements that are not objects are removed before positions count: [null, a, b] makes a
        // the SKU level and b the product level.
        std::vector<nlohmann::json> objects;
        for (const auto& element : entry.front()) {
            if (element.is_object()) {
                objects.push_back(element);
            }
        }
        if (auto details = PlansDetails::fromJSON(objects)) {
            entity->plansContentDetails.push_back(std::move(*details));
        }
    }
    return entity;
}

// Compares the SKU-level id only, and returns a copy whose icons are still shared with the record.
std::optional<PlansDetails> SalesPlansContentEntity::getPlanDetails(const std::string& planId) const {
    for (const auto& details : plansContentDetails) {
        if (details.skuLevelData.values.ensembleId == planId) {
            return details;
        }
    }
    return std::nullopt;
}

} // namespace rizirara
