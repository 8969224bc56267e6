#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// One discount of a sale that is not a recurring account credit.
class NonMACEntity : public veltro::BaseEntity {
public:
    // Declared with the record; no field holds a DiscountType or the
    // DiscountDetails below, and nothing makes or reads either yet.
    enum class DiscountType { instant, saveLater };

    struct RecurringInfo {
        RecurringInfo(std::string recurringTerm, std::optional<std::string> recurringTermDesc);
        explicit RecurringInfo(const veltro::Decoder& decoder);

        std::string recurringTerm;
        std::optional<std::string> recurringTermDesc;
    };

    struct Confirmation {
        explicit Confirmation(const veltro::Decoder& decoder);

        // "newTitle" when present, else "title".
        std::optional<std::string> title;
        std::optional<std::int64_t> displayPriority;
        std::optional<std::string> instructions;
    };

    struct DiscountDetails {
        DiscountDetails(std::optional<std::string> newTitle, std::optional<std::string> discountDescription,
                        std::optional<std::int64_t> displayPriority, std::optional<std::string> legalese);
        explicit DiscountDetails(const veltro::Decoder& decoder);

        std::optional<std::string> newTitle;
        std::optional<std::string> discountDescription;
        std::optional<std::int64_t> displayPriority;
        std::optional<std::string> legalese;
    };

    // The answer's "discountType" and "label" are not read, whatever they
    // hold: nothing shows them, and a malformed one must not cost the discount.
    explicit NonMACEntity(const veltro::Decoder& decoder);

    // "amount" when present, else "discountAmount".
    double discountAmount = 0;
    std::optional<std::int64_t> duration;
    std::optional<std::string> title;
    std::optional<std::string> discountDescription;
    std::optional<std::int64_t> displayPriority;
    std::optional<std::string> legalese;
    std::optional<RecurringInfo> recurringInfo;
    std::optional<Confirmation> confirmation;
    std::optional<std::string> promotionID;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::NonMACEntity::DiscountType> {
    using D = rizirara::NonMACEntity::DiscountType;
    static constexpr std::array<std::pair<D, std::string_view>, 2> table{{
        {D::instant, "INSTANT"},
        {D::saveLater, "SAVE_LATER"},
    }};
};
