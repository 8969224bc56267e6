#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Sales/Content/Entities/CartContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/CurrentDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/NewDeviceContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/UpgradeSummaryContent.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The upgrade content page: one document with the sections of the current
// device, the device choice, the checkout and the cart, found by the "id" of
// each child. All or nothing: a child without a text "id", or a known child
// that does not decode, fails the whole page.
class SalesContentEntity : public veltro::BaseEntity {
public:
    enum class ComponentType { CURRENT_DEVICE, NEW_DEVICE, UPGRADE_SUMMARY, CART };

    // The body as a page; nothing unless it is a JSON object that makes one.
    static std::shared_ptr<SalesContentEntity> parse(const std::string& data);
    // Needs text "id" and "title" and "children" as an array of objects (may
    // be empty); "lastModified" is "" unless it is text.
    static std::shared_ptr<SalesContentEntity> fromJSON(const nlohmann::json& json);

    std::string id;
    std::string title;
    std::optional<std::string> lastModified;
    // Every child as written, in document order.
    std::optional<std::vector<nlohmann::json>> components;
    // The section of each kind; the last child of a kind wins.
    std::shared_ptr<CurrentDeviceContent> currentDeviceEntity;
    std::shared_ptr<NewDeviceContent> newDeviceEntity;
    std::shared_ptr<UpgradeSummaryContent> upgradeSummaryEntity;
    std::shared_ptr<CartContentEntity> cartContentEntity;

private:
    SalesContentEntity() = default;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::SalesContentEntity::ComponentType> {
    using T = rizirara::SalesContentEntity::ComponentType;
    static constexpr std::array<std::pair<T, std::string_view>, 4> table{{
        {T::CURRENT_DEVICE, "currentdevice"},
        {T::NEW_DEVICE, "selectdevice"},
        {T::UPGRADE_SUMMARY, "upgradesummary"},
        {T::CART, "cart"},
    }};
};
} // namespace veltro
