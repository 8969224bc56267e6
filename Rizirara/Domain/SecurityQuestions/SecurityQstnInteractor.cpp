#include "Rizirara/Domain/SecurityQuestions/SecurityQstnInteractor.hpp"

#include "Rizirara/Data/SecurityQuestions/SecurityQstnImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"

namespace rizirara {

SecurityQstnInteractor::SecurityQstnInteractor() : securityQstnRepo(std::make_shared<SecurityQstnImpl>()) {}

void SecurityQstnInteractor::getCurrentSecurityQuestion(SecurityBlock success) {
    securityQstnRepo->getCurrentSecurityQuestion(std::move(success));
}

void SecurityQstnInteractor::sendNotification(NotificationRequest::Setting type, NotificationBlock success,
                                              FailureBlock failure, ShowStatusBlock showStatusBlock) {
    AccountsInteractor().sendNotification(type, std::move(success), std::move(failure), std::move(showStatusBlock));
}

void SecurityQstnInteractor::isDeviceTextCapable(BoolBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    AccountsInteractor().isDeviceTextCapable(std::move(success), std::move(failure), std::move(showStatusBlock));
}

void SecurityQstnInteractor::getSecurityQstn(QuestionListBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    securityQstnRepo->getSecurityQstn(AccountsInteractor().getCurrentAccountId(), std::move(success),
                                      std::move(failure), std::move(showStatusBlock));
}

void SecurityQstnInteractor::submitAnswer(std::shared_ptr<SecurityQstnsEntity> entity, VoidBlock success,
                                          FailureBlock failure, ShowStatusBlock showStatusBlock) {
    securityQstnRepo->submitAnswer(AccountsInteractor().getCurrentAccountId(), std::move(entity), std::move(success),
                                   std::move(failure), std::move(showStatusBlock));
}

void SecurityQstnInteractor::submitPin(const std::string& currentPin, const std::string& newPin, VoidBlock success,
                                       FailureBlock failure, ShowStatusBlock showStatusBlock) {
    securityQstnRepo->submitPin(AccountsInteractor().getCurrentAccountId(), currentPin, newPin, std::move(success),
                                std::move(failure), std::move(showStatusBlock));
}

} // namespace rizirara
