#pragma once

#include <memory>

#include "Rizirara/Domain/SecurityQuestions/SecurityQstnProtocol.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnRepository.hpp"

namespace rizirara {

// The facade of the account-security screens, made where it is used. The
// account id of each call is the current account's.
class SecurityQstnInteractor : public SecurityQstnProtocol {
public:
    SecurityQstnInteractor();

    // The security section of the cached profile, at once. The application's
    // PIN and security-question screens do not read it this way: a profile not
    // cached yet would read as an account without a question or PIN, so they
    // load the profile itself, from the cache when it is there.
    void getCurrentSecurityQuestion(SecurityBlock success) override;
    // PIN or security-answer reminder text, through the accounts service.
    void sendNotification(NotificationRequest::Setting type, NotificationBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;
    // Through the accounts service. No screen asks it yet: the PIN and
    // security-question screens offer their reminder texts without that check.
    void isDeviceTextCapable(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getSecurityQstn(QuestionListBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void submitAnswer(std::shared_ptr<SecurityQstnsEntity> entity, VoidBlock success, FailureBlock failure,
                      ShowStatusBlock showStatusBlock) override;
    void submitPin(const std::string& currentPin, const std::string& newPin, VoidBlock success, FailureBlock failure,
                   ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<SecurityQstnRepository> securityQstnRepo;
};

} // namespace rizirara
