#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The billing account as the gateway describes it. Made only by decoding.
class AccountEntity : public veltro::BaseEntity {
public:
    enum class AccountStatus { open, other };

    explicit AccountEntity(const veltro::Decoder& decoder);

    std::optional<std::string> id;
    std::string type;
    std::string subType;
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> creditClass;
    std::optional<std::string> corpId;
    // Always set by decoding: only "O" is open, any other text (or none) is other.
    std::optional<AccountStatus> accountStatus;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::AccountEntity::AccountStatus> {
    static constexpr std::array<std::pair<rizirara::AccountEntity::AccountStatus, std::string_view>, 2> table{{
        {rizirara::AccountEntity::AccountStatus::open, "O"},
        {rizirara::AccountEntity::AccountStatus::other, "other"},
    }};
};
} // namespace veltro
