#pragma once

#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <memory>
#include <vector>

namespace rizirara {
class SubscriberEntity;
class UsageEntity;
} // namespace rizirara

namespace veltro {

// The previous-plan usage page: for each plan period, earliest first, a block
// per line of `subscribers` (in their order) that has usage in that period,
// with the period's dates, the line's number and, per category (data, talk,
// text, mobile hotspot, push to talk), one row per usage item. One unnamed
// section, empty when nothing matches.
class PreviousPlanUsageLandingViewModelBuilder {
public:
    std::vector<veltroui::ListRowSection> build(
        const std::shared_ptr<rizirara::UsageEntity>& usage,
        const std::vector<std::shared_ptr<rizirara::SubscriberEntity>>& subscribers) const;
};

} // namespace veltro
