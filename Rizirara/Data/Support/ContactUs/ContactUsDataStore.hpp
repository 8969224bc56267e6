#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class ContactUsDataStore {
public:
    using Raw = veltro::ConnectionManager::SuccessBlock;
    using RawFailure = veltro::ConnectionManager::FailureBlock;

    virtual ~ContactUsDataStore() = default;
    // The account's users (raw answer).
    virtual void isEarlyLifeUser(Raw success, RawFailure failure) = 0;
    // The phone number of the current line; exactly one callback.
    virtual void getPTN(std::function<void(std::string)> success, FailureBlock failure,
                        ShowStatusBlock showStatusBlock) = 0;
    // The click-to-call-back request; the status block serves only the
    // look-up of the customer's name.
    virtual void submitCallback(const std::string& ptn, const std::string& intent,
                                std::optional<std::string> callbackNumber, std::function<void(bool)> success,
                                RawFailure failure, ShowStatusBlock showStatusBlock) = 0;
    // The call-back reasons document of a language (raw answer).
    virtual void getReasons(const std::string& language, Raw success, RawFailure failure) = 0;
};

} // namespace rizirara
