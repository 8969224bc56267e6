/*
 * Declares the network form of the password store, which inherits the sending of requests and adds
 * the two operations.
 */
#pragma once

#include "Rizirara/Data/Login/PasswordDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The two recovery requests on the gateway.
class PasswordDataStoreNetwork : public veltro::BaseDataStore, public PasswordDataStore {
public:
    PasswordDataStoreNetwork() = default;

    void forgotPassword(const std::string& acountId, const std::string& userName, Success success,
                        Failure failure) override;
    // Comes second in the recovery: transactionID is the id received in the answer to
    // forgotPassword.
    void resetPassword(const std::string& transactionID, const std::string& newPassword, Success success,
                       Failure failure) override;
};

} // namespace rizirara
