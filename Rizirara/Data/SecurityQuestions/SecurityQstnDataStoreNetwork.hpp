#pragma once

#include "Rizirara/Data/SecurityQuestions/SecurityQstnDataStoreProtocol.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// GET the question catalogue, PUT a question or PIN change.
class SecurityQstnDataStoreNetwork : public veltro::BaseDataStore, public SecurityQstnDataStoreProtocol {
public:
    void getSecurityQstns(const std::string& accountId, Success success, Failure failure) override;
    // A record without a question is refused: nothing is sent, error_INTERNAL.
    void submitAnswer(const std::string& accountId, std::shared_ptr<SecurityQstnsEntity> entity, Success success,
                      Failure failure) override;
    // Body {"pin": newPin, "currentPin": currentPin}, sent as given.
    void submitPin(const std::string& accountId, const std::string& currentPin, const std::string& newPin,
                   Success success, Failure failure) override;
};

} // namespace rizirara
