/*
 * Declares the gateway-backed source of reservation answers. Its public calls differ in endpoint
 * and body but share one private send, which hands the finished request to the BaseDataStore side
 * of the class.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Sales/Quorvel/QuorvelDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace veltro {
// A forward declaration is enough because send takes the endpoint by reference; the .cpp file
// includes the full type before using it.
class SalesEndpoint;
}

namespace rizirara {

// Sends each reservation call through the gateway (JSON, unsigned).
class QuorvelDataStoreNetwork : public veltro::BaseDataStore, public QuorvelDataStore {
public:
    QuorvelDataStoreNetwork() = default;

    void getLumoraDevices(const std::string& accountID, const std::string& flow, const std::string& deviceType,
                          Success success, Failure failure) override;
    void getLumoraReservations(const std::string& accountID, Success success, Failure failure) override;
    void postLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                                Failure failure) override;
    void putLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                               Failure failure) override;
    void deleteLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                                  Failure failure) override;

private:
    // Pass nullopt as postData for a read and the encoded JSON for a write. The body is taken by
    // value so that it can be moved into the request.
    void send(const veltro::SalesEndpoint& endpoint, std::optional<std::string> postData, Success success,
              Failure failure);
};

} // namespace rizirara
