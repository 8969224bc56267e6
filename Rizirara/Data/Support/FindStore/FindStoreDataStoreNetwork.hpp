#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Support/FindStore/FindStoreDataStore.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"
#include "VeltroCommon/Data/EndPoint/FindStoreEndPoint.hpp"

namespace rizirara {

// Builds the store-locator gateway requests and sends them through the
// gateway manager. A search place is the coordinates when both are given,
// else a ZIP code ("12345" or "12345-6789"), else an address; every value is
// encoded as a query value, so a search text cannot add parameters.
class FindStoreDataStoreNetwork : public veltro::BaseDataStore, public FindStoreDataStore {
public:
    void setFavoriteStore(const std::string& accountId, const std::string& subscriberId, const std::string& storeID,
                          Success success, Failure failure) override;
    void getAllStores(const std::string& accountId, const std::string& subscriberId, std::optional<double> latitude,
                      std::optional<double> longitude, std::optional<std::string> searchText, Success success,
                      Failure failure) override;
    void getStoresWithInventory(const std::string& accountId, const std::string& subscriberId,
                                std::optional<double> latitude, std::optional<double> longitude,
                                std::optional<std::string> searchText, const std::string& deviceIds, Success success,
                                Failure failure) override;
    void getStoreAppointments(const std::string& accountId, const std::string& storeId, Success success,
                              Failure failure) override;

    // The place part of a search query. `trimAddress`: an address holding a
    // character a URL may not hold is first trimmed of blanks at both ends,
    // and then every character of it but a letter or digit is encoded.
    static veltro::FindStoreEndPoint::SearchQuery placeQuery(std::optional<double> latitude,
                                                             std::optional<double> longitude,
                                                             const std::optional<std::string>& searchText,
                                                             bool trimAddress);
    // A coordinate as a wire number: the shortest text that reads back as the
    // same double, with ".0" after a whole number (39.0, -94.58, 0.0005), in
    // exponent form only below 0.0001 (1e-05).
    static std::string wireNumber(double value);
};

} // namespace rizirara
