#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"

#include <algorithm>
#include <cctype>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

namespace {

using ServiceDetails = ServiceContentEntity::ServiceContentDetails;

constexpr const char* kIconSuffix = "/_jcr_content/renditions/cq5dam.thumbnail.48.48.png";
constexpr const char* kImageSuffix = "/_jcr_content/renditions/cq5dam.thumbnail.319.319.png";

// The bundle extra image: absent when empty or the marker, else trimmed and
// given the 319-by-319 thumbnail suffix.
std::optional<std::string> bundleExtraImage(const nlohmann::json& values) {
    const std::string text = JSONFieldReader::string(values, "servicebundleextraimage").value_or("");
    if (text.empty() || ServiceContentEntity::isDummyStringClass(text)) {
        return std::nullopt;
    }
    return veltro::trim(text) + kImageSuffix;
}

std::vector<ServiceDetails::BasicBullet> basicBullets(const nlohmann::json& values) {
    std::vector<ServiceDetails::BasicBullet> bullets;
    const auto texts = JSONFieldReader::strings(values, "servicebasicbullets");
    if (!texts) {
        return bullets;
    }
    for (const auto& text : *texts) {
        auto object = veltro::toDictionary(text);
        if (!object) {
            continue;
        }
        if (auto bullet = ServiceDetails::BasicBullet::fromJSON(*object)) {
            bullets.push_back(std::move(*bullet));
        }
    }
    return bullets;
}

// A required product-level text; the marker reads as empty text.
std::optional<std::string> productText(const nlohmann::json& values, const char* key) {
    auto text = JSONFieldReader::string(values, key);
    if (text && ServiceContentEntity::isDummyStringClass(*text)) {
        return std::string();
    }
    return text;
}

} // namespace

bool ServiceContentEntity::isDummyStringClass(const std::string& text) {
    const std::string marker = STRING_CLASS;
    return text.size() == marker.size() &&
           std::equal(text.begin(), text.end(), marker.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::optional<ServiceDetails::BasicBullet> ServiceDetails::BasicBullet::fromJSON(const nlohmann::json& json) {
    auto path = JSONFieldReader::string(json, "serviceIconImagePath");
    auto title = JSONFieldReader::string(json, "serviceIconTitle");
    if (!path || !title) {
        return std::nullopt;
    }
    return BasicBullet{veltro::trim(*path) + kIconSuffix, std::move(*title)};
}

std::optional<ServiceDetails::SkuLevelData::Values> ServiceDetails::SkuLevelData::Values::fromJSON(
    const nlohmann::json& json) {
    auto ensembleId = JSONFieldReader::string(json, "ensembleid");
    if (!ensembleId) {
        return std::nullopt;
    }
    Values values;
    values.ensembleId = std::move(*ensembleId);
    values.serviceBundleExtraTitle = JSONFieldReader::string(json, "servicebundleextratitle");
    values.serviceBundleExtraImage = bundleExtraImage(json);
    values.serviceBasicBullets = basicBullets(json);
    values.serviceBullets = JSONFieldReader::strings(json, "servicebullets").value_or(std::vector<std::string>{});
    return values;
}

std::optional<ServiceDetails::ProductLevelData::Values> ServiceDetails::ProductLevelData::Values::fromJSON(
    const nlohmann::json& json) {
    Values values;
    auto title = productText(json, "title");
    auto displayName = productText(json, "cmsdisplayname");
    auto shortDescription = productText(json, "serviceshortdescription");
    if (!title || !displayName || !shortDescription) {
        return std::nullopt;
    }
    values.serviceBundleExtraTitle = JSONFieldReader::string(json, "servicebundleextratitle");
    values.serviceBundleExtraImage = bundleExtraImage(json);
    auto longDescription = productText(json, "servicelongdescription");
    auto removalMessage = productText(json, "removalmessage");
    auto terms = productText(json, "termsandconditions");
    if (!longDescription || !removalMessage || !terms) {
        return std::nullopt;
    }
    auto note = productText(json, "servicenote");
    auto priceAddendum = productText(json, "priceaddendum");
    if (!priceAddendum) {
        return std::nullopt;
    }
    values.title = std::move(*title);
    values.displayName = std::move(*displayName);
    values.serviceShortDescription = std::move(*shortDescription);
    values.serviceLongDescription = std::move(*longDescription);
    values.removalMessage = std::move(*removalMessage);
    values.termsAndConditions = std::move(*terms);
    values.servicenote = note.value_or("");
    values.priceAddendum = std::move(*priceAddendum);
    values.serviceBasicBullets = basicBullets(json);
    values.serviceBullets = JSONFieldReader::strings(json, "servicebullets").value_or(std::vector<std::string>{});
    return values;
}

std::optional<ServiceDetails::SkuLevelData> ServiceDetails::SkuLevelData::fromJSON(const nlohmann::json& json) {
    auto values = Values::fromJSON(json);
    if (!values) {
        return std::nullopt;
    }
    return SkuLevelData{std::move(*values)};
}

std::optional<ServiceDetails::ProductLevelData> ServiceDetails::ProductLevelData::fromJSON(const nlohmann::json& json) {
    auto values = Values::fromJSON(json);
    if (!values) {
        return std::nullopt;
    }
    return ProductLevelData{std::move(*values)};
}

std::optional<ServiceDetails> ServiceDetails::fromJSON(const std::vector<nlohmann::json>& json) {
    if (json.size() < 2) {
        return std::nullopt;
    }
    const auto* skuValues = JSONFieldReader::object(json[0], "values");
    const auto* productValues = JSONFieldReader::object(json[1], "values");
    if (!skuValues || !productValues) {
        return std::nullopt;
    }
    auto sku = SkuLevelData::fromJSON(*skuValues);
    auto product = ProductLevelData::fromJSON(*productValues);
    if (!sku || !product) {
        return std::nullopt;
    }
    return ServiceDetails{std::move(*sku), std::move(*product)};
}

std::shared_ptr<ServiceContentEntity> ServiceContentEntity::parse(const std::string& data) {
    auto json = JSONFieldReader::objectBody(data);
    return json ? fromJSON(*json) : nullptr;
}

std::shared_ptr<ServiceContentEntity> ServiceContentEntity::fromJSON(const nlohmann::json& json) {
    const auto data = json.find("data");
    if (data == json.end() || !data->is_array()) {
        return nullptr;
    }
    const bool wellFormed = std::all_of(data->begin(), data->end(), [](const nlohmann::json& entry) {
        return entry.is_array() &&
               std::all_of(entry.begin(), entry.end(), [](const nlohmann::json& e) { return e.is_object(); });
    });
    if (!wellFormed) {
        return nullptr;
    }
    std::shared_ptr<ServiceContentEntity> entity(new ServiceContentEntity());
    for (const auto& entry : *data) {
        if (auto details = ServiceDetails::fromJSON(std::vector<nlohmann::json>(entry.begin(), entry.end()))) {
            entity->serviceContentDetails.push_back(std::move(*details));
        }
    }
    if (entity->serviceContentDetails.empty()) {
        return nullptr;
    }
    return entity;
}

std::optional<ServiceContentEntity::ServiceContentDetails> ServiceContentEntity::getContent(
    const std::string& serviceSOCSKU) const {
    for (const auto& details : serviceContentDetails) {
        if (details.skuLevelData.values.ensembleId == serviceSOCSKU) {
            return details;
        }
    }
    return std::nullopt;
}

} // namespace rizirara
