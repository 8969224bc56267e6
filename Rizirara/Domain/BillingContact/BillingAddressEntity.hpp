#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// One postal address: a billing address, the address of a line, an address
// to validate or one the server suggests.
class BillingAddressEntity : public veltro::BaseEntity {
public:
    enum class AddressType { military, rural, postalBox, street, foreign, other };
    enum class AddressUpdateType { applyToSpecifiedSubscribers, applyToBillingAddressOnly, applyToAllSubscribers };

    // "address1", "city", "state" and "zip" are required texts; the other
    // members are optional but must have their JSON type when present, except
    // "addressUpdateType", which never fails (a bad value is absent).
    explicit BillingAddressEntity(const veltro::Decoder& decoder);
    // `attention` and `urbanization` have no default (none is absent): a
    // parameter before one without a default cannot have one here, so callers
    // pass std::nullopt for them.
    BillingAddressEntity(std::optional<std::string> attention, std::string address1, std::optional<std::string> address2,
                         std::string city, std::optional<std::string> urbanization, std::string state, std::string zip,
                         std::optional<std::string> zipFourCode = std::nullopt,
                         std::optional<std::string> country = std::string("USA"),
                         std::optional<std::vector<std::string>> subscribers = std::nullopt,
                         std::optional<AddressUpdateType> addressUpdateType = std::nullopt);

    // Present members only, in declaration order.
    nlohmann::json encode() const;

    std::optional<std::string> attention;
    std::string address1;
    std::optional<std::string> address2;
    std::string city;
    std::optional<std::string> urbanization;
    std::string state;
    std::string zip;
    std::optional<std::string> zipFourCode;
    std::optional<std::string> country;
    std::optional<std::string> addressID;
    std::optional<AddressType> addressType;
    std::optional<std::vector<std::string>> subscribers;
    std::optional<AddressUpdateType> addressUpdateType;
    std::optional<int> confidence;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::BillingAddressEntity::AddressType> {
    using E = rizirara::BillingAddressEntity::AddressType;
    static constexpr std::array<std::pair<E, std::string_view>, 6> table{{
        {E::military, "M"},
        {E::rural, "R"},
        {E::postalBox, "P"},
        {E::street, "S"},
        {E::foreign, "F"},
        {E::other, "other"},
    }};
};
template <>
struct RawValues<rizirara::BillingAddressEntity::AddressUpdateType> {
    using E = rizirara::BillingAddressEntity::AddressUpdateType;
    static constexpr std::array<std::pair<E, std::string_view>, 3> table{{
        {E::applyToSpecifiedSubscribers, "M"},
        {E::applyToBillingAddressOnly, "O"},
        {E::applyToAllSubscribers, "A"},
    }};
};
} // namespace veltro
