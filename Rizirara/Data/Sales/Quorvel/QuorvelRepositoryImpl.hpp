#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Sales/Quorvel/QuorvelDataStore.hpp"
#include "Rizirara/Domain/Sales/Quorvel/QuorvelRepository.hpp"

namespace rizirara {

// The reservation calls: devices ("lumoraLookupDevices", keyed by flow and
// device type) and the account's reservations ("lumoraReservations", keyed by
// account) from the disk cache with the sales lifetime; reserve, change and
// cancel clear the reservations entry and the cached calls to action.
// The account and line are those current when the repository is made.
class QuorvelRepositoryImpl : public QuorvelRepository {
public:
    QuorvelRepositoryImpl();
    explicit QuorvelRepositoryImpl(std::shared_ptr<QuorvelDataStore> dataStore);

    void getLumoraDevices(DevicesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getLumoraReservations(ReservationsBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) override;
    void postLumoraReservations(const std::string& itemID, const std::string& deviceInfo, VoidBlock success,
                                FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void putLumoraReservations(std::int64_t uniqueID, const std::string& itemID, const std::string& deviceInfo,
                               VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void deleteLumoraReservations(ShoppingEntity::Flow flow, std::int64_t uniqueID, const std::string& itemID,
                                  const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;
    // Removes the account's reservations entry and every cached call to action.
    virtual void clearGetReservationCache();

    const std::shared_ptr<QuorvelDataStore> dataStore;
    const std::string accountID;
    const std::string subscriberID;

private:
    enum class Write { reserve, change, cancel };
    static void clearReservationCache(const std::string& accountID);
    void write(Write kind, std::optional<ShoppingEntity::Flow> flow, std::optional<std::int64_t> uniqueID,
               const std::string& itemID, const std::string& deviceInfo, VoidBlock success, FailureBlock failure,
               ShowStatusBlock showStatusBlock);
};

} // namespace rizirara
