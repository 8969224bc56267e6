#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The checkout status of the current cart: the sections completed, still to
// do and in error, and the overall status text.
class CartStatusEntity : public veltro::BaseEntity {
public:
    enum class UpgradeSummarySection {
        CONTACT_INFO,
        BILLING_ADDRESS_INFO,
        SHIPPING_INFO,
        DEVICE_AGREEMENT_INFO,
        AGREEMENT_TERMS_INFO,
        PAYMENT_INFO,
        PRICING_AGREEMENT_INFO,
        AUTO_UPGRADE_AGREEMENT_INFO,
        HC_OFFERS_INFO,
        NUMBER_SETUP_INFO,
        DELIVERY_INFO,
    };
    enum class CartStatus { complete, incomplete };

    CartStatusEntity(std::vector<UpgradeSummarySection> complete, std::vector<UpgradeSummarySection> incomplete,
                     std::vector<UpgradeSummarySection> errors, std::optional<std::string> status);

    // The record of an answer body; nothing when it is not an object of the four keys.
    static std::shared_ptr<CartStatusEntity> parse(const std::string& data);
    // Section codes that name no section are skipped; a list element that is
    // not a text, or a missing key, gives nothing. The record of a key-value
    // object, made here rather than by a constructor of the object, which
    // could not give "nothing".
    static std::shared_ptr<CartStatusEntity> make(const nlohmann::json& data);

    // Whether the section is among the complete or the incomplete ones.
    virtual bool isUpdationAllowedFor(UpgradeSummarySection field) const;
    virtual bool contains(UpgradeSummarySection field) const;
    // Whether the section is among the incomplete ones.
    bool isIncomplete(UpgradeSummarySection field) const;

    std::vector<UpgradeSummarySection> complete;
    std::vector<UpgradeSummarySection> incomplete;
    std::vector<UpgradeSummarySection> errors;
    std::optional<std::string> status;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::CartStatusEntity::UpgradeSummarySection> {
    using S = rizirara::CartStatusEntity::UpgradeSummarySection;
    static constexpr std::array<std::pair<S, std::string_view>, 11> table{{
        {S::CONTACT_INFO, "CONTACT_INFO"},
        {S::BILLING_ADDRESS_INFO, "BILLING_ADDRESS_INFO"},
        {S::SHIPPING_INFO, "SHIPPING_INFO"},
        {S::DEVICE_AGREEMENT_INFO, "DEVICE_AGREEMENT_INFO"},
        {S::AGREEMENT_TERMS_INFO, "AGREEMENT_TERMS_INFO"},
        {S::PAYMENT_INFO, "PAYMENT_INFO"},
        {S::PRICING_AGREEMENT_INFO, "PRICING_AGREEMENT_INFO"},
        {S::AUTO_UPGRADE_AGREEMENT_INFO, "AUTO_UPGRADE_AGREEMENT_INFO"},
        {S::HC_OFFERS_INFO, "HC_OFFERS_INFO"},
        {S::NUMBER_SETUP_INFO, "NUMBER_SETUP_INFO"},
        {S::DELIVERY_INFO, "DELIVERY_INFO"},
    }};
};

template <>
struct RawValues<rizirara::CartStatusEntity::CartStatus> {
    using S = rizirara::CartStatusEntity::CartStatus;
    static constexpr std::array<std::pair<S, std::string_view>, 2> table{{
        {S::complete, "COMPLETE"},
        {S::incomplete, "INCOMPLETE"},
    }};
};
} // namespace veltro
