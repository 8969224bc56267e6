#pragma once

#include <memory>

#include "Rizirara/Domain/Sales/Quorvel/QuorvelInteractorProtocol.hpp"

namespace rizirara {

// The reservation facade: made where it is used; its repository, made with
// it, takes the account and line current at that moment and is kept alive by
// every call until its callbacks have run.
class QuorvelInteractor : public QuorvelInteractorProtocol {
public:
    QuorvelInteractor();
    explicit QuorvelInteractor(std::shared_ptr<QuorvelRepository> repository);

    void getLumoraDevices(QuorvelRepository::DevicesBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;
    void getLumoraReservations(QuorvelRepository::ReservationsBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override;
    void postLumoraReservations(const std::string& itemID, const std::string& deviceInfo, VoidBlock success,
                                FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void putLumoraReservations(std::int64_t uniqueID, const std::string& itemID, const std::string& deviceInfo,
                               VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void deleteLumoraReservations(ShoppingEntity::Flow flow, std::int64_t uniqueID, const std::string& itemID,
                                  const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;
    // Whether the line holds a reservation in the state "Reserved" (exact line id).
    void subscriberHasReservations(const std::string& subscriberID, BoolBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    // Whether the account holds a reservation in the state "Reserved".
    void accountHasReservations(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<QuorvelRepository> repository;
};

} // namespace rizirara
