/*
 * Holds the account's reservations as decoded records, along with the table that ties each status
 * to its text in the document. The interactor's checks read the status and the line id from these
 * records.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// Every device reservation of the account. One element that does not decode
// fails the whole record.
class LumoraReservationsEntity : public veltro::BaseEntity {
public:
    struct Reservations {
        enum class Status { confirmed, reserved, inprogress };

        explicit Reservations(const veltro::Decoder& decoder);

        std::int64_t uniqueID = 0;                  // "uid"
        // Empty when the document names no line. An empty optional equals no string, so such a
        // reservation matches no line id but still counts for the whole account.
        std::optional<std::string> subscriberID;    // "subscriberId"
        std::string itemID;                         // "itemId"
        ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys deviceType =
            ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys::other;
        ShoppingEntity::Flow flow = ShoppingEntity::Flow::upgrade;
        Status status = Status::reserved;
    };

    explicit LumoraReservationsEntity(const veltro::Decoder& decoder);

    std::vector<Reservations> reservations;
};

} // namespace rizirara

// Maps the enum to its document texts, so "InProgress" stands for inprogress. The specialization
// has to be visible before code that uses the mapping for this type.
template <>
struct veltro::RawValues<rizirara::LumoraReservationsEntity::Reservations::Status> {
    using S = rizirara::LumoraReservationsEntity::Reservations::Status;
    // A new status needs a row here and a larger array size.
    static constexpr std::array<std::pair<S, std::string_view>, 3> table{{
        {S::confirmed, "Confirmed"},
        {S::reserved, "Reserved"},
        {S::inprogress, "InProgress"},
    }};
};
