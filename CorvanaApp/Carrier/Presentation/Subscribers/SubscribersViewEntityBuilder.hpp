#pragma once

#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"

#include <string>
#include <vector>

namespace veltro {

// The line switcher's rows: one per line in the order given, the line's name
// over its formatted number; the current line's row is selected.
class SubscribersViewEntityBuilder {
public:
    explicit SubscribersViewEntityBuilder(rizirara::SubscriberEntityList subscribers)
        : subscribers_(std::move(subscribers)) {}
    std::vector<veltroui::ListRowSection> buildSections(const std::string& currentSubscriberId) const;

private:
    rizirara::SubscriberEntityList subscribers_;
};

} // namespace veltro
