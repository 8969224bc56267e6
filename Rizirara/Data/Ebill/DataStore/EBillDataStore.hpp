/*
 * Abstract source of one account's paperless-billing setting, read and written by account id, with
 * the outcome reported through the callbacks rather than a return value.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The paperless-billing requests; hands the raw answers on.
class EBillDataStore {
public:
    virtual ~EBillDataStore() = default;
    virtual void geteBill(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                          veltro::ConnectionManager::FailureBlock failure) = 0;
    // `data` is the body, already encoded by the caller.
    virtual void puteBill(const std::string& accountId, const std::string& data,
                          veltro::ConnectionManager::SuccessBlock success,
                          veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
