/*
 * Separates the reservation repository from the source of its answers. Every call takes plain
 * strings and reports through a success or failure block. The two reads are given the account id,
 * while the three writes are given the flow and a body that is already encoded.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The reservation requests of the gateway; answers are handed on raw.
class QuorvelDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~QuorvelDataStore() = default;
    virtual void getLumoraDevices(const std::string& accountID, const std::string& flow, const std::string& deviceType,
                                  Success success, Failure failure) = 0;
    virtual void getLumoraReservations(const std::string& accountID, Success success, Failure failure) = 0;
    // The writes have no account parameter: the repository puts the account and line ids inside
    // postData.
    virtual void postLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                                        Failure failure) = 0;
    virtual void putLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                                       Failure failure) = 0;
    virtual void deleteLumoraReservations(const std::string& flow, const std::string& postData, Success success,
                                          Failure failure) = 0;
};

} // namespace rizirara
