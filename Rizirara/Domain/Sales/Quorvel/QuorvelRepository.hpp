/*
 * Declares the data source for reservations and the devices that can be reserved. Reading calls
 * deliver shared records to their success callbacks, while writing calls report success without
 * data. An interactor forwards to it and keeps it alive through the callbacks it passes in.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "Rizirara/Domain/Sales/Quorvel/LumoraReservationsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

namespace rizirara {

class QuorvelRepository {
public:
    using DevicesBlock = std::function<void(std::shared_ptr<DeviceListEntity>)>;
    using ReservationsBlock = std::function<void(std::shared_ptr<LumoraReservationsEntity>)>;

    virtual ~QuorvelRepository() = default;
    virtual void getLumoraDevices(DevicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getLumoraReservations(ReservationsBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) = 0;
    // Takes no uniqueID, as there is no reservation yet, and success does not return one; the id
    // has to be read from the reservation list.
    virtual void postLumoraReservations(const std::string& itemID, const std::string& deviceInfo, VoidBlock success,
                                        FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Names the reservation to change by uniqueID, with the item and device information sent
    // alongside.
    virtual void putLumoraReservations(std::int64_t uniqueID, const std::string& itemID,
                                       const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) = 0;
    // Takes the flow in addition to the arguments of the put call, so the caller must still know
    // it from the reservation being deleted.
    virtual void deleteLumoraReservations(ShoppingEntity::Flow flow, std::int64_t uniqueID, const std::string& itemID,
                                          const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
