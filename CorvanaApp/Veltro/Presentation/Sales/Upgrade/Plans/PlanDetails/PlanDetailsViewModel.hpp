#pragma once

#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// One plan offer as the plan-details page shows it, made by the plan wall:
// a plan offered alone carries its icons and short description, a plan with
// an add-on service carries the service's bundle extra, icon bullets and text
// bullets.
struct PlanDetailsViewModel {
    using PlanIcon = rizirara::SalesPlansContentEntity::PlansContentDetails::PlanIcon;
    using BasicBullet = rizirara::ServiceContentEntity::ServiceContentDetails::BasicBullet;

    std::string planName;
    double basePrice = 0;
    double finalPrice = 0;
    std::optional<std::string> bundledExtraTitle;
    std::optional<std::string> bundledExtraImage;
    std::optional<std::vector<std::shared_ptr<PlanIcon>>> planIcons;
    std::optional<std::vector<BasicBullet>> serviceBasicBullets;
    // HTML.
    std::optional<std::string> planShortDescription;
    std::optional<std::vector<std::string>> serviceBullets;

    // An offer with an add-on service: it carries the service's icon bullets (also none).
    bool isPlanWithAddon() const;
};

} // namespace veltro
