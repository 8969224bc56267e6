/*
 * Answers the reservation calls by naming a local document and passing the blocks to
 * getLocalContent. Nothing is remembered between calls, so a write does not show in a later read:
 * getLumoraReservations names the same document before and after a reservation is made or
 * cancelled.
 */
#include "Rizirara/Data/Sales/Quorvel/QuorvelDataStoreLocal.hpp"

#include <utility>

namespace rizirara {

namespace {

// Shared by the three writes, so changing this name changes the answer to reserve, change and
// cancel together.
constexpr const char* kReserveAnswer = "reserve_device_response";

} // namespace

void QuorvelDataStoreLocal::getLumoraDevices(const std::string&, const std::string&, const std::string&,
                                             Success success, Failure failure) {
    getLocalContent("lookup_devices", std::move(success), std::move(failure));
}

void QuorvelDataStoreLocal::getLumoraReservations(const std::string&, Success success, Failure failure) {
    getLocalContent("get_reservations", std::move(success), std::move(failure));
}

void QuorvelDataStoreLocal::postLumoraReservations(const std::string&, const std::string&, Success success,
                                                   Failure failure) {
    getLocalContent(kReserveAnswer, std::move(success), std::move(failure));
}

void QuorvelDataStoreLocal::putLumoraReservations(const std::string&, const std::string&, Success success,
                                                  Failure failure) {
    getLocalContent(kReserveAnswer, std::move(success), std::move(failure));
}

void QuorvelDataStoreLocal::deleteLumoraReservations(const std::string&, const std::string&, Success success,
                                                     Failure failure) {
    getLocalContent(kReserveAnswer, std::move(success), std::move(failure));
}

} // namespace rizirara
