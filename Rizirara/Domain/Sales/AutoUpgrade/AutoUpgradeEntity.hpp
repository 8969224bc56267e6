#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The device templates of the cart that may be enrolled in automatic upgrade.
class AutoUpgradeEntity : public veltro::BaseEntity {
public:
    struct DeviceTemplate {
        DeviceTemplate(std::string uniqueId, std::string itemId) : uniqueId(std::move(uniqueId)), itemId(std::move(itemId)) {}
        explicit DeviceTemplate(const veltro::Decoder& decoder);
        const std::string uniqueId;
        const std::string itemId;
    };

    // The key of the templates, whose text differs from the field's name.
    enum class CodingKeys { templates };

    explicit AutoUpgradeEntity(const veltro::Decoder& decoder);

    const std::vector<DeviceTemplate> deviceTemplates;
};

// The buyer's automatic-upgrade decision: the status answer and the body of
// the decision post.
class AutoUpgradeAgreementStatus : public veltro::BaseEntity {
public:
    struct Agreement {
        Agreement(std::string uniqueId, bool accepted) : uniqueId(std::move(uniqueId)), accepted(accepted) {}
        explicit Agreement(const veltro::Decoder& decoder);
        nlohmann::json encode() const;
        const std::string uniqueId;
        const bool accepted;
    };

    explicit AutoUpgradeAgreementStatus(const veltro::Decoder& decoder);
    // A decision on one device template.
    AutoUpgradeAgreementStatus(std::string uniqueId, bool accepted);

    // {"agreements": [{"uniqueId", "accepted"}...]}, also when empty.
    virtual nlohmann::json encode() const;

    const std::vector<Agreement> agreements;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::AutoUpgradeEntity::CodingKeys> {
    using K = rizirara::AutoUpgradeEntity::CodingKeys;
    static constexpr std::array<std::pair<K, std::string_view>, 1> table{{
        {K::templates, "autoUpgradeDeviceTemplates"},
    }};
};
} // namespace veltro
