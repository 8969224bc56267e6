#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Care/Entities/DashboardContent.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The care page: its child pages as read, and the dashboard page among them
// decoded. Made only by reading a document; nothing partial is ever made.
// The care content service hands it to whoever asks, but no screen asks for
// it yet.
class CareContentEntity : public veltro::BaseEntity {
public:
    // The page id of the dashboard page.
    enum class ComponentType { DASHBOARD };

    // The record of the document's bytes; none when they are not a JSON object
    // or the object gives no record.
    static std::shared_ptr<CareContentEntity> parse(const std::string& data);
    // None unless "childPages" is a list of objects that each carry a string
    // "pageId" and every "dashBoard" page decodes (the last one counts).
    static std::shared_ptr<CareContentEntity> make(const nlohmann::json& json);

    std::optional<std::vector<nlohmann::json>> childPages;
    std::shared_ptr<DashboardContent> dashboardContent;

private:
    CareContentEntity() = default;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CareContentEntity::ComponentType> {
    using E = rizirara::CareContentEntity::ComponentType;
    static constexpr std::array<std::pair<E, std::string_view>, 1> table{{{E::DASHBOARD, "dashBoard"}}};
};
} // namespace veltro
