#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/SecurityQuestions/QuestionListEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityEntity.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnsEntity.hpp"

namespace rizirara {

// The security-question repository; the first argument of the last three is
// the account id.
class SecurityQstnRepository {
public:
    using SecurityBlock = std::function<void(std::shared_ptr<SecurityEntity>)>;
    using QuestionListBlock = std::function<void(std::shared_ptr<QuestionListEntity>)>;

    virtual ~SecurityQstnRepository() = default;

    virtual void getCurrentSecurityQuestion(SecurityBlock success) = 0;
    virtual void getSecurityQstn(const std::string& accountId, QuestionListBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) = 0;
    virtual void submitAnswer(const std::string& accountId, std::shared_ptr<SecurityQstnsEntity> entity,
                              VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void submitPin(const std::string& accountId, const std::string& currentPin, const std::string& newPin,
                           VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
