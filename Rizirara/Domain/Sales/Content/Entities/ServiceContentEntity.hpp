#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The content of services by SOC SKU: for each service a SKU level (its
// ensemble id, bundle extra and bullets) and a product level (its texts).
// Read member by member; a service entry that cannot be read is skipped.
class ServiceContentEntity : public veltro::BaseEntity {
public:
    // The content server's marker of an unset text (compared without regard to
    // case). A constant rather than a variable: nothing ever assigns another
    // marker, and a constant cannot be changed under a reader on another thread.
    static constexpr const char* STRING_CLASS = "string.class";

    struct ServiceContentDetails {
        // One icon bullet; the icon path is trimmed and given the 48-by-48
        // thumbnail suffix.
        struct BasicBullet {
            static std::optional<BasicBullet> fromJSON(const nlohmann::json& json);

            std::string serviceIconImagePath;
            std::string serviceIconTitle;
        };

        struct SkuLevelData {
            struct Values {
                static std::optional<Values> fromJSON(const nlohmann::json& json);

                std::string ensembleId;
                std::optional<std::string> serviceBundleExtraTitle;
                std::optional<std::string> serviceBundleExtraImage;
                std::vector<BasicBullet> serviceBasicBullets;
                std::vector<std::string> serviceBullets;
            };
            static std::optional<SkuLevelData> fromJSON(const nlohmann::json& json);

            Values values;
        };

        struct ProductLevelData {
            struct Values {
                static std::optional<Values> fromJSON(const nlohmann::json& json);

                std::string title;
                std::string displayName;
                std::string serviceShortDescription;
                std::string serviceLongDescription;
                std::string removalMessage;
                std::string termsAndConditions;
                // Empty text when the service has no note.
                std::optional<std::string> servicenote;
                std::string priceAddendum;
                std::optional<std::string> serviceBundleExtraTitle;
                // Absent when there is no bundle extra image to show.
                std::optional<std::string> serviceBundleExtraImage;
                std::vector<BasicBullet> serviceBasicBullets;
                std::vector<std::string> serviceBullets;
            };
            static std::optional<ProductLevelData> fromJSON(const nlohmann::json& json);

            Values values;
        };

        // The first two objects of an entry: the SKU and the product level.
        static std::optional<ServiceContentDetails> fromJSON(const std::vector<nlohmann::json>& json);

        SkuLevelData skuLevelData;
        ProductLevelData productLevelData;
    };

    // The body as a record; nothing unless it is a JSON object that makes one.
    static std::shared_ptr<ServiceContentEntity> parse(const std::string& data);
    // Nothing when "data" is not an array of arrays of objects, or when no
    // entry can be read.
    static std::shared_ptr<ServiceContentEntity> fromJSON(const nlohmann::json& json);
    // The text is the unset marker ("string.class" in any letter case, nothing around it).
    static bool isDummyStringClass(const std::string& text);

    // A copy of the first entry whose SKU-level ensemble id equals the SKU exactly.
    virtual std::optional<ServiceContentDetails> getContent(const std::string& serviceSOCSKU) const;

    std::vector<ServiceContentDetails> serviceContentDetails;

private:
    ServiceContentEntity() = default;
};

} // namespace rizirara
