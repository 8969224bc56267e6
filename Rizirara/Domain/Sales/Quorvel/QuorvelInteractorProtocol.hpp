/*
 * Declares what callers can do with reservations: list devices, read, create, change and delete
 * reservations, and ask whether one is held. Answers arrive through callbacks. The first five
 * calls mirror those of the repository, while the last two are worked out from the reservation
 * list by the implementation.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Rizirara/Domain/Sales/Quorvel/QuorvelRepository.hpp"

namespace rizirara {

class QuorvelInteractorProtocol {
public:
    using BoolBlock = std::function<void(bool)>;

    virtual ~QuorvelInteractorProtocol() = default;
    virtual void getLumoraDevices(QuorvelRepository::DevicesBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    virtual void getLumoraReservations(QuorvelRepository::ReservationsBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) = 0;
    virtual void postLumoraReservations(const std::string& itemID, const std::string& deviceInfo, VoidBlock success,
                                        FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // The uniqueID is the one a reservation carries in the fetched list, so a caller normally
    // reads the list before changing or deleting an entry.
    virtual void putLumoraReservations(std::int64_t uniqueID, const std::string& itemID,
                                       const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) = 0;
    virtual void deleteLumoraReservations(ShoppingEntity::Flow flow, std::int64_t uniqueID, const std::string& itemID,
                                          const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                          ShowStatusBlock showStatusBlock) = 0;
    // The bool passed to success is the answer itself: false means that no matching reservation
    // was found, not that the call failed.
    virtual void subscriberHasReservations(const std::string& subscriberID, BoolBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
    virtual void accountHasReservations(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
