#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Accounts/Notification/NotificationEntity.hpp"
#include "Rizirara/Domain/Accounts/Notification/NotificationRequest.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/SecurityQuestions/QuestionListEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"

namespace rizirara {

// The security-question service as the account-security screens see it.
class SecurityQstnProtocol {
public:
    using SecurityBlock = std::function<void(std::shared_ptr<SecurityEntity>)>;
    using QuestionListBlock = std::function<void(std::shared_ptr<QuestionListEntity>)>;
    using NotificationBlock = std::function<void(std::shared_ptr<NotificationEntity>)>;
    using BoolBlock = std::function<void(bool)>;

    virtual ~SecurityQstnProtocol() = default;

    virtual void getCurrentSecurityQuestion(SecurityBlock success) = 0;
    virtual void getSecurityQstn(QuestionListBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void submitAnswer(std::shared_ptr<SecurityQstnsEntity> entity, VoidBlock success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) = 0;
    virtual void submitPin(const std::string& currentPin, const std::string& newPin, VoidBlock success,
                           FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void sendNotification(NotificationRequest::Setting type, NotificationBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    virtual void isDeviceTextCapable(BoolBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
