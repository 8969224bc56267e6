/*
 * Separates what the repository asks for from how the gateway is asked: the repository holds the
 * interface, so another store can be put in its place. The blocks are the connection manager's
 * own, which leaves decoding and caching to the repository.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/Cart/PersonalInformation/PersonalInfoEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

class SalesPersonalInfoDataStore {
public:
    // Lets a store be destroyed through a pointer to the interface.
    virtual ~SalesPersonalInfoDataStore() = default;
    virtual void getPersonalInfo(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure) = 0;
    // The record comes by reference, so a caller holding a pointer must rule out null first, as
    // SalesPersonalInfoRepositoryImpl does.
    virtual void savePersonalInfo(const std::string& orderId, const PersonalInfoEntity& personalInfoEntity,
                                  veltro::ConnectionManager::SuccessBlock success,
                                  veltro::ConnectionManager::FailureBlock failure) = 0;
};

// GET and POST ".../orders/{cart id}/account"; the body is the record's JSON bytes.
class SalesPersonalInfoDataStoreNetwork : public veltro::BaseDataStore, public SalesPersonalInfoDataStore {
public:
    void getPersonalInfo(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                         veltro::ConnectionManager::FailureBlock failure) override;
    void savePersonalInfo(const std::string& orderId, const PersonalInfoEntity& personalInfoEntity,
                          veltro::ConnectionManager::SuccessBlock success,
                          veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
