#pragma once

#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

class CartDataStoreNetwork : public veltro::BaseDataStore, public CartDataStore {
public:
    void updateCart(const std::string& data, Success success, Failure failure) override;
    void addPackage(std::optional<std::int64_t> uniqueID, std::optional<std::string> subscriberID,
                    const std::string& postBody, Success success, Failure failure) override;
    void updatePackage(const std::string& cartID, const std::string& packageID, const std::string& postBody,
                       Success success, Failure failure) override;
    void deletePackage(const std::string& cartID, const std::string& packageID, Success success,
                       Failure failure) override;
    void getCartDetails(Success success, Failure failure) override;
    void getCartSummary(Success success, Failure failure) override;

    // The add-package URL with "subscriptionId" and then "uid" in its query,
    // each only when given. The subscription id is percent-encoded, so that a
    // line id holding "&" or "#" cannot add a parameter to the request. Public
    // only so that its tests reach the query's edge cases; the data store's
    // own addPackage is its one caller.
    static std::string getURLForAddPackage(const std::string& url, std::optional<std::int64_t> uniqueID,
                                           const std::optional<std::string>& subscriberID);

private:
    void send(const std::string& url, veltro::HttpMethod method, std::optional<std::string> body, Success success,
              Failure failure);
};

} // namespace rizirara
