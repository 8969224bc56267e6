#pragma once

#include <memory>

#include "Rizirara/Data/SecurityQuestions/SecurityQstnDataStoreProtocol.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnRepository.hpp"

namespace rizirara {

// The catalogue is cached per account; the current question is read from the
// cached profile of the current account and line (also when expired); a
// successful change clears the users list and every cached profile.
class SecurityQstnImpl : public SecurityQstnRepository {
public:
    SecurityQstnImpl();

    std::shared_ptr<SecurityQstnDataStoreProtocol> dataStore;

    // Answers before it returns; absent when no profile of the current line is
    // cached or it does not decode. Makes no request, never fails.
    void getCurrentSecurityQuestion(SecurityBlock success) override;
    void getSecurityQstn(const std::string& accountId, QuestionListBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) override;
    void submitAnswer(const std::string& accountId, std::shared_ptr<SecurityQstnsEntity> entity, VoidBlock success,
                      FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void submitPin(const std::string& accountId, const std::string& currentPin, const std::string& newPin,
                   VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
};

} // namespace rizirara
