/*
 * Declares the requests that read and change the cart, with bodies already serialised and answers
 * left for CartRepositoryImpl to decode. The details and summary reads take no cart id, while
 * changing or deleting a package needs both the cart's and the package's.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The cart requests of the gateway; answers are handed on raw.
class CartDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~CartDataStore() = default;
    virtual void updateCart(const std::string& data, Success success, Failure failure) = 0;
    // Either id may be absent: the repository gives a subscriber only in the upgrade flow and a
    // unique id only for a pre-order.
    virtual void addPackage(std::optional<std::int64_t> uniqueID, std::optional<std::string> subscriberID,
                            const std::string& postBody, Success success, Failure failure) = 0;
    virtual void updatePackage(const std::string& cartID, const std::string& packageID, const std::string& postBody,
                               Success success, Failure failure) = 0;
    virtual void deletePackage(const std::string& cartID, const std::string& packageID, Success success,
                               Failure failure) = 0;
    virtual void getCartDetails(Success success, Failure failure) = 0;
    virtual void getCartSummary(Success success, Failure failure) = 0;
};

} // namespace rizirara
