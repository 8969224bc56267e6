/*
 * Passes reservation calls to a shared repository and answers yes-or-no questions from the list it
 * returns. Each forwarding method copies the repository pointer into the callbacks, which capture
 * that pointer and not this object, so the interactor may be gone when the answer arrives. The two
 * checks build on getLumoraReservations, so every check fetches the list again and nothing is
 * cached here.
 */
#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractor.hpp"

#include <algorithm>
#include <utility>

#include "Rizirara/Data/Sales/Quorvel/QuorvelRepositoryImpl.hpp"

namespace rizirara {

using Status = LumoraReservationsEntity::Reservations::Status;

QuorvelInteractor::QuorvelInteractor() : QuorvelInteractor(std::make_shared<QuorvelRepositoryImpl>()) {}

// The pointer is const and is used without a null test, so a valid repository must be passed in.
QuorvelInteractor::QuorvelInteractor(std::shared_ptr<QuorvelRepository> repository)
    : repository(std::move(repository)) {}

void QuorvelInteractor::getLumoraDevices(QuorvelRepository::DevicesBlock success, FailureBlock failure,
                                         ShowStatusBlock showStatusBlock) {
    auto kept = repository;
    // The wrappers test the caller's blocks before running them, so an empty success or failure
    // block is allowed. The status block is passed on unwrapped and does not hold the repository.
    kept->getLumoraDevices([kept, success](auto devices) { if (success) success(std::move(devices)); },
                           [kept, failure](auto error) { if (failure) failure(std::move(error)); },
                           std::move(showStatusBlock));
}

void QuorvelInteractor::getLumoraReservations(QuorvelRepository::ReservationsBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    auto kept = repository;
    kept->getLumoraReservations([kept, success](auto list) { if (success) success(std::move(list)); },
                                [kept, failure](auto error) { if (failure) failure(std::move(error)); },
                                std::move(showStatusBlock));
}

void QuorvelInteractor::postLumoraReservations(const std::string& itemID, const std::string& deviceInfo,
                                               VoidBlock success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    auto kept = repository;
    // The success block takes no arguments here, so the caller learns only that the call
    // succeeded.
    kept->postLumoraReservations(
        itemID, deviceInfo, [kept, success] { if (success) success(); },
        [kept, failure](auto error) { if (failure) failure(std::move(error)); }, std::move(showStatusBlock));
}

void QuorvelInteractor::putLumoraReservations(std::int64_t uniqueID, const std::string& itemID,
                                              const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    auto kept = repository;
    kept->putLumoraReservations(
        uniqueID, itemID, deviceInfo, [kept, success] { if (success) success(); },
        [kept, failure](auto error) { if (failure) failure(std::move(error)); }, std::move(showStatusBlock));
}

// Unlike the post and put calls, this one also passes on the flow of the reservation.
void QuorvelInteractor::deleteLumoraReservations(ShoppingEntity::Flow flow, std::int64_t uniqueID,
                                                 const std::string& itemID, const std::string& deviceInfo,
                                                 VoidBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    auto kept = repository;
    kept->deleteLumoraReservations(
        flow, uniqueID, itemID, deviceInfo, [kept, success] { if (success) success(); },
        [kept, failure](auto error) { if (failure) failure(std::move(error)); }, std::move(showStatusBlock));
}

// Fetches the full list and filters it here, as the repository call takes no line id. An answer of
// false arrives through success; failure is run only when the list could not be had.
void QuorvelInteractor::subscriberHasReservations(const std::string& subscriberID, BoolBlock success,
                                                  FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The line id is captured by value, because the reference parameter may no longer be valid
    // when the callback runs later.
    getLumoraReservations(
        [subscriberID, success](std::shared_ptr<LumoraReservationsEntity> list) {
            const auto& all = list->reservations;
            // With line A "Confirmed" and line B "Reserved", asking for A gives false and asking
            // for B gives true. An empty list gives false. The inner lambda may capture by
            // reference, since any_of finishes before this callback returns.
            const bool held = std::any_of(all.begin(), all.end(), [&](const auto& reservation) {
                return reservation.subscriberID == subscriberID && reservation.status == Status::reserved;
            });
            // The wrapper in getLumoraReservations tests only the lambda given to it, which is
            // never empty, so the caller's own block has to be tested here.
            if (success) success(held);
        },
        std::move(failure), std::move(showStatusBlock));
}

// The same check without the line id, so reservations that name no line count too. In the example
// of A "Confirmed" and B "Reserved" the answer is true; with A alone it would be false.
void QuorvelInteractor::accountHasReservations(BoolBlock success, FailureBlock failure,
                                               ShowStatusBlock showStatusBlock) {
    getLumoraReservations(
        [success](std::shared_ptr<LumoraReservationsEntity> list) {
            const auto& all = list->reservations;
            const bool held = std::any_of(all.begin(), all.end(),
                                          [](const auto& reservation) { return reservation.status == Status::reserved; });
            if (success) success(held);
        },
        std::move(failure), std::move(showStatusBlock));
}

} // namespace rizirara
