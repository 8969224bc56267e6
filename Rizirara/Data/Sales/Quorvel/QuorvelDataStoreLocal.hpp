#pragma once

#include "Rizirara/Data/MockData/DataStoreLocal.hpp"
#include "Rizirara/Data/Sales/Quorvel/QuorvelDataStore.hpp"

namespace rizirara {

// The reservation calls from the framework's own documents, whatever the
// request values: "lookup_devices" for the devices, "get_reservations" for
// the account's reservations and "reserve_device_response" for a reservation
// made, changed or cancelled. No screen or build reaches it yet: the
// reservation repository always asks the gateway (QuorvelDataStoreNetwork).
class QuorvelDataStoreLocal : public DataStoreLocal, public QuorvelDataStore {
public:
    QuorvelDataStoreLocal() = default;

    void getLumoraDevices(const std::string& accountID, const std::string& flow, const std::string& deviceType,
                          Success success, Failure failure) override;
    void getLumoraReservations(const std::string& accountID, Success success, Failure failure) override;
    void postLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                                Failure failure) override;
    void putLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                               Failure failure) override;
    void deleteLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                                  Failure failure) override;
};

} // namespace rizirara
