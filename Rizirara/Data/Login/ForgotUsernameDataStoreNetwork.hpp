#pragma once

#include "Rizirara/Data/Login/ForgotUsernameDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The forgot-user-name request: {"ptn"} when a phone number is given, else {"emailId"}.
class ForgotUsernameDataStoreNetwork : public veltro::BaseDataStore, public ForgotUsernameDataStore {
public:
    ForgotUsernameDataStoreNetwork() = default;

    void postForgotUsername(const std::optional<std::string>& phoneNumber, const std::optional<std::string>& email,
                            const std::string& accountId, Success success, Failure failure) override;
};

} // namespace rizirara
