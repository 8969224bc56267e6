/*
 * Holds a recurring credit read from a sales answer and ties its status and type to the server's
 * strings through the two tables at the end. Decoding fills the other fields before it composes
 * the titles, because the title helper reads the status, expiry and month counts from the object
 * itself.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// One recurring monthly account credit of a sales answer. Decoding also
// composes the two display titles (`title`, `confirmTitle`).
class MACEntity : public veltro::BaseEntity {
public:
    // The status steers the title: newMAC lets a replacement title win outright, carryForward adds
    // the expiry date when there is one, and otherwise the month counts or the plain title are
    // used.
    enum class MACStatus { carryForward, newMAC, systemRemoved };
    enum class MACType { device, equipment, soc };

    struct Confirmation {
        explicit Confirmation(const veltro::Decoder& decoder);

        std::optional<std::string> title;
        std::optional<std::string> newTitle;
        std::optional<std::int64_t> displayPriority;
        std::optional<std::string> instructions;
    };

    explicit MACEntity(const veltro::Decoder& decoder);

    std::string MACID;
    std::optional<std::string> MACDescription;
    MACStatus MACEntityStatus = MACStatus::carryForward;
    MACType MACEntityType = MACType::device;
    std::optional<std::string> effectiveDate;
    std::optional<std::string> expirationDate;
    double amount = 0;
    std::optional<std::int64_t> duration;
    std::optional<std::int64_t> appliedCount;
    std::optional<std::string> title;
    std::optional<std::string> discountDescription;
    std::optional<std::int64_t> displayPriority;
    std::optional<std::string> legalese;
    std::optional<Confirmation> confirmation;
    // Built from the confirmation's own title when it has one, otherwise a copy of `title`.
    std::optional<std::string> confirmTitle;

private:
    // The title with the credit's expiry or month counts, for one of the two title rules.
    std::string titleWithTerms(const std::string& base, const std::optional<std::string>& replacement) const;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::MACEntity::MACStatus> {
    using S = rizirara::MACEntity::MACStatus;
    // The size must match the rows: a larger one would still compile and leave a carryForward
    // entry with an empty string.
    static constexpr std::array<std::pair<S, std::string_view>, 3> table{{
        {S::carryForward, "CARRY_FORWARD_MAC"},
        {S::newMAC, "NEW_MAC"},
        {S::systemRemoved, "SYSTEM_REMOVED_MAC"},
    }};
};

template <>
struct veltro::RawValues<rizirara::MACEntity::MACType> {
    using T = rizirara::MACEntity::MACType;
    static constexpr std::array<std::pair<T, std::string_view>, 3> table{{
        {T::device, "DEVICE"},
        {T::equipment, "EQUIPMENT"},
        {T::soc, "SOC"},
    }};
};
