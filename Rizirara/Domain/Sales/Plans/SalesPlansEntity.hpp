#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Common/MACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/NonMACEntity.hpp"
#include "Rizirara/Domain/Sales/Common/SalesDiscountEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The plans that can go with the device of the shopping session, each with
// its lines (plan code, prices, credits and discounts) and its options that
// pair the plan with one add-on service. Decoded whole or not at all; only an
// unknown plan kind is tolerated (`unknown`).
class SalesPlansEntity : public veltro::BaseEntity {
public:
    struct LinesDetail {
        explicit LinesDetail(const veltro::Decoder& decoder);

        // The line's credits and discounts in one list, by ascending display
        // priority (none counts as the largest); at equal priority credits
        // come first and each kind keeps its order.
        std::vector<std::shared_ptr<SalesDiscountEntity>> getPromotions() const;

        std::string uniqueId;
        std::string planSOCSKU;
        double planBasePrice = 0;
        double planFinalPrice = 0;
        std::optional<std::vector<std::shared_ptr<MACEntity>>> planMACList;
        std::optional<std::vector<std::shared_ptr<NonMACEntity>>> nonMACDiscounts;
    };

    struct BasicPlan {
        enum class PlanType { individual, shared, unknown };

        explicit BasicPlan(const veltro::Decoder& decoder);

        std::string planName;
        PlanType planType = PlanType::unknown;
        bool existingInAccount = false;
        double totalBasePrice = 0;
        double totalFinalPrice = 0;
        std::vector<LinesDetail> linesDetail;
    };

    struct PlanWithAddon {
        struct Service {
            explicit Service(const veltro::Decoder& decoder);

            std::string serviceSKU;
            std::string serviceSOCSKU;
            bool preselect = false;
            double socBasePrice = 0;
            double socFinalPrice = 0;
        };

        explicit PlanWithAddon(const veltro::Decoder& decoder);

        std::string planWithSocName;
        // Sent as "planWIthSoc".
        std::string planWithSoc;
        double planWithSocBasePrice = 0;
        double planWithSocFinalPrice = 0;
        double planWithSocMRCPrice = 0;
        Service service;
    };

    struct Plan {
        explicit Plan(const veltro::Decoder& decoder);

        BasicPlan planDetails;
        // Absent and empty are told apart.
        std::optional<std::vector<PlanWithAddon>> planWithAddOns;
    };

    explicit SalesPlansEntity(const veltro::Decoder& decoder);

    std::vector<Plan> plans;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::SalesPlansEntity::BasicPlan::PlanType> {
    using P = rizirara::SalesPlansEntity::BasicPlan::PlanType;
    static constexpr std::array<std::pair<P, std::string_view>, 3> table{{
        {P::individual, "INDIVIDUAL"},
        {P::shared, "SHARED"},
        {P::unknown, "unknown"},
    }};
};
