#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The managed content of plans by ensemble id: a short description and icon
// bullets at the SKU and at the product level. Read member by member; a
// malformed entry, level or icon is dropped, only a document without a
// "data" array gives no record. Each level is made by a `fromJSON` factory
// rather than a constructor from the JSON value, since making one can yield
// nothing and a C++ constructor cannot.
class SalesPlansContentEntity : public veltro::BaseEntity {
public:
    struct PlansContentDetails {
        // One icon bullet; the image path is trimmed and given the 48-by-48
        // thumbnail suffix.
        class PlanIcon {
        public:
            virtual ~PlanIcon() = default;
            // Nothing unless "planIconTitle" and "planIconImagePath" are text.
            static std::shared_ptr<PlanIcon> fromJSON(const nlohmann::json& json);

            std::string title;
            std::string imagePath;

        private:
            PlanIcon() = default;
        };

        struct SkuLevelData {
            struct Values {
                // Nothing unless "ensembleid" is text; "planiconbullets" counts
                // only as text holding a JSON array of objects.
                static std::optional<Values> fromJSON(const nlohmann::json& json);

                std::string ensembleId;
                std::optional<std::string> shortDescription;
                std::vector<std::shared_ptr<PlanIcon>> planIconBullets;
            };
            static std::optional<SkuLevelData> fromJSON(const nlohmann::json& json);

            Values values;
        };

        // The first two objects of an entry: the SKU level, then the product level.
        static std::optional<PlansContentDetails> fromJSON(const std::vector<nlohmann::json>& json);

        SkuLevelData skuLevelData;
        SkuLevelData productLevelData;
    };

    // The body as a record; nothing unless it is a JSON object with a "data" array.
    static std::shared_ptr<SalesPlansContentEntity> parse(const std::string& data);
    static std::shared_ptr<SalesPlansContentEntity> fromJSON(const nlohmann::json& json);

    virtual ~SalesPlansContentEntity() = default;

    // The first entry whose SKU-level ensemble id equals `planId` exactly.
    virtual std::optional<PlansContentDetails> getPlanDetails(const std::string& planId) const;

    std::vector<PlansContentDetails> plansContentDetails;

private:
    SalesPlansContentEntity() = default;
};

} // namespace rizirara
