/*
 * Declares the requests for an order's agreements as an abstract store and a gateway-backed class
 * that overrides each of them. SalesAgreementRepositoryImpl holds the abstract type and picks
 * reads and posts by pointer to member, so the three option reads must keep one signature and the
 * three posts another. A request answers through one of two callbacks, and the store itself
 * decodes and caches nothing in its interface: answers go on to the caller as the connection
 * delivered them.
 */
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The agreement resources of an order (the cart id): device, terms and
// pricing options, the device-agreement document and the acceptances.
class SalesAgreementDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;
    virtual ~SalesAgreementDataStore() = default;
    virtual void getDeviceAgreementOptions(const std::string& orderId, Success success, Failure failure) = 0;
    virtual void getTermsAgreementOptions(const std::string& orderId, Success success, Failure failure) = 0;
    virtual void getPricingAgreementOptions(const std::string& orderId, Success success, Failure failure) = 0;
    // Stands apart from the option reads because it needs the item as well as the order; the two
    // ids are both strings, so swapping them still compiles.
    virtual void getDeviceAgreementPdf(const std::string& orderId, const std::string& commerceItemId, Success success,
                                       Failure failure) = 0;
    // The agreements arrive as finished JSON, which the repository builds from the entity before
    // it calls here.
    virtual void postDeviceAgreementOptions(const std::string& orderId, const nlohmann::json& agreements,
                                            Success success, Failure failure) = 0;
    virtual void postTermsAgreementOptions(const std::string& orderId, const nlohmann::json& agreements,
                                           Success success, Failure failure) = 0;
    virtual void postPricingAgreementOptions(const std::string& orderId, const nlohmann::json& agreements,
                                             Success success, Failure failure) = 0;
};

// Gateway requests; the two device-agreement requests carry "version: v2".
class SalesAgreementDataStoreNetwork : public veltro::BaseDataStore, public SalesAgreementDataStore {
public:
    // The header the two device-agreement requests carry: "version: v2".
    static constexpr const char* VERSION = OrderSectionRequest::VERSION;
    // Both constants are taken from OrderSectionRequest, so the header's name and value are
    // changed there and not here.
    static constexpr const char* VERSION_VALUE = OrderSectionRequest::VERSION_VALUE;

    void getDeviceAgreementOptions(const std::string& orderId, Success success, Failure failure) override;
    void getTermsAgreementOptions(const std::string& orderId, Success success, Failure failure) override;
    void getPricingAgreementOptions(const std::string& orderId, Success success, Failure failure) override;
    void getDeviceAgreementPdf(const std::string& orderId, const std::string& commerceItemId, Success success,
                               Failure failure) override;
    void postDeviceAgreementOptions(const std::string& orderId, const nlohmann::json& agreements, Success success,
                                    Failure failure) override;
    void postTermsAgreementOptions(const std::string& orderId, const nlohmann::json& agreements, Success success,
                                   Failure failure) override;
    void postPricingAgreementOptions(const std::string& orderId, const nlohmann::json& agreements, Success success,
                                     Failure failure) override;
};

} // namespace rizirara
